#pragma once

#include <QHash>
#include <QPointF>

class QTouchEvent;
class Stage;

// Turns the window's touch points into the stage's input: the first finger behaves as the
// pointer (press, move, release), and a second tap close to the first and soon after it is also a
// double-click, as a second click of a mouse is. A second finger makes the whole touch a pinch
// until every finger has lifted: two fingers deliver pinch updates that carry the change of the
// distance between them, and no finger moves the pointer any more; the pointer is released when
// the last finger lifts, where the first finger last was.
class StageTouch
{
public:
    explicit StageTouch(Stage *stage);

    void handle(QTouchEvent *event);
    // The touch sequence was taken away or cancelled: ends what is under way.
    void cancel();
    // Some finger is on the screen.
    bool isActive() const { return !m_fingers.isEmpty(); }

private:
    void press(const QPointF &position, quint64 timestamp, Qt::KeyboardModifiers modifiers);
    void beginPinch(int first, int second);
    void endPinch();
    void releasePointer(Qt::KeyboardModifiers modifiers);
    QPointF centre() const;
    qreal distance() const;

    Stage *m_stage;
    // Every finger down, by touch point id, at its last position.
    QHash<int, QPointF> m_fingers;
    // The finger that drives the pointer; -1 once it has lifted.
    int m_pointerFinger = -1;
    QPointF m_pointerPosition;
    bool m_pointerDown = false;
    // A second finger came down: no finger moves the pointer until every one has lifted.
    bool m_gesture = false;
    int m_pinchFirst = -1;
    int m_pinchSecond = -1;
    qreal m_lastDistance = 0;
    QPointF m_lastTapPosition;
    quint64 m_lastTapTime = 0;
    bool m_hasLastTap = false;
};
