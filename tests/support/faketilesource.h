#pragma once

#include "tilesource.h"

#include <QColor>
#include <QHash>
#include <QString>

// A tile source for the map view's suites: spherical Mercator, limits of the test's choosing, and
// local tiles "tiles/<zoom>/<row>/<column>.png" under the application's folder (or, with
// `remoteBase` set, that path on a web address). Columns wrap around the world like the station
// map's source; rows outside the world have no tile.
class FakeTileSource : public TileSource
{
public:
    double minZoom = 2;
    double maxZoom = 12;
    // The pan bounds reach this far beyond the world's eastern and southern edges (1 = the world).
    double boundsExtent = 1.025390625;
    QString projection = QStringLiteral("FAKE_PROJECTION");
    QString remoteBase;
    // Levels that have no tiles at all (their addresses are empty).
    QList<int> levelsWithoutTiles;

    static QString tilePath(int zoom, int row, int column);
    // Writes one plain-coloured tile picture of 256 x 256 under `dir`.
    static bool writeTile(const QString &dir, int zoom, int row, int column, const QColor &color);
    // A colour that tells the tiles of one level apart by their pixels.
    static QColor tileColor(int zoom, int row, int column);

    QSize tileSize() const override { return QSize(256, 256); }
    TileCoordinate locationCoordinate(const MapLocation &location, double zoom) const override;
    MapLocation coordinateLocation(const TileCoordinate &coordinate) const override;
    QString projectionText() const override { return projection; }
    TileCoordinate topLeftLimit() const override;
    TileCoordinate bottomRightLimit() const override;
    TileCoordinate sourceCoordinate(const TileCoordinate &coordinate) const override;
    QStringList tileUrls(const TileCoordinate &coordinate) const override;
    QString identity() const override { return QStringLiteral("FAKE"); }
};
