/*
 * Turns a touch event into calls on the stage in three passes. Presses and movements first update
 * the table of fingers, then at most one pinch step or pointer move goes out for the whole event,
 * and lifted fingers are taken out last. The pinch geometry is read from that table by finger id,
 * so a pinch has to end while its two fingers are still in it.
 */
#include "stagetouch.h"

#include "stage.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QTouchEvent>
#include <algorithm>

StageTouch::StageTouch(Stage *stage)
    : m_stage(stage)
{ }

void StageTouch::handle(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        cancel();
        return;
    }
    // A new sequence begins with no finger down: whatever an unfinished one left is stale.
    if (event->type() == QEvent::TouchBegin && isActive())
        cancel();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    bool pointerMoved = false;
    bool pinchMoved = false;
    for (const QEventPoint &point : event->points()) {
        const int id = point.id();
        const QPointF position = point.scenePosition();
        if (point.state() == QEventPoint::Pressed) {
            if (m_fingers.contains(id))
                continue;
            m_fingers.insert(id, position);
            if (m_fingers.size() == 1 && !m_gesture) {
                m_pointerFinger = id;
                m_pointerPosition = position;
                press(position, event->timestamp(), modifiers);
            } else {
                // This stays set when the touch drops back to one finger, so the remaining finger
                // cannot start dragging. Forgetting the last tap keeps a pinch from counting
                // towards a double-click.
                m_gesture = true;
                m_hasLastTap = false;
            }
        } else if (point.state() == QEventPoint::Updated) {
            const auto finger = m_fingers.find(id);
            if (finger == m_fingers.end() || *finger == position)
                continue;
            *finger = position;
            if (id == m_pointerFinger)
                m_pointerPosition = position;
            pointerMoved = pointerMoved || id == m_pointerFinger;
            pinchMoved = pinchMoved || id == m_pinchFirst || id == m_pinchSecond;
        }
    }

    // Also true after a pinch finger lifts while two others stay down: the next event starts a new
    // pinch with them.
    if (m_gesture && m_pinchFirst < 0 && m_fingers.size() >= 2) {
        // The pointer's finger, when still down, is one end of the pinch.
        QList<int> ids = m_fingers.keys();
        // Hash keys come in no fixed order; sorting makes the choice repeatable. With fingers 3, 5
        // and 7 down and 5 the pointer's, the pinch takes 5 and 3.
        std::sort(ids.begin(), ids.end());
        const int first = m_fingers.contains(m_pointerFinger) ? m_pointerFinger : ids.first();
        ids.removeOne(first);
        beginPinch(first, ids.first());
    } else if (m_pinchFirst >= 0 && pinchMoved) {
        const qreal d = distance();
        // The scale is relative to the previous update, not to the start: distances 100, 150, 120
        // give 1.5, then 0.8. A zero distance reports 1.0 and keeps the old base, so nothing
        // divides by zero.
        const qreal scale = m_lastDistance > 0 && d > 0 ? d / m_lastDistance : 1.0;
        if (d > 0)
            m_lastDistance = d;
        m_stage->pinch(PointerEvent::Update, scale, centre());
    } else if (pointerMoved && !m_gesture) {
        m_stage->pointerMove(m_pointerPosition, modifiers, true);
    }

    for (const QEventPoint &point : event->points()) {
        if (point.state() != QEventPoint::Released || !m_fingers.contains(point.id()))
            continue;
        const int id = point.id();
        // Stored before the pinch ends, so its final centre uses the place where the finger
        // lifted.
        m_fingers[id] = point.scenePosition();
        if (id == m_pinchFirst || id == m_pinchSecond)
            endPinch();
        m_fingers.remove(id);
        if (id == m_pointerFinger) {
            m_pointerPosition = point.scenePosition();
            m_pointerFinger = -1;
        }
        if (!m_gesture || m_fingers.isEmpty()) {
            m_gesture = false;
            releasePointer(modifiers);
        }
    }
    // The sequence is over, whichever points it reported.
    if (event->type() == QEvent::TouchEnd && isActive())
        cancel();
    event->accept();
}

void StageTouch::cancel()
{
    // Must precede the clearing, since the final centre is computed from the fingers' positions.
    endPinch();
    m_fingers.clear();
    m_gesture = false;
    m_pointerFinger = -1;
    releasePointer(Qt::NoModifier);
}

void StageTouch::press(const QPointF &position, quint64 timestamp, Qt::KeyboardModifiers modifiers)
{
    m_pointerDown = true;
    m_stage->pointerPress(position, modifiers, true);
    const QStyleHints *hints = QGuiApplication::styleHints();
    // Time runs from press to press. A double-click follows its own press and clears the tap, so a
    // third quick tap starts a new pair.
    const bool second = m_hasLastTap && timestamp - m_lastTapTime < quint64(hints->mouseDoubleClickInterval())
        && QLineF(position, m_lastTapPosition).length() <= hints->mouseDoubleClickDistance();
    if (second) {
        m_hasLastTap = false;
        m_stage->pointerDoubleClick(position, modifiers, true);
        return;
    }
    m_hasLastTap = true;
    m_lastTapTime = timestamp;
    m_lastTapPosition = position;
}

void StageTouch::releasePointer(Qt::KeyboardModifiers modifiers)
{
    if (!m_pointerDown)
        return;
    // Cleared before the call, so a cancel arriving during it cannot release twice.
    m_pointerDown = false;
    m_stage->pointerRelease(m_pointerPosition, modifiers, true);
}

void StageTouch::beginPinch(int first, int second)
{
    m_pinchFirst = first;
    m_pinchSecond = second;
    m_lastDistance = distance();
    m_stage->pinch(PointerEvent::Begin, 1.0, centre());
}

void StageTouch::endPinch()
{
    if (m_pinchFirst < 0)
        return;
    // Taken before the ids are reset, as they select the two fingers.
    const QPointF at = centre();
    m_pinchFirst = -1;
    m_pinchSecond = -1;
    m_stage->pinch(PointerEvent::End, 1.0, at);
}

QPointF StageTouch::centre() const
{
    return (m_fingers.value(m_pinchFirst) + m_fingers.value(m_pinchSecond)) / 2;
}

qreal StageTouch::distance() const
{
    return QLineF(m_fingers.value(m_pinchFirst), m_fingers.value(m_pinchSecond)).length();
}
