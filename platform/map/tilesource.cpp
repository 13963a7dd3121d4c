/*
 * Derives the zoom range and pan area from the two corner limits a subclass supplies, afresh on
 * each call.
 */
#include "tilesource.h"

#include <QtGlobal>

double TileSource::minimumZoom() const
{
    return qMin(topLeftLimit().zoom, bottomRightLimit().zoom);
}

double TileSource::maximumZoom() const
{
    return qMax(topLeftLimit().zoom, bottomRightLimit().zoom);
}

QRectF TileSource::panBounds() const
{
    // The corners may differ in zoom, so they are compared on one grid: row 2 at zoom 1 and row 4
    // at zoom 2 both become 1.
    const TileCoordinate topLeft = topLeftLimit().zoomTo(0.0);
    const TileCoordinate bottomRight = bottomRightLimit().zoomTo(0.0);
    return QRectF(QPointF(topLeft.column, topLeft.row), QPointF(bottomRight.column, bottomRight.row)).normalized();
}
