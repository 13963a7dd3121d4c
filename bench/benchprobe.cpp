/*
 * Collects swap times as they happen and turns stretches of them into frame and CPU figures. The
 * usual path is measureFor(): it notes the clock and the CPU time, lets events run, then hands the
 * recorded frames to FrameSpan::of(), whose result putSpan() writes to a report. The list of swap
 * times is shared between the drawing thread and the reader, so each access to it takes the mutex.
 * Waiting is done inside nested event loops, so timers and window events go on being handled
 * meanwhile.
 */
#include "benchprobe.h"

#include "benchreport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <ctime>
#include <unistd.h>

BenchProbe::BenchProbe(QQuickWindow *window, QObject *parent)
    : QObject(parent)
{
    // The direct connection runs the lambda on the thread that emits the signal. A queued one
    // would stamp the frame only when the receiver's event loop got round to it, and delays there
    // would look like slow frames.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const Clock::time_point now = Clock::now();
            QMutexLocker lock(&m_mutex);
            m_frames.append(now);
        },
        Qt::DirectConnection);
}

qint64 BenchProbe::frameCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_frames.size();
}

QList<BenchProbe::Clock::time_point> BenchProbe::framesSince(Clock::time_point since) const
{
    QMutexLocker lock(&m_mutex);
    // The binary search needs ascending times, which appending from a steady clock gives. A frame
    // stamped exactly at `since` is left out.
    const auto first = std::upper_bound(m_frames.cbegin(), m_frames.cend(), since);
    return QList<Clock::time_point>(first, m_frames.cend());
}

bool BenchProbe::waitForFrameAfter(Clock::time_point since, int timeoutMs, Clock::time_point *at)
{
    // The list is read again after the wait; frames are never removed, so what ended the wait is
    // still there.
    const bool found = runUntil([this, since] { return !framesSince(since).isEmpty(); }, timeoutMs);
    if (found && at)
        *at = framesSince(since).first();
    return found;
}

double BenchProbe::cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double BenchProbe::residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100
    // MB. A failed read gives 0.
    return fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double BenchProbe::ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BenchProbe::runFor(int ms)
{
    // A timer, not a polling loop: the process's own idle cost is part of what is measured.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool BenchProbe::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so it gets one test even with a timeout of 0,
    // and a last one after the final wait.
    while (!done()) {
        if (Clock::now() >= end)
            return false;
        runFor(2);
    }
    return true;
}

FrameSpan FrameSpan::of(const QList<BenchProbe::Clock::time_point> &frames, BenchProbe::Clock::time_point from,
                        BenchProbe::Clock::time_point to, double cpuMs)
{
    QList<double> intervals;
    int count = 0;
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i) <= from || frames.at(i) > to)
            continue;
        ++count;
        // An interval counts only when both its frames lie in the span. With from = 0 and to = 50,
        // frames at 10, 26 and 60 ms give two frames but one interval, 16 ms.
        if (i > 0 && frames.at(i - 1) > from)
            intervals.append(BenchProbe::ms(frames.at(i - 1), frames.at(i)));
    }
    FrameSpan span = ofIntervals(intervals, cpuMs);
    // Wall time replaces the sum of the intervals, so the still stretches before, between and
    // after frames lower the rate. One frame in 3 seconds gives 0.33 a second.
    span.frames = count;
    span.seconds = BenchProbe::ms(from, to) / 1000;
    return span;
}

FrameSpan FrameSpan::ofIntervals(QList<double> intervals, double cpuMs)
{
    FrameSpan span;
    span.cpuMs = cpuMs;
    span.frames = int(intervals.size());
    span.seconds = std::accumulate(intervals.cbegin(), intervals.cend(), 0.0) / 1000;
    std::sort(intervals.begin(), intervals.end());
    if (!intervals.isEmpty()) {
        span.medianMs = intervals.at(intervals.size() / 2);
        // The index is cut down to a whole number: 150 intervals give 148, the second longest, and
        // 10 give 9, the longest. The list must be sorted by now.
        span.p99Ms = intervals.at(std::min<qsizetype>(intervals.size() - 1, qsizetype(intervals.size() * 0.99)));
        span.over25Ms = int(std::count_if(intervals.cbegin(), intervals.cend(), [](double d) { return d > 25; }));
    }
    return span;
}

FrameSpan measureFor(BenchProbe *probe, int ms)
{
    const BenchProbe::Clock::time_point from = BenchProbe::Clock::now();
    const double cpu = BenchProbe::cpuMs();
    BenchProbe::runFor(ms);
    const BenchProbe::Clock::time_point to = BenchProbe::Clock::now();
    return FrameSpan::of(probe->framesSince(from), from, to, BenchProbe::cpuMs() - cpu);
}

bool awaitStart(BenchProbe *probe, BenchReport &report, BenchProbe::Clock::time_point spawned,
                const std::function<bool()> &loaded)
{
    BenchProbe::Clock::time_point at;
    // A missing first frame only leaves its key out; the result depends on `loaded` alone.
    if (probe->waitForFrameAfter(spawned, 30000, &at))
        report.put(QStringLiteral("start.firstFrame"), BenchProbe::ms(spawned, at));
    return BenchProbe::runUntil(loaded, 60000);
}

void putSpan(BenchReport &report, const QString &prefix, const FrameSpan &span)
{
    report.put(prefix + QStringLiteral(".fps"), span.fps());
    report.put(prefix + QStringLiteral(".median"), span.medianMs);
    report.put(prefix + QStringLiteral(".p99"), span.p99Ms);
    report.put(prefix + QStringLiteral(".over25"), span.over25Ms);
    report.put(prefix + QStringLiteral(".cpuPerFrame"), span.cpuPerFrameMs());
    // 100 % stands for one core kept busy: 1500 ms of CPU over 3 seconds is 50 %, and several
    // threads can pass 100.
    report.put(prefix + QStringLiteral(".cpu"), span.cpuPercent());
}
