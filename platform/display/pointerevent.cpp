/*
 * Carries what listeners learn about one pointer event; the current item starts as the target and
 * is replaced by the dispatcher before listeners further along run.
 */
#include "pointerevent.h"

PointerEvent::PointerEvent(Kind kind, const QPointF &stagePosition, QQuickItem *target)
    : m_kind(kind)
    , m_stagePosition(stagePosition)
    , m_target(target)
    , m_currentItem(target)
{ }

QPointF PointerEvent::localPosition() const
{
    // Without a current item, or once it has been deleted, the stage position is returned
    // unconverted.
    if (!m_currentItem)
        return m_stagePosition;
    return m_currentItem->mapFromScene(m_stagePosition);
}

void PointerEvent::setPinch(Phase phase, qreal scale)
{
    m_phase = phase;
    m_scale = scale;
}
