#pragma once

#include "maplocation.h"
#include "tilecoordinate.h"
#include "tilesource.h"

#include <QList>
#include <QQuickItem>
#include <QTransform>
#include <memory>

class MapMarkerLayer;
class MapTile;
class MapTileGrid;
class PointerEvent;
class TileLoadQueue;

// A tiled map view. Its position is a 2D affine matrix (a, b, c, d, tx, ty) from the pixels of the
// zoom-0 world to view pixels, each entry a property that can be animated; the zoom level is log2 of
// the matrix scale. The tiles of the nearest whole level are drawn, scaled between levels.
// Dragging pans the view; wheel, pinch and double-click are left to the owner, who routes them to
// the handlers it chooses. Markers put on the view keep their origin on their location.
class MapView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal a READ a WRITE setA NOTIFY matrixChanged)
    Q_PROPERTY(qreal b READ b WRITE setB NOTIFY matrixChanged)
    Q_PROPERTY(qreal c READ c WRITE setC NOTIFY matrixChanged)
    Q_PROPERTY(qreal d READ d WRITE setD NOTIFY matrixChanged)
    Q_PROPERTY(qreal tx READ tx WRITE setTx NOTIFY matrixChanged)
    Q_PROPERTY(qreal ty READ ty WRITE setTy NOTIFY matrixChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY matrixChanged)
    Q_PROPERTY(bool draggable READ isDraggable WRITE setDraggable NOTIFY draggableChanged)
    Q_PROPERTY(bool enforceBounds READ enforceBounds WRITE setEnforceBounds NOTIFY enforceBoundsChanged)

public:
    explicit MapView(QQuickItem *parent = nullptr);
    // Starts on the source's whole bounds at its smallest zoom until the owner sets centre and zoom.
    MapView(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source,
            QQuickItem *parent = nullptr);
    ~MapView() override;

    std::shared_ptr<TileSource> tileSource() const { return m_source; }
    // Drops every tile and requests them all anew, also when `source` is the one the view has
    // (after its owner changed it). A source with the same projection text keeps centre and zoom.
    void setTileSource(std::shared_ptr<TileSource> source);

    QTransform matrix() const { return m_matrix; }
    // Kept within the zoom range and the pan bounds while bounds are enforced.
    void setMatrix(const QTransform &matrix);
    qreal a() const { return m_matrix.m11(); }
    qreal b() const { return m_matrix.m12(); }
    qreal c() const { return m_matrix.m21(); }
    qreal d() const { return m_matrix.m22(); }
    qreal tx() const { return m_matrix.dx(); }
    qreal ty() const { return m_matrix.dy(); }
    void setA(qreal value);
    void setB(qreal value);
    void setC(qreal value);
    void setD(qreal value);
    void setTx(qreal value);
    void setTy(qreal value);

    // log2 of the matrix scale; setting it scales about the view centre.
    qreal zoomLevel() const;
    void setZoomLevel(qreal level);
    // The source's zoom range (0 to 0 without a source).
    double minimumZoom() const;
    double maximumZoom() const;
    // The whole level whose tiles are drawn: the nearest to the zoom level, within the zoom range.
    int tileLevel() const;

    QPointF viewCenter() const { return QPointF(width() / 2.0, height() / 2.0); }
    MapLocation center() const;
    void setCenter(const MapLocation &location);
    void setCenterZoom(const MapLocation &location, double zoom);
    // Centre of the two corners at the largest whole zoom at which both fit in the view, within the
    // zoom range; its zoom is that level.
    TileCoordinate extentCoordinate(const MapLocation &corner, const MapLocation &oppositeCorner) const;
    void setExtent(const MapLocation &corner, const MapLocation &oppositeCorner);

    // Between view pixels and places on the map.
    QPointF locationPoint(const MapLocation &location) const;
    MapLocation pointLocation(const QPointF &point) const;
    QPointF coordinatePoint(const TileCoordinate &coordinate) const;
    TileCoordinate pointCoordinate(const QPointF &point) const;

    // The matrix brought into the zoom range (rescaled about the view centre), then shifted into the
    // pan bounds, or centred on them in a direction where the view is larger than they are.
    QTransform legalMatrix(const QTransform &matrix) const;
    // The matrix followed by a scale of `factor` about a view point (the place under it stays).
    static QTransform scaledAbout(const QTransform &matrix, const QPointF &point, double factor);

    bool isDraggable() const { return m_draggable; }
    void setDraggable(bool draggable);
    bool enforceBounds() const { return m_enforceBounds; }
    void setEnforceBounds(bool enforce);

    bool isPanning() const { return m_panning; }
    // A pan that is not a drag runs: dragging waits for its end.
    bool isDragSuspended() const { return m_dragSuspended; }
    bool isZooming() const { return m_zooming; }
    // Raises the panning flag and sends panStarted(); a pan that is not a drag suspends dragging
    // until it ends.
    void startPan(bool byDrag = false);
    void endPan();
    void startZoom();
    void endZoom();

    // One zoom level in or out, through zoomBy().
    void zoomIn() { zoomBy(1); }
    void zoomOut() { zoomBy(-1); }
    // A zoom step of `dir` levels (+1 in, -1 out) about the view centre; here at once.
    virtual void zoomBy(int dir);

    // The handler an owner routes the view's double-click to; here one level in about the point.
    virtual void onDoubleClick(PointerEvent &event);

    // The pointer's last position on the window, in view pixels.
    QPointF pointerPosition() const;

    // The marker overlay: its origin is the view centre; each marker's position in it follows its
    // location. Putting a marker that is already on the view moves it to the new location, once.
    void putMarker(QQuickItem *marker, const MapLocation &location);
    // Takes the marker out of the overlay; its owner keeps it.
    void removeMarker(QQuickItem *marker);
    void removeAllMarkers();
    QList<QQuickItem *> markers() const;
    bool hasMarker(const QQuickItem *marker) const;
    QQuickItem *markerLayer() const;

    // The tiles of the drawn level for the view as it stands (loading, shown, failed or empty).
    QList<MapTile *> tiles() const;
    MapTile *tileAt(int row, int column) const;
    // Every tile of the drawn level is shown, failed or has no picture.
    bool isSettled() const;
    TileLoadQueue *loadQueue() const;

signals:
    void matrixChanged();
    void draggableChanged();
    void enforceBoundsChanged();
    // The pan-start notification.
    void panStarted();
    void panEnded();
    void zoomStarted();
    void zoomEnded();
    // Every tile the view wants has been shown or has failed.
    void tilesSettled();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void init();
    void applyMatrix(const QTransform &matrix);
    void scheduleLayout();
    void flushLayout() const;
    double sourceTileSize() const;
    TileCoordinate worldCoordinate(const MapLocation &location) const;

    std::shared_ptr<TileSource> m_source;
    QTransform m_matrix;
    bool m_draggable = true;
    bool m_enforceBounds = true;
    bool m_panning = false;
    bool m_zooming = false;
    bool m_dragSuspended = false;
    bool m_layoutPending = false;
    QQuickItem *m_background = nullptr;
    MapTileGrid *m_grid = nullptr;
    MapMarkerLayer *m_markerLayer = nullptr;
};
