/*
 * Rescales tile positions between zoom levels and prints them for debugging.
 */
#include "tilecoordinate.h"

#include <cmath>

TileCoordinate TileCoordinate::zoomTo(double targetZoom) const
{
    // Each zoom step doubles the grid: row 3 at zoom 2 becomes 3 * 2^-2 = 0.75 at zoom 0.
    const double factor = std::exp2(targetZoom - zoom);
    return TileCoordinate {row * factor, column * factor, targetZoom};
}

QDebug operator<<(QDebug debug, const TileCoordinate &coordinate)
{
    // Restores the caller's spacing, which nospace() changes.
    QDebugStateSaver saver(debug);
    debug.nospace() << "TileCoordinate(row " << coordinate.row << ", column " << coordinate.column << ", zoom "
                    << coordinate.zoom << ')';
    return debug;
}
