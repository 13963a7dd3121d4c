/*
 * Turns a press, its moves and the release into a pan of the view's matrix. onPress() puts the
 * move and release listeners on the stage, and onRelease() takes them off again. Each move shifts
 * the matrix by the step since the position in m_last, and startPan() and endPan() are called only
 * for a press that moved the view.
 */
#include "mapdragger.h"

#include "displayevents.h"
#include "mapview.h"
#include "stage.h"

MapDragger::MapDragger(MapView *view)
    : QObject(view)
    , m_view(view)
{
    DisplayEvents::addListener(view, PointerEvent::Press, this, &MapDragger::onPress);
}

void MapDragger::onPress(PointerEvent &event)
{
    if (!m_view->isDraggable() || m_view->isDragSuspended())
        return;
    Stage *stage = Stage::instance();
    if (!stage)
        return;
    m_pressed = true;
    m_dragging = false;
    m_last = m_view->mapFromScene(event.stagePosition());
    DisplayEvents::addListener(stage, PointerEvent::Move, this, &MapDragger::onMove);
    DisplayEvents::addListener(stage, PointerEvent::Release, this, &MapDragger::onRelease);
}

void MapDragger::onMove(PointerEvent &event)
{
    if (!m_pressed)
        return;
    const QPointF position = m_view->mapFromScene(event.stagePosition());
    const QPointF delta = position - m_last;
    // Updated before the suspension test, so the view does not jump by the distance covered
    // meanwhile when the drag takes hold again.
    m_last = position;
    // An animated pan has the view meanwhile; the pointer is followed, the view is not moved.
    if (m_view->isDragSuspended())
        return;
    if (!m_dragging) {
        m_dragging = true;
        m_view->startPan(true);
    }
    // Multiplied on the right, the step counts in view pixels at whatever zoom.
    m_view->setMatrix(m_view->matrix() * QTransform::fromTranslate(delta.x(), delta.y()));
}

void MapDragger::onRelease(PointerEvent &)
{
    m_pressed = false;
    if (Stage *stage = Stage::instance()) {
        DisplayEvents::removeListener(stage, PointerEvent::Move, this, &MapDragger::onMove);
        DisplayEvents::removeListener(stage, PointerEvent::Release, this, &MapDragger::onRelease);
    }
    if (m_dragging) {
        m_dragging = false;
        m_view->endPan();
    }
}
