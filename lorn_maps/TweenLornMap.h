#pragma once

#include "mapview.h"
#include "tweenhandle.h"

#include <QPointF>
#include <optional>

// The station map's view: every programmatic pan and zoom is animated and ends on a whole zoom
// level; the wheel zooms at once and then settles on a whole level; a pinch zooms freely.
// Durations are in seconds; a duration below 0 means the default.
class TweenLornMap : public MapView
{
    Q_OBJECT
    // Drives the eased pans: 0 to 1 over the pan's duration.
    Q_PROPERTY(qreal panProgress READ panProgress WRITE setPanProgress)
    Q_PROPERTY(qreal zoomProgress READ zoomProgress WRITE setZoomProgress)

public:
    // t: time elapsed, b: start value, c: total change, d: duration.
    using EaseFunction = double (*)(double t, double b, double c, double d);
    static double quadraticEaseOut(double t, double b, double c, double d);

    explicit TweenLornMap(qreal width = 320, qreal height = 240, bool draggable = true,
                          std::shared_ptr<TileSource> source = {}, QQuickItem *parent = nullptr);
    TweenLornMap(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source,
                 const MapLocation &centre, double zoom, QQuickItem *parent = nullptr);
    TweenLornMap(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source,
                 const MapLocation &corner, const MapLocation &oppositeCorner, QQuickItem *parent = nullptr);
    ~TweenLornMap() override;

    double panDuration = 0.5;
    double zoomDuration = 0.2;
    double panAndZoomDuration = 0.3;
    EaseFunction panEase = &quadraticEaseOut;
    EaseFunction zoomEase = &quadraticEaseOut;
    bool mouseWheelingIn = false;
    bool mouseWheelingOut = false;
    bool enforceToRestore = false;

    void panBy(double px, double py);
    void tweenToMatrix(const QTransform &m, double duration = -1);
    void panAndZoomBy(double sc, const MapLocation &location, std::optional<QPointF> targetPoint = std::nullopt,
                      double duration = -1);
    void zoomByAbout(double delta, std::optional<QPointF> targetPoint = std::nullopt, double duration = -1);
    void tweenExtent(const MapLocation &corner, const MapLocation &oppositeCorner, double duration = -1);
    void panTo(const MapLocation &location, bool forceAnimate = false);
    void tweenTo(const MapLocation &location, double duration, EaseFunction ease = nullptr);
    void zoomBy(int dir) override;

    void onMouseWheel(PointerEvent &event);
    void doneMouseWheeling();
    void pinchZoom(PointerEvent &event);
    void onDoubleClick(PointerEvent &event) override;

    // A matrix animation runs (its end restores bounds enforcement).
    bool isMatrixAnimating() const { return m_matrixTween.isActive(); }

    qreal panProgress() const { return m_panProgress; }
    void setPanProgress(qreal progress);
    qreal zoomProgress() const { return m_zoomProgress; }
    void setZoomProgress(qreal progress);

private:
    void panAndZoomComplete();
    // Animates tx and ty by an offset, raising the pan flag for the animation's length.
    void animatePan(QPointF offset, double duration, EaseFunction ease);
    // The final zoom delta: clamped into the zoom range, then snapped to a whole level.
    double snappedDelta(double delta) const;

    TweenHandle m_matrixTween;
    TweenHandle m_panTween;
    TweenHandle m_zoomTween;
    TweenHandle m_wheelSettle;
    double m_panProgress = 0;
    QPointF m_panStart;
    QPointF m_panOffset;
    EaseFunction m_panEaseRunning = nullptr;
    double m_zoomProgress = 0;
    double m_zoomFrom = 0;
    double m_zoomTo = 0;
};
