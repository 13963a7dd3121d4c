#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

// One pointer event of the display list, handed to every listener along its way: first the target
// (the topmost item with content under the pointer), then each ancestor up to the overlay root,
// then the window's own listeners (those registered on the Stage).
class PointerEvent
{
public:
    enum Kind { Press, Release, Move, Over, Out, Wheel, DoubleClick, Pinch };
    enum Phase { NoPhase, Begin, Update, End };

    PointerEvent(Kind kind, const QPointF &stagePosition, QQuickItem *target);

    Kind kind() const { return m_kind; }
    // Position in the window (stage) and in the coordinates of the item whose listener runs.
    QPointF stagePosition() const { return m_stagePosition; }
    QPointF localPosition() const;
    QQuickItem *target() const { return m_target; }
    QQuickItem *currentItem() const { return m_currentItem; }

    // Wheel: lines turned, 3 per notch of a common mouse wheel; positive away from the user.
    qreal wheelDelta() const { return m_wheelDelta; }
    // Pinch: the change of scale since the previous pinch event of the gesture (1 at Begin and End).
    qreal scale() const { return m_scale; }
    Phase phase() const { return m_phase; }

    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
    bool isButtonDown() const { return m_buttonDown; }
    bool isTouch() const { return m_touch; }

    // Whether the 3D scene took the press (only for a press that hit no 2D item).
    bool isSceneHandled() const { return m_sceneHandled; }
    void setSceneHandled(bool handled) { m_sceneHandled = handled; }

    // Later items on the way (ancestors, window listeners) do not see this event.
    void stopPropagation() { m_stopped = true; }
    bool isPropagationStopped() const { return m_stopped; }

    void setCurrentItem(QQuickItem *item) { m_currentItem = item; }
    void setWheelDelta(qreal delta) { m_wheelDelta = delta; }
    void setPinch(Phase phase, qreal scale);
    void setModifiers(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }
    void setButtonDown(bool down) { m_buttonDown = down; }
    void setTouch(bool touch) { m_touch = touch; }

private:
    Kind m_kind;
    QPointF m_stagePosition;
    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_currentItem;
    qreal m_wheelDelta = 0;
    qreal m_scale = 1;
    Phase m_phase = NoPhase;
    Qt::KeyboardModifiers m_modifiers;
    bool m_buttonDown = false;
    bool m_touch = false;
    bool m_stopped = false;
    bool m_sceneHandled = false;
};
