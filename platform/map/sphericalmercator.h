#pragma once

#include "maplocation.h"
#include "tilecoordinate.h"

#include <QString>

// The spherical Mercator projection of square-tiled web maps, between degrees and tile coordinates.
class SphericalMercator
{
public:
    // Beyond about 85.05 degrees the result lies outside the world's rows; the poles and anything past
    // them are brought just short of the poles, where the row is huge but finite.
    static TileCoordinate toCoordinate(const MapLocation &location, double zoom);
    static MapLocation toLocation(const TileCoordinate &coordinate);

    // Names the projection and its placement on the grid; equal texts mean equal projections.
    static QString description();
};
