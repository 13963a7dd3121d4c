/*
 * Turns positions in a window into mouse, wheel and touch events for that window. Mouse and touch
 * input goes through Qt Test after rounding to whole pixels, while the wheel event is built by
 * hand and keeps its fractional position. Gestures are made of single steps: a drag is a press, a
 * row of moves and a release, and touch calls share one device so that a finger's press, moves and
 * release belong together.
 */
#include "pointerinput.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

namespace PointerInput {

namespace {
QPoint pixel(const QPointF &position)
{
    // Rounds to the nearest pixel rather than cutting off: (10.6, 4.2) becomes (11, 4).
    return position.toPoint();
}
} // namespace

void press(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(window, Qt::LeftButton, modifiers, pixel(position));
}

void release(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(window, Qt::LeftButton, modifiers, pixel(position));
}

void move(QWindow *window, const QPointF &position)
{
    QTest::mouseMove(window, pixel(position));
}

void click(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(window, Qt::LeftButton, modifiers, pixel(position));
}

void doubleClick(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseDClick(window, Qt::LeftButton, modifiers, pixel(position));
}

void drag(QWindow *window, const QPointF &from, const QPointF &to, int steps)
{
    press(window, from);
    // From x = 0 to x = 100 in 4 steps the moves land on 25, 50, 75 and 100, so the last one is
    // already at the release point. With 0 steps there is no move at all.
    for (int i = 1; i <= steps; ++i)
        move(window, from + (to - from) * (qreal(i) / steps));
    release(window, to);
}

void wheel(QWindow *window, const QPointF &position, qreal notches, Qt::KeyboardModifiers modifiers)
{
    // Half a notch becomes an angle of 60, and a negative count turns the wheel the other way.
    const QPoint angle(0, qRound(notches * 120));
    QWheelEvent event(position, window->mapToGlobal(position), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

QPointingDevice *touchScreen()
{
    // Created on the first call and kept for the whole run.
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

void touchPress(QWindow *window, int id, const QPointF &position)
{
    QTest::touchEvent(window, touchScreen()).press(id, pixel(position), window);
}

void touchMove(QWindow *window, int id, const QPointF &position)
{
    QTest::touchEvent(window, touchScreen()).move(id, pixel(position), window);
}

void touchRelease(QWindow *window, int id, const QPointF &position)
{
    QTest::touchEvent(window, touchScreen()).release(id, pixel(position), window);
}

void touchPress(QWindow *window, const QPointF &first, const QPointF &second)
{
    // Both points are chained on one sequence, which is sent when the temporary dies at the end of
    // the statement, so the fingers arrive in a single event. The ids 0 and 1 must stay the same
    // in the move and the release.
    QTest::touchEvent(window, touchScreen()).press(0, pixel(first), window).press(1, pixel(second), window);
}

void touchMove(QWindow *window, const QPointF &first, const QPointF &second)
{
    QTest::touchEvent(window, touchScreen()).move(0, pixel(first), window).move(1, pixel(second), window);
}

void touchRelease(QWindow *window, const QPointF &first, const QPointF &second)
{
    QTest::touchEvent(window, touchScreen()).release(0, pixel(first), window).release(1, pixel(second), window);
}

} // namespace PointerInput
