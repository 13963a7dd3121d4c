#pragma once

#include <QDebug>
#include <QMetaType>

// A position on the tile grid of one zoom level: at zoom z the world is 2^z rows by 2^z columns,
// row 0 at the north, column 0 at longitude -180 degrees. Fractions are positions inside a tile.
struct TileCoordinate
{
    double row = 0.0;
    double column = 0.0;
    double zoom = 0.0;

    // The same point expressed on the grid of another zoom level.
    TileCoordinate zoomTo(double targetZoom) const;

    friend bool operator==(const TileCoordinate &a, const TileCoordinate &b)
    {
        return a.row == b.row && a.column == b.column && a.zoom == b.zoom;
    }
    friend bool operator!=(const TileCoordinate &a, const TileCoordinate &b) { return !(a == b); }
};

QDebug operator<<(QDebug debug, const TileCoordinate &coordinate);

Q_DECLARE_METATYPE(TileCoordinate)
