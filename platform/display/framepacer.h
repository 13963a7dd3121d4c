#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>

class QQuickWindow;

// Holds a window to at most 60 frames a second, whatever the display: after each frame's swap, on the
// thread that drew it, it waits for the next frame's slot on a steady 60 Hz schedule. Where the swap
// already waits for a 60 Hz vertical blank it waits no further; on a faster display or without any
// vertical blank (a virtual display) it is what keeps the frame rate, and with it every per-frame
// step, at one speed. A frame that comes after a still spell starts a new schedule at once.
class FramePacer : public QObject
{
    Q_OBJECT

public:
    static constexpr int FramesPerSecond = 60;

    // The window's pacer, made on first call; it goes with the window.
    static FramePacer *attach(QQuickWindow *window);
    static FramePacer *of(const QQuickWindow *window);

    using Clock = std::chrono::steady_clock;
    // How long to wait after a swap that ended at `now`, and the schedule moved on. Any thread.
    Clock::duration waitAfterSwap(Clock::time_point now);

private:
    explicit FramePacer(QQuickWindow *window);

    // Read and written only by the thread that draws the window's frames.
    Clock::time_point m_nextSlot;
    bool m_scheduled = false;
};
