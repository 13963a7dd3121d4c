#include "framepacer.h"

#include <QQuickWindow>
#include <thread>

namespace {

using Clock = FramePacer::Clock;

constexpr Clock::duration Period = std::chrono::nanoseconds(1'000'000'000 / FramePacer::FramesPerSecond);
// A frame this close to its slot came from a vertical blank slightly faster than the schedule: the
// schedule follows it instead of holding it back by a fraction of a frame, which would add up to a
// missed blank.
constexpr Clock::duration Slack = std::chrono::microseconds(500);

} // namespace

FramePacer::FramePacer(QQuickWindow *window)
    : QObject(window)
{
    setObjectName(QStringLiteral("framePacer"));
    // Direct: the wait must hold back the thread that draws, before it starts the next frame.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const Clock::duration wait = waitAfterSwap(Clock::now());
            if (wait > Clock::duration::zero())
                std::this_thread::sleep_for(wait);
        },
        Qt::DirectConnection);
}

FramePacer *FramePacer::attach(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (FramePacer *existing = of(window))
        return existing;
    return new FramePacer(window);
}

FramePacer *FramePacer::of(const QQuickWindow *window)
{
    return window ? window->findChild<FramePacer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

Clock::duration FramePacer::waitAfterSwap(Clock::time_point now)
{
    if (!m_scheduled || now - m_nextSlot >= Period) {
        // The first frame, or one after a spell without frames: no burst to catch up.
        m_scheduled = true;
        m_nextSlot = now + Period;
        return Clock::duration::zero();
    }
    if (now >= m_nextSlot - Slack) {
        // Late by less than a frame (the next one may start at once), or led by a vertical blank.
        m_nextSlot = now >= m_nextSlot ? m_nextSlot + Period : now + Period;
        return Clock::duration::zero();
    }
    const Clock::duration wait = m_nextSlot - now;
    m_nextSlot += Period;
    return wait;
}
