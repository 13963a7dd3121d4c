/*
 * Tracks up to two fingers by their ids and calls the stage's pointer and pinch methods for them.
 * handle() goes through an event in three steps: it takes in presses and new positions, sends at
 * most one pinch update or pointer move, then deals with lifted fingers. An id of -1 marks a free
 * place; further fingers are ignored while both are taken.
 */
#include "stagetouch.h"

#include "stage.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QTouchEvent>

StageTouch::StageTouch(Stage *stage)
    : m_stage(stage)
{ }

void StageTouch::handle(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        cancel();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Movement is only noted in the loop, so two fingers moving in one event give one pinch update
    // computed from both new positions.
    bool primaryMoved = false;
    bool secondaryMoved = false;
    for (const QEventPoint &point : event->points()) {
        const int id = point.id();
        const QPointF position = point.scenePosition();
        if (point.state() == QEventPoint::Pressed) {
            if (m_primary < 0) {
                m_primary = id;
                m_primaryPosition = position;
                press(position, event->timestamp(), modifiers);
            } else if (m_secondary < 0 && id != m_primary) {
                m_secondary = id;
                m_secondaryPosition = position;
                beginPinch();
            }
        } else if (point.state() == QEventPoint::Updated) {
            if (id == m_primary && position != m_primaryPosition) {
                m_primaryPosition = position;
                primaryMoved = true;
            } else if (id == m_secondary && position != m_secondaryPosition) {
                m_secondaryPosition = position;
                secondaryMoved = true;
            }
        }
    }

    if (m_pinching && (primaryMoved || secondaryMoved)) {
        const qreal d = distance();
        // Each scale is relative to the update before: distances of 100, 150 and 120 give 1.5 and
        // then 0.8, together 1.2. When the fingers meet at distance 0 the scale is 1 and the last
        // distance is kept, which avoids a division by zero next time.
        const qreal scale = m_lastDistance > 0 && d > 0 ? d / m_lastDistance : 1.0;
        if (d > 0)
            m_lastDistance = d;
        m_stage->pinch(PointerEvent::Update, scale, centre());
    } else if (primaryMoved) {
        m_stage->pointerMove(m_primaryPosition, modifiers, true);
    }

    for (const QEventPoint &point : event->points()) {
        if (point.state() != QEventPoint::Released)
            continue;
        if (point.id() == m_secondary) {
            endPinch();
            m_secondary = -1;
        } else if (point.id() == m_primary) {
            // The pinch ends before the pointer is released. The second finger is forgotten as
            // well, so if it stays down its moves do nothing until it is lifted and pressed again.
            endPinch();
            m_secondary = -1;
            m_primary = -1;
            m_stage->pointerRelease(point.scenePosition(), modifiers, true);
        }
    }
    event->accept();
}

void StageTouch::cancel()
{
    endPinch();
    m_secondary = -1;
    // Does nothing when no finger is tracked, so a cancel after a normal release sends no second
    // one. The release uses the last known position.
    if (m_primary >= 0) {
        m_primary = -1;
        m_stage->pointerRelease(m_primaryPosition, Qt::NoModifier, true);
    }
}

void StageTouch::press(const QPointF &position, quint64 timestamp, Qt::KeyboardModifiers modifiers)
{
    m_stage->pointerPress(position, modifiers, true);
    const QStyleHints *hints = QGuiApplication::styleHints();
    // The press has already gone out, so a double tap gives Press, Release, Press, DoubleClick,
    // Release.
    const bool second = m_hasLastTap && timestamp - m_lastTapTime < quint64(hints->mouseDoubleClickInterval())
        && QLineF(position, m_lastTapPosition).length() <= hints->mouseDoubleClickDistance();
    if (second) {
        // Forgetting the tap makes a third quick tap count as a first one again.
        m_hasLastTap = false;
        m_stage->pointerDoubleClick(position, modifiers, true);
        return;
    }
    m_hasLastTap = true;
    m_lastTapTime = timestamp;
    m_lastTapPosition = position;
}

void StageTouch::beginPinch()
{
    m_pinching = true;
    // The tap that began this pinch must not pair with a later tap as a double-click.
    m_hasLastTap = false;
    m_lastDistance = distance();
    m_stage->pinch(PointerEvent::Begin, 1.0, centre());
}

void StageTouch::endPinch()
{
    // Lifting either finger and cancelling all come here, so the flag ensures a single End for
    // each Begin.
    if (!m_pinching)
        return;
    m_pinching = false;
    m_stage->pinch(PointerEvent::End, 1.0, centre());
}

QPointF StageTouch::centre() const
{
    return (m_primaryPosition + m_secondaryPosition) / 2;
}

qreal StageTouch::distance() const
{
    return QLineF(m_primaryPosition, m_secondaryPosition).length();
}
