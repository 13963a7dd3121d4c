/*
 * Converts degrees to fractional tile positions and back. Longitudes are not wrapped and rows are
 * not limited to the world, so positions outside the grid survive the round trip, except latitudes
 * cut by the clamp near the poles.
 */
#include "sphericalmercator.h"

#include <QtGlobal>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double maxLatitude = 89.999999;

double radians(double degrees)
{
    return degrees * pi / 180.0;
}

double degrees(double radians)
{
    return radians * 180.0 / pi;
}

} // namespace

TileCoordinate SphericalMercator::toCoordinate(const MapLocation &location, double zoom)
{
    const double tiles = std::exp2(zoom);
    // The poles themselves lie at infinity; just short of them the row is far outside the world but finite.
    const double latitude = radians(qBound(-maxLatitude, location.latitude, maxLatitude));
    // At the equator the tangent is 1 and its logarithm 0, so the row is half the grid: 1.0 at
    // zoom 1.
    const double mercatorY = std::log(std::tan(pi / 4.0 + latitude / 2.0));
    TileCoordinate coordinate;
    coordinate.zoom = zoom;
    // At zoom 1, longitude 0 gives 180 / 360 * 2 = 1, and longitude 270 gives 2.5, past the last
    // column.
    coordinate.column = (location.longitude + 180.0) / 360.0 * tiles;
    coordinate.row = (1.0 - mercatorY / pi) / 2.0 * tiles;
    return coordinate;
}

MapLocation SphericalMercator::toLocation(const TileCoordinate &coordinate)
{
    const double tiles = std::exp2(coordinate.zoom);
    MapLocation location;
    location.longitude = coordinate.column / tiles * 360.0 - 180.0;
    // Inverts the row formula: row 0 becomes atan(sinh(pi)), about 85.05 degrees.
    location.latitude = degrees(std::atan(std::sinh(pi * (1.0 - 2.0 * coordinate.row / tiles))));
    return location;
}

QString SphericalMercator::description()
{
    return QStringLiteral("spherical Mercator: zoom z has 2^z x 2^z tiles, row 0 at the north edge, "
                          "column 0 at longitude -180");
}
