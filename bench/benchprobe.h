#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <chrono>

class BenchReport;
class QQuickWindow;

// What the benchmark reads from its own process: a record of the window's swapped frames (taken on
// the thread that draws them), the process's CPU time and its resident memory.
class BenchProbe : public QObject
{
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    explicit BenchProbe(QQuickWindow *window, QObject *parent = nullptr);

    qint64 frameCount() const;
    // Swap times of the frames drawn since `since`.
    QList<Clock::time_point> framesSince(Clock::time_point since) const;
    // The first frame swapped after `since`, waiting up to `timeoutMs` while events run.
    bool waitForFrameAfter(Clock::time_point since, int timeoutMs, Clock::time_point *at);

    // CPU time of the whole process (every thread), in milliseconds.
    static double cpuMs();
    static double residentMb();
    // Milliseconds between two instants.
    static double ms(Clock::time_point from, Clock::time_point to);
    // Runs events for `ms` milliseconds of wall time.
    static void runFor(int ms);
    // Runs events until `done` holds or `timeoutMs` has passed; returns `done()`.
    static bool runUntil(const std::function<bool()> &done, int timeoutMs);

private:
    mutable QMutex m_mutex;
    QList<Clock::time_point> m_frames;
};

// Frame intervals and the process's cost over a span of time.
struct FrameSpan
{
    int frames = 0;
    double seconds = 0;
    double cpuMs = 0;
    double medianMs = 0;
    double p99Ms = 0;
    int over25Ms = 0;

    double fps() const { return seconds > 0 ? frames / seconds : 0; }
    double cpuPercent() const { return seconds > 0 ? cpuMs / (seconds * 10) : 0; }
    double cpuPerFrameMs() const { return frames > 0 ? cpuMs / frames : 0; }

    // The frames swapped within (from, to].
    static FrameSpan of(const QList<BenchProbe::Clock::time_point> &frames, BenchProbe::Clock::time_point from,
                        BenchProbe::Clock::time_point to, double cpuMs);
    // Frames given by their intervals alone (one frame each), over the sum of the intervals.
    static FrameSpan ofIntervals(QList<double> intervals, double cpuMs);
};

// Puts the delay from `spawned` to the window's first frame as "start.firstFrame", then waits for
// `loaded`; false when it does not come within a minute.
bool awaitStart(BenchProbe *probe, BenchReport &report, BenchProbe::Clock::time_point spawned,
                const std::function<bool()> &loaded);

// Puts the span's pace and cost under `prefix` (".fps", ".median", ".p99", ".over25", ".cpuPerFrame", ".cpu").
void putSpan(BenchReport &report, const QString &prefix, const FrameSpan &span);

// Measures the frames and CPU of the window while events run for `ms` milliseconds.
FrameSpan measureFor(BenchProbe *probe, int ms);
