/*
 * Adds animated moves to the map view. A pan, a zoom step or a matrix move opens the view's pan or
 * zoom state, then lets a Tween drive properties of this object, and the completion callback
 * closes that state. Code that cancels an animation has to see to the closing itself, or the view
 * would stay marked as moving and refuse later steps. The wheel instead scales at once and settles
 * on a whole level when a short timer runs out.
 */
#include "TweenLornMap.h"

#include "pointerevent.h"
#include "tween.h"

#include <cmath>

namespace {

// Zoom levels computed from the matrix carry rounding noise; within this of a whole level they count
// as that level, so that a step from 3 reaches 4 and not 5.
constexpr double LevelTolerance = 1e-6;

double cleanLevel(double level)
{
    const double whole = std::round(level);
    return std::abs(level - whole) < LevelTolerance ? whole : level;
}

TweenOptions linear(std::function<void()> onComplete)
{
    TweenOptions options;
    // The tween supplies only an even progress from 0 to 1. The setters apply the easing, so a
    // curve here would ease twice.
    options.ease = QEasingCurve(QEasingCurve::Linear);
    options.onComplete = std::move(onComplete);
    return options;
}

} // namespace

// Takes elapsed time, start value, change and duration. Halfway from 0 to 1 it gives -1 * 0.5 *
// (0.5 - 2) = 0.75: fast at first, slowing to the end. A `d` of 0 would divide by zero.
double TweenLornMap::quadraticEaseOut(double t, double b, double c, double d)
{
    return -c * (t / d) * ((t / d) - 2) + b;
}

TweenLornMap::TweenLornMap(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source,
                           QQuickItem *parent)
    : MapView(width, height, draggable, std::move(source), parent)
{ }

TweenLornMap::TweenLornMap(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source,
                           const MapLocation &centre, double zoom, QQuickItem *parent)
    : MapView(width, height, draggable, std::move(source), parent)
{
    setCenterZoom(centre, zoom);
}

TweenLornMap::TweenLornMap(qreal width, qreal height, bool draggable, std::shared_ptr<TileSource> source,
                           const MapLocation &corner, const MapLocation &oppositeCorner, QQuickItem *parent)
    : MapView(width, height, draggable, std::move(source), parent)
{
    setExtent(corner, oppositeCorner);
}

TweenLornMap::~TweenLornMap()
{
    // Running tweens write to this object and their callbacks capture it, so none may outlive it.
    Tween::killTweensOf(this);
}

void TweenLornMap::panBy(double px, double py)
{
    // Unlike animatePan, which takes over from a running animation, this gives way to it.
    if (isPanning() || isZooming())
        return;
    animatePan(QPointF(px, py), panDuration, panEase);
}

void TweenLornMap::animatePan(QPointF offset, double duration, EaseFunction ease)
{
    // A new animation of the view replaces the one running; a matrix animation cut short still
    // gives back the bounds enforcement it saved.
    if (m_matrixTween.isActive()) {
        m_matrixTween.cancel();
        setEnforceBounds(enforceToRestore);
        // The matrix animation had opened a zoom as well as a pan. The zoom ends here; the pan is
        // carried on by startPan below.
        endZoom();
    }
    if (m_zoomTween.isActive()) {
        m_zoomTween.cancel();
        endZoom();
    }
    startPan();
    // Every frame is computed from this fixed start and offset, so rounding does not build up
    // along the way.
    m_panStart = QPointF(tx(), ty());
    m_panOffset = offset;
    m_panEaseRunning = ease;
    m_panProgress = 0;
    m_panTween = Tween::to(this, duration, {{"panProgress", 1.0}}, linear([this] { endPan(); }));
}

void TweenLornMap::setPanProgress(qreal progress)
{
    m_panProgress = progress;
    const double eased = m_panEaseRunning ? m_panEaseRunning(progress, 0.0, 1.0, 1.0)
                                          : Tween::defaultEase().valueForProgress(progress);
    const QPointF position = m_panStart + m_panOffset * eased;
    QTransform m = matrix();
    // Replaces the translation alone and keeps the current scale. With quadraticEaseOut, a start
    // of 100 and an offset of 40, half progress puts it at 130.
    m.setMatrix(m.m11(), m.m12(), 0, m.m21(), m.m22(), 0, position.x(), position.y(), 1);
    setMatrix(m);
}

void TweenLornMap::tweenToMatrix(const QTransform &m, double duration)
{
    if (duration < 0)
        duration = panAndZoomDuration;
    // The states these two had opened need no closing here, because panAndZoomComplete ends both a
    // pan and a zoom.
    m_panTween.cancel();
    m_zoomTween.cancel();
    startZoom();
    startPan();
    // A matrix animation that replaces a running one keeps the setting saved by the first: the
    // running one has already switched enforcement off.
    if (!isMatrixAnimating())
        enforceToRestore = enforceBounds();
    setEnforceBounds(false);
    // The target goes through legalMatrix up front, since enforcement is off while the frames in
    // between are shown.
    const QTransform target = legalMatrix(m);
    TweenOptions options;
    options.onComplete = [this] { panAndZoomComplete(); };
    m_matrixTween = Tween::to(this, duration,
                              {{"a", target.m11()},
                               {"b", target.m12()},
                               {"c", target.m21()},
                               {"d", target.m22()},
                               {"tx", target.dx()},
                               {"ty", target.dy()}},
                              options);
}

void TweenLornMap::panAndZoomComplete()
{
    setEnforceBounds(enforceToRestore);
    endPan();
    endZoom();
}

// Returns the change that lands on a whole level inside the limits, not `delta` itself. From level
// 3.2 with a delta of 1, 4.2 rounds to 4 and the result is 0.8; at the maximum a positive delta
// gives 0.
double TweenLornMap::snappedDelta(double delta) const
{
    const double level = zoomLevel();
    const double clamped = qBound(minimumZoom(), level + delta, maximumZoom()) - level;
    return std::floor(cleanLevel(level + clamped) + 0.5) - level;
}

void TweenLornMap::zoomByAbout(double delta, std::optional<QPointF> targetPoint, double duration)
{
    const QPointF point = targetPoint.value_or(viewCenter());
    // One level doubles the scale, so a change of 0.8 levels is a factor of about 1.74.
    const double factor = std::exp2(snappedDelta(delta));
    tweenToMatrix(scaledAbout(matrix(), point, factor), duration);
}

void TweenLornMap::panAndZoomBy(double sc, const MapLocation &location, std::optional<QPointF> targetPoint,
                                double duration)
{
    const QPointF target = targetPoint.value_or(viewCenter());
    const QPointF p = locationPoint(location);
    // The base 2 logarithm turns a scale factor into levels: 2 is one level, 0.5 is minus one.
    // `sc` must be greater than 0.
    const double factor = std::exp2(snappedDelta(std::log(sc) / 0.6931471805599453));
    // Applied from left to right: the location's point moves to the origin, the scaling leaves it
    // there, and the last step carries it to the target.
    const QTransform m = matrix() * QTransform::fromTranslate(-p.x(), -p.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(target.x(), target.y());
    tweenToMatrix(m, duration);
}

void TweenLornMap::tweenExtent(const MapLocation &corner, const MapLocation &oppositeCorner, double duration)
{
    const TileCoordinate fit = extentCoordinate(corner, oppositeCorner);
    const QPointF p = coordinatePoint(fit);
    const QPointF centre = viewCenter();
    // Uses the level that extentCoordinate gives as it is, without the rounding of snappedDelta.
    const double factor = std::exp2(fit.zoom - zoomLevel());
    const QTransform m = matrix() * QTransform::fromTranslate(-p.x(), -p.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(centre.x(), centre.y());
    tweenToMatrix(m, duration);
}

void TweenLornMap::panTo(const MapLocation &location, bool forceAnimate)
{
    const QPointF p = locationPoint(location);
    // A location in view, edges included, is reached by sliding; one outside is jumped to, unless
    // the caller forces the animation.
    const bool inside = p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
    if (forceAnimate || inside)
        animatePan(viewCenter() - p, panDuration, panEase);
    else
        setCenter(location);
}

void TweenLornMap::tweenTo(const MapLocation &location, double duration, EaseFunction ease)
{
    animatePan(viewCenter() - locationPoint(location), duration, ease);
}

void TweenLornMap::zoomBy(int dir)
{
    if (isPanning())
        return;
    const double level = cleanLevel(zoomLevel());
    // Between levels the step goes on to the whole level beyond: from 3.4, +1 heads for 5 and -1
    // for 2, while from 3 they give 4 and 2. The limits are applied last.
    const double target = qBound(minimumZoom(), dir < 0 ? std::floor(level + dir) : std::ceil(level + dir),
                                 maximumZoom());
    startZoom();
    // The raw level, not the cleaned one, so that the first frame starts exactly where the view
    // stands.
    m_zoomFrom = zoomLevel();
    m_zoomTo = target;
    m_zoomProgress = 0;
    m_zoomTween = Tween::to(this, zoomDuration, {{"zoomProgress", 1.0}}, linear([this] { endZoom(); }));
}

void TweenLornMap::setZoomProgress(qreal progress)
{
    m_zoomProgress = progress;
    const double change = m_zoomTo - m_zoomFrom;
    setZoomLevel(zoomEase ? zoomEase(progress, m_zoomFrom, change, 1.0)
                          : m_zoomFrom + change * Tween::defaultEase().valueForProgress(progress));
}

void TweenLornMap::onMouseWheel(PointerEvent &event)
{
    if (!isDraggable() || isPanning())
        return;
    // A zoom step cut short here must not leave the view zooming for good.
    const bool stepCut = m_zoomTween.isActive();
    Tween::killTweensOf(this);
    m_wheelSettle.cancel();
    if (stepCut)
        endZoom();

    const double delta = event.wheelDelta();
    const double level = zoomLevel();
    // Stays 0 when the wheel pushes past a limit or reports no movement, and the matrix is then
    // left alone. Otherwise a delta of 3 gives 1.15 and -3 gives 0.85. The bounds of 0.5 and 2
    // hold one event to a single level and keep the factor positive for deltas of -20 and below.
    double factor = 0;
    if (delta < 0 && level > minimumZoom()) {
        mouseWheelingOut = true;
        mouseWheelingIn = false;
        factor = std::max(0.5, 1 + delta / 20);
    } else if (delta > 0 && level < maximumZoom()) {
        mouseWheelingIn = true;
        mouseWheelingOut = false;
        factor = std::min(2.0, 1 + delta / 20);
    }
    if (factor > 0)
        setMatrix(scaledAbout(matrix(), event.localPosition(), factor));
    // Each wheel event cancels the previous timer and starts another, so settling waits until the
    // wheel has come to rest.
    m_wheelSettle = Tween::timer(this, 0.1, [this] { doneMouseWheeling(); });
    update();
}

void TweenLornMap::doneMouseWheeling()
{
    const QPointF p = pointerPosition();
    const double level = cleanLevel(zoomLevel());
    double target = std::floor(level + 0.5);
    // Settles onward in the direction last wheeled: 3.15 goes up to 4 after wheeling in, and 2.85
    // down to 2 after wheeling out. With no direction recorded, the nearest level is taken.
    if (mouseWheelingIn)
        target = std::ceil(level);
    else if (mouseWheelingOut)
        target = std::floor(level);
    zoomByAbout(target - zoomLevel(), p, 0.15);
    mouseWheelingIn = false;
    mouseWheelingOut = false;
}

void TweenLornMap::pinchZoom(PointerEvent &event)
{
    const double factor = event.scale();
    const QPointF p = event.localPosition();
    startZoom();
    startPan();
    // The factor multiplies the current matrix, so event.scale() is used as the change since the
    // previous event. Pan and zoom open and close within each event, which leaves no state to
    // clean up if the gesture breaks off.
    setMatrix(scaledAbout(matrix(), p, factor));
    endPan();
    endZoom();
}

void TweenLornMap::onDoubleClick(PointerEvent &event)
{
    if (!isDraggable())
        return;
    const QPointF p = event.localPosition();
    const QPointF centre = viewCenter();
    const double level = cleanLevel(zoomLevel());
    // Shift is tested first and so wins over Control. Where a zoom step would pass a limit, the
    // clicked point slides to the centre instead: in a view 800 wide, a click at x 600 pans by
    // -200.
    if (event.modifiers() & Qt::ShiftModifier) {
        if (level > minimumZoom())
            zoomByAbout(-1, p);
        else
            panBy(centre.x() - p.x(), centre.y() - p.y());
    } else if (event.modifiers() & Qt::ControlModifier) {
        panAndZoomBy(2, pointLocation(p));
    } else if (level < maximumZoom()) {
        zoomByAbout(1, p);
    } else {
        panBy(centre.x() - p.x(), centre.y() - p.y());
    }
}
