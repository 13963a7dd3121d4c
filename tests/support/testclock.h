#pragma once

#include <QAnimationDriver>

class QAbstractAnimation;

// The tests' animation driver: time moves only when a test steps it, so every animation, timer and
// delayed call of the tween facility runs exactly. Install it before any QQuickWindow exists.
class TestClock : public QAnimationDriver
{
public:
    static constexpr int FrameMs = 16;

    static TestClock *instance();
    static void install();

    qint64 elapsed() const override { return m_elapsed; }

    // Moves every running animation forward by exactly `ms`, in frames of at most FrameMs, processing
    // events after each frame. Animations started before the call are moved from its first frame on.
    void step(int ms);
    // One frame of FrameMs.
    void frame() { step(FrameMs); }

protected:
    void start() override;

private:
    qint64 m_elapsed = 0;
    // Keeps Qt's animation timer from stopping the driver when no animation runs: a restarted driver
    // would hand the next animation the wall time spent between the stop and the restart.
    QAbstractAnimation *m_keepAlive = nullptr;
};
