/*
 * Holds one transform, from world pixels at zoom 0 to view points, and derives the zoom level,
 * centre and tile level from it. Changes go through setMatrix(), which applies the bounds when
 * they are enforced, and then applyMatrix(), which moves markers and existing tiles at once and
 * schedules a layout. Layouts are deferred and merged, so several changes in a row cost one, and
 * tiles() and tileAt() flush a pending one before they answer. The conversions run from location
 * to tile coordinate to world pixel to view point, and back.
 */
#include "mapview.h"

#include "mapbackground.h"
#include "mapdragger.h"
#include "mapmarkerlayer.h"
#include "maplog.h"
#include "maptile.h"
#include "maptilegrid.h"
#include "sphericalmercator.h"
#include "stage.h"
#include "tileloadqueue.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DefaultTileSize = 256.0;

} // namespace

// QTransform applies the left factor first: the matrix, then the shift of the point to the origin,
// the scaling and the shift back, so the point itself stays put. About (100, 50) with factor 2,
// the view point (110, 50) goes to (120, 50).
QTransform MapView::scaledAbout(const QTransform &matrix, const QPointF &point, double factor)
{
    return matrix * QTransform::fromTranslate(-point.x(), -point.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(point.x(), point.y());
}

MapView::MapView(QQuickItem *parent)
    : QQuickItem(parent)
{
    init();
}

MapView::MapView(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source, QQuickItem *parent)
    : QQuickItem(parent)
{
    // Comes before setSize(), which calls geometryChange(), and that uses the children created
    // here.
    init();
    setSize(QSizeF(width, height));
    m_draggable = draggable;
    // Comes after the size is set, because fitting the source's extent depends on width and
    // height.
    setTileSource(std::move(source));
}

MapView::~MapView() = default;

void MapView::init()
{
    // Tiles at the border reach past the view's edges.
    setClip(true);
    // Siblings of equal z paint in the order of creation: ground, tiles, markers. The grid's tiles
    // at z -1 sink only below their own siblings, not below the ground.
    m_background = new MapBackground(this);
    m_background->setSize(size());
    m_grid = new MapTileGrid(this);
    connect(m_grid, &MapTileGrid::settled, this, &MapView::tilesSettled);
    m_markerLayer = new MapMarkerLayer([this](const MapLocation &location) { return locationPoint(location); }, this);
    m_markerLayer->setPosition(viewCenter());
    // No pointer is kept; the dragger is a child of the view and goes with it.
    new MapDragger(this);
}

void MapView::setTileSource(std::shared_ptr<TileSource> source)
{
    // Between sources of one projection the view stays where it is. The first source, or one of
    // another projection, is fitted whole into the view.
    const bool sameProjection = m_source && source && m_source->projectionText() == source->projectionText();
    m_source = std::move(source);
    // Handed on before the matrix changes, because the grid places its tiles by its own source. A
    // null source only empties the grid.
    m_grid->setSource(m_source);
    if (!sameProjection && m_source) {
        const TileCoordinate topLeft = m_source->topLeftLimit();
        const TileCoordinate bottomRight = m_source->bottomRightLimit();
        setExtent(m_source->coordinateLocation(topLeft), m_source->coordinateLocation(bottomRight));
    } else {
        // The limits may differ from the previous source's.
        setMatrix(m_matrix);
    }
    // Needed even if the matrix came out the same, in which case applyMatrix() schedules nothing
    // and the emptied grid would stay empty.
    scheduleLayout();
}

void MapView::setMatrix(const QTransform &matrix)
{
    applyMatrix(m_enforceBounds ? legalMatrix(matrix) : matrix);
}

void MapView::applyMatrix(const QTransform &matrix)
{
    if (matrix == m_matrix)
        return;
    // Assigned before the markers are laid out, since their projection reads m_matrix.
    m_matrix = matrix;
    m_markerLayer->relayout(viewCenter());
    m_grid->place(matrix);
    scheduleLayout();
    emit matrixChanged();
}

// This and the five setters below replace one element each and go through setMatrix(). With bounds
// enforced, the value kept can differ from the one given, and setting several in turn corrects the
// matrix after each step.
void MapView::setA(qreal value)
{
    QTransform m = m_matrix;
    m.setMatrix(value, m.m12(), 0, m.m21(), m.m22(), 0, m.dx(), m.dy(), 1);
    setMatrix(m);
}

void MapView::setB(qreal value)
{
    QTransform m = m_matrix;
    m.setMatrix(m.m11(), value, 0, m.m21(), m.m22(), 0, m.dx(), m.dy(), 1);
    setMatrix(m);
}

void MapView::setC(qreal value)
{
    QTransform m = m_matrix;
    m.setMatrix(m.m11(), m.m12(), 0, value, m.m22(), 0, m.dx(), m.dy(), 1);
    setMatrix(m);
}

void MapView::setD(qreal value)
{
    QTransform m = m_matrix;
    m.setMatrix(m.m11(), m.m12(), 0, m.m21(), value, 0, m.dx(), m.dy(), 1);
    setMatrix(m);
}

void MapView::setTx(qreal value)
{
    QTransform m = m_matrix;
    m.setMatrix(m.m11(), m.m12(), 0, m.m21(), m.m22(), 0, value, m.dy(), 1);
    setMatrix(m);
}

void MapView::setTy(qreal value)
{
    QTransform m = m_matrix;
    m.setMatrix(m.m11(), m.m12(), 0, m.m21(), m.m22(), 0, m.dx(), value, 1);
    setMatrix(m);
}

qreal MapView::zoomLevel() const
{
    // The length of the first row is the scale whatever the rotation: m11 = 0 and m12 = 4 give
    // scale 4, level 2. A scale of 0 has no logarithm and reads as level 0.
    const double scale = std::hypot(m_matrix.m11(), m_matrix.m12());
    return scale > 0 ? std::log2(scale) : 0.0;
}

void MapView::setZoomLevel(qreal level)
{
    // Scales by the difference, which keeps a rotation: from level 3 to 5 the factor is 4.
    setMatrix(scaledAbout(m_matrix, viewCenter(), std::exp2(level - zoomLevel())));
}

double MapView::sourceTileSize() const
{
    return m_source ? m_source->tileSize().width() : DefaultTileSize;
}

TileCoordinate MapView::worldCoordinate(const MapLocation &location) const
{
    return m_source ? m_source->locationCoordinate(location, 0.0) : SphericalMercator::toCoordinate(location, 0.0);
}

double MapView::minimumZoom() const
{
    return m_source ? m_source->minimumZoom() : 0.0;
}

double MapView::maximumZoom() const
{
    return m_source ? m_source->maximumZoom() : 0.0;
}

int MapView::tileLevel() const
{
    // Halves round up, so 2.4 draws level 2 and 2.5 level 3; the result is then held to the whole
    // levels within the source's limits.
    const int level = int(std::floor(zoomLevel() + 0.5));
    return qBound(int(std::ceil(minimumZoom())), level, int(std::floor(maximumZoom())));
}

MapLocation MapView::center() const
{
    return pointLocation(viewCenter());
}

void MapView::setCenter(const MapLocation &location)
{
    setCenterZoom(location, zoomLevel());
}

// Builds the matrix afresh, so a rotation is lost. The shift brings the world point onto the
// centre: with scale 4, world (100, 80) and centre (200, 150), it is (-200, -170). Enforced bounds
// may still move the result.
void MapView::setCenterZoom(const MapLocation &location, double zoom)
{
    const double scale = std::exp2(zoom);
    const double tileSize = sourceTileSize();
    const TileCoordinate coordinate = worldCoordinate(location);
    const QPointF world(coordinate.column * tileSize, coordinate.row * tileSize);
    const QPointF centre = viewCenter();
    setMatrix(QTransform(scale, 0, 0, scale, centre.x() - scale * world.x(), centre.y() - scale * world.y()));
}

TileCoordinate MapView::extentCoordinate(const MapLocation &corner, const MapLocation &oppositeCorner) const
{
    const double tileSize = sourceTileSize();
    const TileCoordinate first = worldCoordinate(corner);
    const TileCoordinate second = worldCoordinate(oppositeCorner);
    const double spanX = std::abs(first.column - second.column) * tileSize;
    const double spanY = std::abs(first.row - second.row) * tileSize;
    // Stays so when there is nothing to fit: two equal corners give an infinite ratio, a view
    // without a size gives 0.
    double fit = maximumZoom();
    const double ratio = std::min(spanX > 0 ? width() / spanX : HUGE_VAL, spanY > 0 ? height() / spanY : HUGE_VAL);
    // The tighter axis decides, rounded down to a whole level so that the extent fits: 800 by 600
    // over a span of 256 by 256 gives 2.34, level 1. The small addition keeps a ratio meant to be
    // exactly 4 from falling to level 1 by a rounding error.
    if (std::isfinite(ratio) && ratio > 0)
        fit = std::floor(std::log2(ratio) + 1e-9);
    fit = qBound(minimumZoom(), fit, maximumZoom());
    // The middle is taken in tile coordinates, not in degrees, so it is the middle of the extent
    // as drawn.
    TileCoordinate centre;
    centre.row = (first.row + second.row) / 2.0;
    centre.column = (first.column + second.column) / 2.0;
    centre.zoom = 0.0;
    return centre.zoomTo(fit);
}

void MapView::setExtent(const MapLocation &corner, const MapLocation &oppositeCorner)
{
    const TileCoordinate fit = extentCoordinate(corner, oppositeCorner);
    const MapLocation location = m_source ? m_source->coordinateLocation(fit) : SphericalMercator::toLocation(fit);
    setCenterZoom(location, fit.zoom);
}

QPointF MapView::coordinatePoint(const TileCoordinate &coordinate) const
{
    const double tileSize = sourceTileSize();
    const TileCoordinate world = coordinate.zoomTo(0.0);
    return m_matrix.map(QPointF(world.column * tileSize, world.row * tileSize));
}

TileCoordinate MapView::pointCoordinate(const QPointF &point) const
{
    const double tileSize = sourceTileSize();
    // QTransform returns the identity for a matrix that cannot be inverted, such as one of scale
    // 0, so the point is then taken as a world point.
    const QPointF world = m_matrix.inverted().map(point);
    TileCoordinate coordinate;
    coordinate.row = world.y() / tileSize;
    coordinate.column = world.x() / tileSize;
    return coordinate.zoomTo(zoomLevel());
}

QPointF MapView::locationPoint(const MapLocation &location) const
{
    return coordinatePoint(worldCoordinate(location));
}

MapLocation MapView::pointLocation(const QPointF &point) const
{
    const TileCoordinate coordinate = pointCoordinate(point);
    return m_source ? m_source->coordinateLocation(coordinate) : SphericalMercator::toLocation(coordinate);
}

// Corrects the zoom first and the position second, because the size of the world on screen, which
// the second step measures, depends on the first. A matrix of scale 0 is returned as it is, having
// no level to clamp.
QTransform MapView::legalMatrix(const QTransform &matrix) const
{
    if (!m_source)
        return matrix;
    QTransform m = matrix;
    const double scale = std::hypot(m.m11(), m.m12());
    if (scale <= 0)
        return m;
    const double level = std::log2(scale);
    const double clamped = qBound(minimumZoom(), level, maximumZoom());
    // About the centre, so a zoom past the limit does not shift the place looked at.
    if (clamped != level)
        m = scaledAbout(m, viewCenter(), std::exp2(clamped - level));

    const double tileSize = m_source->tileSize().width();
    const QRectF bounds = m_source->panBounds();
    const QRectF world(bounds.topLeft() * tileSize, bounds.size() * tileSize);
    const QRectF shown = m.mapRect(world);
    double dx = 0;
    double dy = 0;
    // Each axis by itself: a world narrower than the view is centred, and a wider one may not
    // leave a gap at either edge. In a view 800 wide, a world shown from 50 to 1074 moves by -50,
    // and one from -400 to 624 moves by 176.
    if (shown.width() <= width())
        dx = width() / 2.0 - shown.center().x();
    else if (shown.left() > 0)
        dx = -shown.left();
    else if (shown.right() < width())
        dx = width() - shown.right();
    if (shown.height() <= height())
        dy = height() / 2.0 - shown.center().y();
    else if (shown.top() > 0)
        dy = -shown.top();
    else if (shown.bottom() < height())
        dy = height() - shown.bottom();
    return m * QTransform::fromTranslate(dx, dy);
}

void MapView::setDraggable(bool draggable)
{
    if (draggable == m_draggable)
        return;
    m_draggable = draggable;
    emit draggableChanged();
}

void MapView::setEnforceBounds(bool enforce)
{
    if (enforce == m_enforceBounds)
        return;
    m_enforceBounds = enforce;
    // Brings the present view within the bounds at once; switching them off leaves the matrix
    // alone.
    if (enforce)
        setMatrix(m_matrix);
    emit enforceBoundsChanged();
}

void MapView::startPan(bool byDrag)
{
    m_panning = true;
    // A pan that does not come from the dragger holds it off until endPan(): it still follows the
    // pointer but does not set the matrix.
    if (!byDrag)
        m_dragSuspended = true;
    emit panStarted();
}

void MapView::endPan()
{
    // MapDragger and the owner of an animated pan may both call this; panEnded() goes out only for
    // the first call.
    if (!m_panning)
        return;
    m_panning = false;
    m_dragSuspended = false;
    emit panEnded();
}

void MapView::startZoom()
{
    m_zooming = true;
    emit zoomStarted();
}

void MapView::endZoom()
{
    if (!m_zooming)
        return;
    m_zooming = false;
    emit zoomEnded();
}

void MapView::zoomBy(int dir)
{
    // Counts from the nearest whole level: one step in from 3.4 leads to 4, from 3.6 to 5.
    setZoomLevel(std::round(zoomLevel()) + dir);
}

void MapView::onDoubleClick(PointerEvent &event)
{
    if (!m_draggable)
        return;
    const QPointF point = event.localPosition();
    const double level = std::round(zoomLevel()) + 1.0;
    // Scaled about the pointer, so the place under it stays there unless the bounds shift the
    // view. From level 3.4 the target is 4 and the factor 2^0.6, about 1.52.
    setMatrix(scaledAbout(m_matrix, point, std::exp2(level - zoomLevel())));
}

QPointF MapView::pointerPosition() const
{
    const Stage *stage = Stage::instance();
    if (!stage)
        return viewCenter();
    // From stage coordinates to the scene's, then to the view's own.
    return mapFromScene(stage->mapToScene(stage->pointerPosition()));
}

void MapView::putMarker(QQuickItem *marker, const MapLocation &location)
{
    m_markerLayer->put(marker, location);
}

void MapView::removeMarker(QQuickItem *marker)
{
    m_markerLayer->remove(marker);
}

void MapView::removeAllMarkers()
{
    m_markerLayer->removeAll();
}

QList<QQuickItem *> MapView::markers() const
{
    return m_markerLayer->markers();
}

bool MapView::hasMarker(const QQuickItem *marker) const
{
    return m_markerLayer->contains(marker);
}

QQuickItem *MapView::markerLayer() const
{
    return m_markerLayer;
}

// Runs the layout early; updatePolish() clears the pending flag, so the deferred calls that follow
// do nothing.
void MapView::flushLayout() const
{
    // Asked between a change and its deferred layout, the answer is for the view as it is now.
    if (m_layoutPending)
        const_cast<MapView *>(this)->updatePolish();
}

QList<MapTile *> MapView::tiles() const
{
    flushLayout();
    return m_grid->tilesOf(tileLevel());
}

MapTile *MapView::tileAt(int row, int column) const
{
    flushLayout();
    return m_grid->tileAt(tileLevel(), row, column);
}

TileLoadQueue *MapView::loadQueue() const
{
    return m_grid->queue();
}

bool MapView::isSettled() const
{
    const QList<MapTile *> drawn = tiles();
    // Without this test an empty view would count as settled, since none_of() is true for an empty
    // list.
    return !drawn.isEmpty()
        && std::none_of(drawn.cbegin(), drawn.cend(), [](const MapTile *tile) { return tile->state() == MapTile::Loading; });
}

void MapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes neither the centre nor the tiles needed.
    if (newGeometry.size() == oldGeometry.size())
        return;
    m_background->setSize(newGeometry.size());
    // The place at the centre stays at the centre.
    const QPointF shift = QPointF(newGeometry.width(), newGeometry.height()) / 2.0
        - QPointF(oldGeometry.width(), oldGeometry.height()) / 2.0;
    // When the width grows from 800 to 1000, the content moves 100 to the right.
    setMatrix(m_matrix * QTransform::fromTranslate(shift.x(), shift.y()));
    // Repeated here with the layout, because setMatrix() does neither when the bounds bring the
    // matrix back to what it was, while the centre and the area to cover have changed with the
    // size.
    m_markerLayer->relayout(viewCenter());
    scheduleLayout();
}

void MapView::scheduleLayout()
{
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    // Polishing happens only for an item in a window, ahead of a frame; the queued call serves a
    // view without one. Whichever runs first does the layout.
    polish();
    QMetaObject::invokeMethod(this, [this] { updatePolish(); }, Qt::QueuedConnection);
}

void MapView::updatePolish()
{
    if (!m_layoutPending)
        return;
    // Cleared before the layout, so a matrix change made by a slot on settled() schedules another
    // pass instead of being lost.
    m_layoutPending = false;
    m_grid->layout(m_matrix, size(), tileLevel());
}
