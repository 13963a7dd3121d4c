#pragma once

#include "tilesource.h"

#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QSet>
#include <QTransform>
#include <memory>

class MapTile;
class TileLoadQueue;

// The tiles of a map view: those of the drawn level that the view shows, laid out by the view's
// matrix and loaded nearest the view centre first. While the drawn level is incomplete, the tiles
// of the level shown before stay under it; where a tile has no picture of its own, a cached tile of
// a coarser level (or of the next finer one) stands in, so the view does not show the bare ground.
class MapTileGrid : public QQuickItem
{
    Q_OBJECT

public:
    explicit MapTileGrid(QQuickItem *parent = nullptr);
    ~MapTileGrid() override;

    // Drops every tile: nothing loaded for the previous source is shown.
    void setSource(std::shared_ptr<TileSource> source);
    void clear();

    // The tiles that cover `viewSize` at `level` for `matrix`; creates, requests and drops tiles.
    void layout(const QTransform &matrix, const QSizeF &viewSize, int level);
    // Moves every tile to the place `matrix` gives it.
    void place(const QTransform &matrix);

    QList<MapTile *> tilesOf(int level) const;
    MapTile *tileAt(int level, int row, int column) const { return m_tiles.value(key(level, row, column)); }
    TileLoadQueue *queue() const { return m_queue; }

signals:
    // Every tile of the drawn level has been shown or has failed.
    void settled();

private:
    static QString key(int level, int row, int column);
    QRectF tileRect(const QTransform &matrix, int level, int row, int column) const;
    MapTile *ensureTile(int level, int row, int column, const QTransform &matrix);
    // A cached tile of another level under a tile without a picture; returns whether one was found.
    bool standIn(const MapTile *bare, const QTransform &matrix, QSet<QString> *keep);
    MapTile *cachedTile(int level, int row, int column, const QTransform &matrix);
    void onLoaded(const QString &url, const QImage &image);
    void onFailed(const QString &url);

    std::shared_ptr<TileSource> m_source;
    TileLoadQueue *m_queue = nullptr;
    QHash<QString, MapTile *> m_tiles;
    QTransform m_matrix;
    QSizeF m_viewSize;
    int m_level = 0;
    bool m_settled = false;
};
