#include "mapview.h"

#include "displayevents.h"
#include "mapbackground.h"
#include "maplog.h"
#include "maptile.h"
#include "sphericalmercator.h"
#include "stage.h"
#include "tilecache.h"
#include "tileloadqueue.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

constexpr double DefaultTileSize = 256.0;

QString tileKey(int level, int row, int column)
{
    return QStringLiteral("%1/%2/%3").arg(level).arg(row).arg(column);
}

QTransform scaledAbout(const QTransform &matrix, const QPointF &point, double factor)
{
    return matrix * QTransform::fromTranslate(-point.x(), -point.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(point.x(), point.y());
}

} // namespace

MapView::MapView(QQuickItem *parent)
    : QQuickItem(parent)
{
    init();
}

MapView::MapView(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source, QQuickItem *parent)
    : QQuickItem(parent)
{
    init();
    setSize(QSizeF(width, height));
    m_draggable = draggable;
    setTileSource(std::move(source));
}

MapView::~MapView()
{
    m_queue->clear();
}

void MapView::init()
{
    setClip(true);
    m_background = new MapBackground(this);
    m_background->setSize(size());
    m_tileLayer = new QQuickItem(this);
    m_markerLayer = new QQuickItem(this);
    m_markerLayer->setPosition(viewCenter());
    m_queue = new TileLoadQueue(this);
    connect(m_queue, &TileLoadQueue::loaded, this, &MapView::onTileLoaded);
    connect(m_queue, &TileLoadQueue::failed, this, [this](const QString &url, const QString &) { onTileFailed(url); });
    DisplayEvents::addListener(this, PointerEvent::Press, this, &MapView::onPress);
}

void MapView::setTileSource(std::shared_ptr<TileSource> source)
{
    const bool sameProjection = m_source && source && m_source->projectionText() == source->projectionText();
    m_source = std::move(source);
    dropTiles();
    if (!sameProjection && m_source) {
        const TileCoordinate topLeft = m_source->topLeftLimit();
        const TileCoordinate bottomRight = m_source->bottomRightLimit();
        setExtent(m_source->coordinateLocation(topLeft), m_source->coordinateLocation(bottomRight));
    }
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
    m_matrix = matrix;
    layoutMarkers();
    for (MapTile *tile : std::as_const(m_tiles)) {
        const QRectF rect = tileRect(tile->level(), tile->row(), tile->column());
        tile->setPosition(rect.topLeft());
        tile->setSize(rect.size());
    }
    scheduleLayout();
    emit matrixChanged();
}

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
    const double scale = std::hypot(m_matrix.m11(), m_matrix.m12());
    return scale > 0 ? std::log2(scale) : 0.0;
}

void MapView::setZoomLevel(qreal level)
{
    setMatrix(scaledAbout(m_matrix, viewCenter(), std::exp2(level - zoomLevel())));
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

void MapView::setCenterZoom(const MapLocation &location, double zoom)
{
    const double scale = std::exp2(zoom);
    const double tileSize = m_source ? m_source->tileSize().width() : DefaultTileSize;
    const TileCoordinate coordinate = m_source ? m_source->locationCoordinate(location, 0.0)
                                               : SphericalMercator::toCoordinate(location, 0.0);
    const QPointF world(coordinate.column * tileSize, coordinate.row * tileSize);
    const QPointF centre = viewCenter();
    setMatrix(QTransform(scale, 0, 0, scale, centre.x() - scale * world.x(), centre.y() - scale * world.y()));
}

TileCoordinate MapView::extentCoordinate(const MapLocation &corner, const MapLocation &oppositeCorner) const
{
    const double tileSize = m_source ? m_source->tileSize().width() : DefaultTileSize;
    auto toCoordinate = [this](const MapLocation &location) {
        return m_source ? m_source->locationCoordinate(location, 0.0) : SphericalMercator::toCoordinate(location, 0.0);
    };
    const TileCoordinate first = toCoordinate(corner);
    const TileCoordinate second = toCoordinate(oppositeCorner);
    const double spanX = std::abs(first.column - second.column) * tileSize;
    const double spanY = std::abs(first.row - second.row) * tileSize;
    double fit = maximumZoom();
    const double ratio = std::min(spanX > 0 ? width() / spanX : HUGE_VAL, spanY > 0 ? height() / spanY : HUGE_VAL);
    if (std::isfinite(ratio) && ratio > 0)
        fit = std::floor(std::log2(ratio) + 1e-9);
    fit = qBound(minimumZoom(), fit, maximumZoom());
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
    const double tileSize = m_source ? m_source->tileSize().width() : DefaultTileSize;
    const TileCoordinate world = coordinate.zoomTo(0.0);
    return m_matrix.map(QPointF(world.column * tileSize, world.row * tileSize));
}

TileCoordinate MapView::pointCoordinate(const QPointF &point) const
{
    const double tileSize = m_source ? m_source->tileSize().width() : DefaultTileSize;
    const QPointF world = m_matrix.inverted().map(point);
    TileCoordinate coordinate;
    coordinate.row = world.y() / tileSize;
    coordinate.column = world.x() / tileSize;
    return coordinate.zoomTo(zoomLevel());
}

QPointF MapView::locationPoint(const MapLocation &location) const
{
    return coordinatePoint(m_source ? m_source->locationCoordinate(location, 0.0)
                                    : SphericalMercator::toCoordinate(location, 0.0));
}

MapLocation MapView::pointLocation(const QPointF &point) const
{
    const TileCoordinate coordinate = pointCoordinate(point);
    return m_source ? m_source->coordinateLocation(coordinate) : SphericalMercator::toLocation(coordinate);
}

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
    if (clamped != level)
        m = scaledAbout(m, viewCenter(), std::exp2(clamped - level));

    const double tileSize = m_source->tileSize().width();
    const QRectF bounds = m_source->panBounds();
    const QRectF world(bounds.topLeft() * tileSize, bounds.size() * tileSize);
    const QRectF shown = m.mapRect(world);
    double dx = 0;
    double dy = 0;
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
    if (enforce)
        setMatrix(m_matrix);
    emit enforceBoundsChanged();
}

void MapView::startPan(bool byDrag)
{
    m_panning = true;
    if (!byDrag)
        m_dragSuspended = true;
    emit panStarted();
}

void MapView::endPan()
{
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
    setZoomLevel(std::round(zoomLevel()) + dir);
}

void MapView::onDoubleClick(PointerEvent &event)
{
    if (!m_draggable)
        return;
    const QPointF point = event.localPosition();
    const double level = std::round(zoomLevel()) + 1.0;
    setMatrix(scaledAbout(m_matrix, point, std::exp2(level - zoomLevel())));
}

QPointF MapView::pointerPosition() const
{
    const Stage *stage = Stage::instance();
    if (!stage)
        return viewCenter();
    return mapFromScene(stage->mapToScene(stage->pointerPosition()));
}

void MapView::putMarker(QQuickItem *marker, const MapLocation &location)
{
    if (!marker)
        return;
    for (Marker &entry : m_markers) {
        if (entry.item == marker) {
            entry.location = location;
            layoutMarkers();
            return;
        }
    }
    m_markers.append({marker, location});
    marker->setParentItem(m_markerLayer);
    layoutMarkers();
}

void MapView::removeMarker(QQuickItem *marker)
{
    for (int i = 0; i < m_markers.size(); ++i) {
        if (m_markers[i].item == marker) {
            m_markers.removeAt(i);
            if (marker && marker->parentItem() == m_markerLayer)
                marker->setParentItem(nullptr);
            return;
        }
    }
}

void MapView::removeAllMarkers()
{
    const QList<Marker> markers = m_markers;
    m_markers.clear();
    for (const Marker &entry : markers) {
        if (entry.item && entry.item->parentItem() == m_markerLayer)
            entry.item->setParentItem(nullptr);
    }
}

QList<QQuickItem *> MapView::markers() const
{
    QList<QQuickItem *> items;
    for (const Marker &entry : m_markers) {
        if (entry.item)
            items.append(entry.item);
    }
    return items;
}

bool MapView::hasMarker(const QQuickItem *marker) const
{
    return marker && std::any_of(m_markers.cbegin(), m_markers.cend(),
                                 [marker](const Marker &entry) { return entry.item == marker; });
}

QQuickItem *MapView::markerLayer() const
{
    return m_markerLayer;
}

void MapView::layoutMarkers()
{
    const QPointF centre = viewCenter();
    m_markerLayer->setPosition(centre);
    for (const Marker &entry : std::as_const(m_markers)) {
        if (entry.item)
            entry.item->setPosition(locationPoint(entry.location) - centre);
    }
}

void MapView::flushLayout() const
{
    // Asked between a change and its deferred layout, the answer is for the view as it is now.
    if (m_layoutPending)
        const_cast<MapView *>(this)->updatePolish();
}

QList<MapTile *> MapView::tiles() const
{
    flushLayout();
    QList<MapTile *> list;
    const int level = tileLevel();
    for (MapTile *tile : std::as_const(m_tiles)) {
        if (tile->level() == level)
            list.append(tile);
    }
    std::sort(list.begin(), list.end(), [](const MapTile *x, const MapTile *y) {
        return x->row() != y->row() ? x->row() < y->row() : x->column() < y->column();
    });
    return list;
}

MapTile *MapView::tileAt(int row, int column) const
{
    flushLayout();
    return m_tiles.value(tileKey(tileLevel(), row, column));
}

void MapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    m_background->setSize(newGeometry.size());
    // The place at the centre stays at the centre.
    const QPointF shift = QPointF(newGeometry.width(), newGeometry.height()) / 2.0
        - QPointF(oldGeometry.width(), oldGeometry.height()) / 2.0;
    setMatrix(m_matrix * QTransform::fromTranslate(shift.x(), shift.y()));
    layoutMarkers();
    scheduleLayout();
}

void MapView::scheduleLayout()
{
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    polish();
    QMetaObject::invokeMethod(this, [this] { updatePolish(); }, Qt::QueuedConnection);
}

void MapView::updatePolish()
{
    if (!m_layoutPending)
        return;
    m_layoutPending = false;
    layoutTiles();
}

QRectF MapView::tileRect(int level, int row, int column) const
{
    const double tileSize = m_source ? m_source->tileSize().width() : DefaultTileSize;
    const double side = tileSize / std::exp2(level);
    const QRectF rect = m_matrix.mapRect(QRectF(column * side, row * side, side, side));
    if (m_matrix.isRotating())
        return rect;
    // Edges on whole pixels: neighbours meet without a seam of blended edge pixels.
    return QRectF(QPointF(std::round(rect.left()), std::round(rect.top())),
                  QPointF(std::round(rect.right()), std::round(rect.bottom())));
}

void MapView::dropTiles()
{
    m_queue->clear();
    const QList<MapTile *> tiles = m_tiles.values();
    m_tiles.clear();
    for (MapTile *tile : tiles)
        delete tile;
    m_settled = false;
}

void MapView::layoutTiles()
{
    if (!m_source || width() <= 0 || height() <= 0)
        return;
    const int level = tileLevel();
    const double tiles = std::exp2(level);
    const double tileSize = m_source->tileSize().width();
    const double side = tileSize / tiles;
    const QRectF bounds = m_source->panBounds();
    const QRectF world = m_matrix.inverted().mapRect(QRectF(0, 0, width(), height()));
    const int firstColumn = std::max(int(std::floor(world.left() / side)), int(std::floor(bounds.left() * tiles)));
    const int lastColumn = std::min(int(std::ceil(world.right() / side)) - 1, int(std::ceil(bounds.right() * tiles)) - 1);
    const int firstRow = std::max(int(std::floor(world.top() / side)), int(std::floor(bounds.top() * tiles)));
    const int lastRow = std::min(int(std::ceil(world.bottom() / side)) - 1, int(std::ceil(bounds.bottom() * tiles)) - 1);

    struct Wanted
    {
        MapTile *tile;
        double distance;
    };
    QList<Wanted> wanted;
    QSet<QString> keep;
    const QPointF centre = viewCenter();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QString key = tileKey(level, row, column);
            keep.insert(key);
            MapTile *tile = m_tiles.value(key);
            if (!tile) {
                tile = new MapTile(level, row, column, m_tileLayer);
                TileCoordinate coordinate;
                coordinate.row = row;
                coordinate.column = column;
                coordinate.zoom = level;
                tile->setUrls(m_source->tileUrls(coordinate));
                const QRectF rect = tileRect(level, row, column);
                tile->setPosition(rect.topLeft());
                tile->setSize(rect.size());
                m_tiles.insert(key, tile);
                if (tile->urls().isEmpty()) {
                    tile->markEmpty();
                } else {
                    const QImage cached = TileCache::shared().find(tile->urls().constFirst());
                    if (!cached.isNull())
                        tile->show(cached, false);
                }
            }
            tile->setZ(0);
            if (tile->state() == MapTile::Loading) {
                const QPointF middle = tileRect(level, row, column).center() - centre;
                wanted.append({tile, std::hypot(middle.x(), middle.y())});
            }
        }
    }

    // Tiles of another level stay under the drawn level until it is complete, so the view never
    // shows the bare ground while it zooms.
    const bool complete = wanted.isEmpty();
    const QList<QString> keys = m_tiles.keys();
    for (const QString &key : keys) {
        if (keep.contains(key))
            continue;
        MapTile *tile = m_tiles.value(key);
        if (tile->level() != level && !complete && tile->state() == MapTile::Shown) {
            tile->setZ(-1);
            continue;
        }
        m_tiles.remove(key);
        delete tile;
    }

    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted &x, const Wanted &y) { return x.distance < y.distance; });
    QStringList urls;
    for (const Wanted &entry : std::as_const(wanted)) {
        const QString url = entry.tile->urls().constFirst();
        if (!urls.contains(url))
            urls.append(url);
    }
    m_queue->setWanted(urls);
    if (complete && !m_settled) {
        m_settled = true;
        emit tilesSettled();
    } else if (!complete) {
        m_settled = false;
    }
}

void MapView::onTileLoaded(const QString &url, const QImage &image)
{
    for (MapTile *tile : std::as_const(m_tiles)) {
        if (tile->state() == MapTile::Loading && tile->urls().constFirst() == url)
            tile->show(image, true);
    }
    scheduleLayout();
}

void MapView::onTileFailed(const QString &url)
{
    for (MapTile *tile : std::as_const(m_tiles)) {
        if (tile->state() == MapTile::Loading && tile->urls().constFirst() == url)
            tile->fail();
    }
    scheduleLayout();
}

void MapView::onPress(PointerEvent &event)
{
    if (!m_draggable || m_dragSuspended)
        return;
    Stage *stage = Stage::instance();
    if (!stage)
        return;
    m_pressed = true;
    m_dragging = false;
    m_dragLast = mapFromScene(event.stagePosition());
    DisplayEvents::addListener(stage, PointerEvent::Move, this, &MapView::onDragMove);
    DisplayEvents::addListener(stage, PointerEvent::Release, this, &MapView::onDragRelease);
}

void MapView::onDragMove(PointerEvent &event)
{
    if (!m_pressed)
        return;
    const QPointF position = mapFromScene(event.stagePosition());
    if (m_dragSuspended) {
        m_dragLast = position;
        return;
    }
    if (!m_dragging) {
        m_dragging = true;
        startPan(true);
    }
    const QPointF delta = position - m_dragLast;
    m_dragLast = position;
    setMatrix(m_matrix * QTransform::fromTranslate(delta.x(), delta.y()));
}

void MapView::onDragRelease(PointerEvent &)
{
    m_pressed = false;
    if (Stage *stage = Stage::instance()) {
        DisplayEvents::removeListener(stage, PointerEvent::Move, this, &MapView::onDragMove);
        DisplayEvents::removeListener(stage, PointerEvent::Release, this, &MapView::onDragRelease);
    }
    if (m_dragging) {
        m_dragging = false;
        endPan();
    }
}
