#pragma once

#include "maplocation.h"
#include "tilecoordinate.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// Where the map view's tiles come from and how the map is laid on them. The view asks for whole
// tile coordinates; a source holds no tiles and computes its answers on demand.
class TileSource
{
public:
    virtual ~TileSource() = default;

    // Pixel size of one tile picture.
    virtual QSize tileSize() const = 0;

    virtual TileCoordinate locationCoordinate(const MapLocation &location, double zoom) const = 0;
    virtual MapLocation coordinateLocation(const TileCoordinate &coordinate) const = 0;
    // The view compares this text when it is handed a source again: an unchanged projection
    // keeps the view's centre and zoom.
    virtual QString projectionText() const = 0;

    // The outer limits of the map: the zooms of the two corners give the zoom range, the corners
    // brought to zoom 0 give the pan bounds.
    virtual TileCoordinate topLeftLimit() const = 0;
    virtual TileCoordinate bottomRightLimit() const = 0;

    // The coordinate whose picture is shown at a coordinate (for example with the column wrapped
    // around the world).
    virtual TileCoordinate sourceCoordinate(const TileCoordinate &coordinate) const = 0;
    // No address, or one: local paths relative to the application's folder ("ressources/...") or
    // web addresses. An empty list means that no picture exists for the tile.
    virtual QStringList tileUrls(const TileCoordinate &coordinate) const = 0;

    // Names the kind of source, for the debug log and for telling sources apart.
    virtual QString identity() const = 0;

    double minimumZoom() const;
    double maximumZoom() const;
    // In zoom-0 tile units: x is the column, y the row; multiply by the tile size for the pixels of
    // the zoom-0 world.
    QRectF panBounds() const;
};
