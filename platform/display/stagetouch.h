#pragma once

#include <QPointF>

class QTouchEvent;
class Stage;

// Turns the window's touch points into the stage's input: the first finger behaves as the
// pointer (press, move, release), and a second tap close to the first and soon after it is also a
// double-click, as a second click of a mouse is; a second finger starts a pinch, whose updates carry the change
// of the distance between the two fingers. While a pinch lasts the first finger does not move the
// pointer; lifting it ends the pinch and releases the pointer.
class StageTouch
{
public:
    explicit StageTouch(Stage *stage);

    void handle(QTouchEvent *event);
    // The touch sequence was taken away or cancelled: ends what is under way.
    void cancel();

private:
    void press(const QPointF &position, quint64 timestamp, Qt::KeyboardModifiers modifiers);
    void beginPinch();
    void endPinch();
    QPointF centre() const;
    qreal distance() const;

    Stage *m_stage;
    int m_primary = -1;
    int m_secondary = -1;
    QPointF m_primaryPosition;
    QPointF m_secondaryPosition;
    qreal m_lastDistance = 0;
    QPointF m_lastTapPosition;
    quint64 m_lastTapTime = 0;
    bool m_hasLastTap = false;
    bool m_pinching = false;
};
