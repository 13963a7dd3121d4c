/*
 * Supplies map tiles from predictable paths, with helpers to write matching image files.
 * Conversions between places and tiles go through SphericalMercator. A tile request first wraps
 * the column around the world, then checks the row and level, and only then builds the path.
 */
#include "faketilesource.h"

#include "sphericalmercator.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>

QString FakeTileSource::tilePath(int zoom, int row, int column)
{
    return QStringLiteral("tiles/%1/%2/%3.png").arg(zoom).arg(row).arg(column);
}

bool FakeTileSource::writeTile(const QString &dir, int zoom, int row, int column, const QColor &color)
{
    const QString path = QDir(dir).filePath(tilePath(zoom, row, column));
    // Creates missing folders first, since saving an image does not.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

QColor FakeTileSource::tileColor(int zoom, int row, int column)
{
    // Gives neighbouring tiles different colours. Zoom 3, row 2, column 5 gives red 218 % 200 + 40
    // = 58, green 127 + 40 = 167, and blue 60 because 7 is odd.
    return QColor((column * 37 + zoom * 11) % 200 + 40, (row * 53 + zoom * 7) % 200 + 40, (row + column) % 2 ? 60 : 180);
}

TileCoordinate FakeTileSource::locationCoordinate(const MapLocation &location, double zoom) const
{
    return SphericalMercator::toCoordinate(location, zoom);
}

MapLocation FakeTileSource::coordinateLocation(const TileCoordinate &coordinate) const
{
    return SphericalMercator::toLocation(coordinate);
}

TileCoordinate FakeTileSource::topLeftLimit() const
{
    return TileCoordinate{0, 0, minZoom};
}

TileCoordinate FakeTileSource::bottomRightLimit() const
{
    const double side = std::exp2(maxZoom) * boundsExtent;
    return TileCoordinate{side, side, maxZoom};
}

TileCoordinate FakeTileSource::sourceCoordinate(const TileCoordinate &coordinate) const
{
    const double tiles = std::exp2(coordinate.zoom);
    TileCoordinate wrapped = coordinate;
    // At zoom 2 there are 4 columns, so 5 becomes 1. The remainder keeps its sign, so -1 needs 4
    // added to become 3.
    wrapped.column = std::fmod(coordinate.column, tiles);
    if (wrapped.column < 0)
        wrapped.column += tiles;
    return wrapped;
}

QStringList FakeTileSource::tileUrls(const TileCoordinate &coordinate) const
{
    const TileCoordinate source = sourceCoordinate(coordinate);
    const int zoom = int(source.zoom);
    // Rows do not wrap: beyond either pole there is no tile.
    if (source.row < 0 || source.row >= std::exp2(source.zoom) || levelsWithoutTiles.contains(zoom))
        return {};
    const QString path = tilePath(zoom, int(source.row), int(source.column));
    return {remoteBase.isEmpty() ? path : remoteBase + QLatin1Char('/') + path};
}
