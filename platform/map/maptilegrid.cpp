#include "maptilegrid.h"

#include "maptile.h"
#include "tilecache.h"
#include "tileloadqueue.h"

#include <algorithm>
#include <cmath>

namespace {

TileCoordinate coordinateOf(int level, int row, int column)
{
    TileCoordinate coordinate;
    coordinate.row = row;
    coordinate.column = column;
    coordinate.zoom = level;
    return coordinate;
}

} // namespace

MapTileGrid::MapTileGrid(QQuickItem *parent)
    : QQuickItem(parent)
    , m_queue(new TileLoadQueue(this))
{
    connect(m_queue, &TileLoadQueue::loaded, this, &MapTileGrid::onLoaded);
    connect(m_queue, &TileLoadQueue::failed, this, [this](const QString &url, const QString &) { onFailed(url); });
}

MapTileGrid::~MapTileGrid()
{
    // Emptied while the members still exist; the queue itself is a child and is deleted later, by
    // the QObject destructor.
    m_queue->clear();
}

QString MapTileGrid::key(int level, int row, int column)
{
    return QStringLiteral("%1/%2/%3").arg(level).arg(row).arg(column);
}

void MapTileGrid::setSource(std::shared_ptr<TileSource> source)
{
    m_source = std::move(source);
    clear();
}

void MapTileGrid::clear()
{
    m_queue->clear();
    const QList<MapTile *> tiles = m_tiles.values();
    // The hash is emptied before the tiles are deleted, so it never holds a dangling pointer.
    m_tiles.clear();
    qDeleteAll(tiles);
    // Lets the next complete layout emit settled() again.
    m_settled = false;
}

QRectF MapTileGrid::tileRect(const QTransform &matrix, int level, int row, int column) const
{
    // With tiles of 256 pixels, a side at level 2 is 64 world units, and column 3 starts at 192.
    const double side = m_source->tileSize().width() / std::exp2(level);
    const QRectF rect = matrix.mapRect(QRectF(column * side, row * side, side, side));
    // Under rotation or shear, mapRect() returns a bounding box whose edges are not the tile's, so
    // it is not rounded.
    if (matrix.isRotating())
        return rect;
    // Edges on whole pixels: neighbours meet without a seam of blended edge pixels.
    return QRectF(QPointF(std::round(rect.left()), std::round(rect.top())),
                  QPointF(std::round(rect.right()), std::round(rect.bottom())));
}

void MapTileGrid::place(const QTransform &matrix)
{
    m_matrix = matrix;
    if (!m_source)
        return;
    for (MapTile *tile : std::as_const(m_tiles)) {
        const QRectF rect = tileRect(matrix, tile->level(), tile->row(), tile->column());
        tile->setPosition(rect.topLeft());
        tile->setSize(rect.size());
    }
}

QList<MapTile *> MapTileGrid::tilesOf(int level) const
{
    QList<MapTile *> list;
    for (MapTile *tile : std::as_const(m_tiles)) {
        if (tile->level() == level)
            list.append(tile);
    }
    std::sort(list.begin(), list.end(), [](const MapTile *x, const MapTile *y) {
        return x->row() != y->row() ? x->row() < y->row() : x->column() < y->column();
    });
    return list;
}

MapTile *MapTileGrid::ensureTile(int level, int row, int column, const QTransform &matrix)
{
    // A new key starts as null. The reference points into the hash, so nothing may be inserted
    // there until this method returns.
    MapTile *&tile = m_tiles[key(level, row, column)];
    if (tile)
        return tile;
    tile = new MapTile(level, row, column, this);
    tile->setUrls(m_source->tileUrls(coordinateOf(level, row, column)));
    const QRectF rect = tileRect(matrix, level, row, column);
    tile->setPosition(rect.topLeft());
    tile->setSize(rect.size());
    // A tile left in the Loading state therefore has at least one address; layout(), onLoaded()
    // and onFailed() rely on that when they take the first.
    if (tile->urls().isEmpty()) {
        tile->markEmpty();
    } else {
        const QImage cached = TileCache::shared().find(tile->urls().constFirst());
        if (!cached.isNull())
            tile->show(cached, false);
    }
    return tile;
}

// Asks the cache before it creates anything, since ensureTile() would otherwise add a Loading tile
// at a level that is not being drawn.
MapTile *MapTileGrid::cachedTile(int level, int row, int column, const QTransform &matrix)
{
    if (MapTile *existing = m_tiles.value(key(level, row, column)))
        return existing->state() == MapTile::Shown ? existing : nullptr;
    const QStringList urls = m_source->tileUrls(coordinateOf(level, row, column));
    if (urls.isEmpty() || !TileCache::shared().contains(urls.constFirst()))
        return nullptr;
    return ensureTile(level, row, column, matrix);
}

// Tries the coarser levels first, nearest one first, because a single coarser tile covers all of
// the bare one. A finer tile covers only a quarter, so all four are tried and one hit is enough
// for true. Each tile found goes into `keep`, or layout() would drop it.
bool MapTileGrid::standIn(const MapTile *bare, const QTransform &matrix, QSet<QString> *keep)
{
    // Rounded inwards to whole levels: limits of 1.5 and 5.5 allow 2 to 5.
    const int minimum = int(std::ceil(m_source->minimumZoom()));
    const int maximum = int(std::floor(m_source->maximumZoom()));
    for (int level = bare->level() - 1; level >= minimum; --level) {
        const int shift = bare->level() - level;
        // Each level up halves the indices: for row 10, column 13 at level 5, the tile at level 3
        // is row 2, column 3.
        const int row = bare->row() >> shift;
        const int column = bare->column() >> shift;
        if (MapTile *tile = cachedTile(level, row, column, matrix)) {
            tile->setZ(-1);
            keep->insert(key(level, row, column));
            return true;
        }
    }
    bool found = false;
    const int finer = bare->level() + 1;
    if (finer > maximum)
        return false;
    // Row 3 splits into rows 6 and 7 of the next level, and columns split likewise.
    for (int row = bare->row() * 2; row < bare->row() * 2 + 2; ++row) {
        for (int column = bare->column() * 2; column < bare->column() * 2 + 2; ++column) {
            if (MapTile *tile = cachedTile(finer, row, column, matrix)) {
                tile->setZ(-1);
                keep->insert(key(finer, row, column));
                found = true;
            }
        }
    }
    return found;
}

void MapTileGrid::layout(const QTransform &matrix, const QSizeF &viewSize, int level)
{
    // Stored even when nothing can be laid out yet, since onLoaded() and onFailed() repeat the
    // layout from these.
    m_matrix = matrix;
    m_viewSize = viewSize;
    m_level = level;
    if (!m_source || viewSize.isEmpty())
        return;
    const double tiles = std::exp2(level);
    const double side = m_source->tileSize().width() / tiles;
    const QRectF bounds = m_source->panBounds();
    const QRectF world = matrix.inverted().mapRect(QRectF(QPointF(0, 0), viewSize));
    // The range is what the view shows, cut to the pan bounds, which count in tiles of level 0.
    // The end is rounded up and reduced by one, so a tile that only touches the edge is left out:
    // with a side of 64, world 70 to 192 gives columns 1 to 2. If the two do not overlap, last is
    // below first and the loops do not run.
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
    QList<MapTile *> bare;
    QSet<QString> keep;
    const QPointF centre(viewSize.width() / 2, viewSize.height() / 2);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            MapTile *tile = ensureTile(level, row, column, matrix);
            keep.insert(key(level, row, column));
            tile->setZ(0);
            if (tile->state() == MapTile::Loading) {
                const QPointF middle = tileRect(matrix, level, row, column).center() - centre;
                wanted.append({tile, std::hypot(middle.x(), middle.y())});
            } else if (tile->state() != MapTile::Shown) {
                bare.append(tile);
            }
        }
    }
    // Comes before the sweep below, which deletes the tiles not in `keep`.
    for (const MapTile *tile : std::as_const(bare))
        standIn(tile, matrix, &keep);

    // The level shown before stays under the drawn level until it is complete.
    const bool complete = wanted.isEmpty();
    // A copy of the keys, because the loop removes entries from the hash.
    const QList<QString> keys = m_tiles.keys();
    for (const QString &name : keys) {
        if (keep.contains(name))
            continue;
        MapTile *tile = m_tiles.value(name);
        // Only shown tiles of other levels are worth keeping until then. Tiles of the drawn level
        // that left the view go at once.
        if (tile->level() != level && !complete && tile->state() == MapTile::Shown) {
            tile->setZ(-1);
            continue;
        }
        m_tiles.remove(name);
        delete tile;
    }

    // Stable, so tiles equally far from the centre keep their order by row and column.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted &x, const Wanted &y) { return x.distance < y.distance; });
    QStringList urls;
    for (const Wanted &entry : std::as_const(wanted)) {
        // Tiles that share an address are requested once.
        const QString url = entry.tile->urls().constFirst();
        if (!urls.contains(url))
            urls.append(url);
    }
    m_queue->setWanted(urls);
    // Emitted once each time loading completes, not on every layout; m_settled falls back as soon
    // as a tile is wanted again. A layout with no tile in range counts as complete too.
    if (complete && !m_settled) {
        m_settled = true;
        emit settled();
    } else if (!complete) {
        m_settled = false;
    }
}

// Several tiles may wait for the same address, so all are searched. The new layout then drops the
// level shown before if this was the last picture awaited.
void MapTileGrid::onLoaded(const QString &url, const QImage &image)
{
    for (MapTile *tile : std::as_const(m_tiles)) {
        if (tile->state() == MapTile::Loading && tile->urls().constFirst() == url)
            tile->show(image, true);
    }
    layout(m_matrix, m_viewSize, m_level);
}

void MapTileGrid::onFailed(const QString &url)
{
    for (MapTile *tile : std::as_const(m_tiles)) {
        if (tile->state() == MapTile::Loading && tile->urls().constFirst() == url)
            tile->fail();
    }
    layout(m_matrix, m_viewSize, m_level);
}
