#pragma once

#include <QPointF>
#include <QWindow>

class QPointingDevice;

// Synthetic input sent through a window's event system, so that it reaches the window's items
// (and the stage above them) exactly as a visitor's input would. Positions are window pixels.
namespace PointerInput {

void press(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void release(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A move with the button as it is: a drag while pressed, a hover otherwise.
void move(QWindow *window, const QPointF &position);
void click(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void doubleClick(QWindow *window, const QPointF &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press at `from`, `steps` moves to `to`, release there.
void drag(QWindow *window, const QPointF &from, const QPointF &to, int steps = 4);
// Wheel turned by `notches` (positive away from the user), 120 eighths of a degree each.
void wheel(QWindow *window, const QPointF &position, qreal notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The touch screen that the touch functions use. Qt Quick holds touch moves back until its next
// frame and merges those that arrive before it (unless QML_NO_TOUCH_COMPRESSION is set when the
// suite starts); a held move is always handed over before the next press or release.
QPointingDevice *touchScreen();
void touchPress(QWindow *window, int id, const QPointF &position);
void touchMove(QWindow *window, int id, const QPointF &position);
void touchRelease(QWindow *window, int id, const QPointF &position);
// Two fingers at once (a pinch): both pressed, both moved, both released.
void touchPress(QWindow *window, const QPointF &first, const QPointF &second);
void touchMove(QWindow *window, const QPointF &first, const QPointF &second);
void touchRelease(QWindow *window, const QPointF &first, const QPointF &second);

} // namespace PointerInput
