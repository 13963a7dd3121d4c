/*
 * Drives the frame pacer with invented swap times instead of a real display, so results do not
 * depend on the machine and no test sleeps. drawFrames() plays the loop of drawing, swapping and
 * waiting, where each wait the pacer returns shifts the start of the next frame. The pacer
 * remembers earlier swaps, so the tests each use their own window and pass times in rising order.
 */
#include "framepacer.h"
#include "testmain.h"

#include <QQuickWindow>

using namespace std::chrono;

namespace {

using Clock = FramePacer::Clock;

// A display as the pacer meets it: each frame takes `renderUs` to draw, then its swap waits for the
// next vertical blank (every `blankUs`; 0 for none). Returns the end of each swap over `seconds`.
QList<Clock::time_point> drawFrames(FramePacer &pacer, qint64 renderUs, qint64 blankUs, double seconds,
                                    QList<Clock::duration> *waits = nullptr)
{
    const Clock::time_point origin = Clock::time_point() + hours(1);
    const Clock::time_point end = origin + duration_cast<Clock::duration>(duration<double>(seconds));
    QList<Clock::time_point> swaps;
    Clock::time_point start = origin;
    while (start < end) {
        Clock::time_point swap = start + microseconds(renderUs);
        if (blankUs > 0) {
            const qint64 sinceOrigin = duration_cast<microseconds>(swap - origin).count();
            // Rounds up to the next blank: with blanks of 16667, a swap ready at 4000 waits until
            // 16667, while one ready at exactly 16667 is not pushed to the following blank.
            swap = origin + microseconds((sinceOrigin + blankUs - 1) / blankUs * blankUs);
        }
        swaps.append(swap);
        const Clock::duration wait = pacer.waitAfterSwap(swap);
        if (waits)
            waits->append(wait);
        start = swap + wait;
    }
    return swaps;
}

int framesBetween(const QList<Clock::time_point> &swaps, double fromSeconds, double toSeconds)
{
    // Seconds count from the first swap, so the list must not be empty. The range is half open,
    // which puts a frame on a border into one second only.
    const Clock::time_point origin = swaps.first();
    return int(std::count_if(swaps.cbegin(), swaps.cend(), [&](const Clock::time_point &t) {
        const double at = duration<double>(t - origin).count();
        return at >= fromSeconds && at < toSeconds;
    }));
}

} // namespace

class TestFramePacer : public QObject
{
    Q_OBJECT

private slots:
    void framesASecond_data()
    {
        QTest::addColumn<qint64>("renderUs");
        QTest::addColumn<qint64>("blankUs");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::newRow("no blank, quick") << qint64(2000) << qint64(0) << 60 << 60;
        QTest::newRow("no blank, nearly a frame") << qint64(16000) << qint64(0) << 59 << 61;
        QTest::newRow("60 Hz blank") << qint64(4000) << qint64(16667) << 60 << 60;
        QTest::newRow("120 Hz blank") << qint64(4000) << qint64(8333) << 60 << 60;
        // A swap can end only on a blank, and a sixtieth of a second is no multiple of 6944. Gaps
        // of two blanks (13888) and three (20832) have to mix to average 60, hence the tolerance
        // of one frame.
        QTest::newRow("144 Hz blank") << qint64(4000) << qint64(6944) << 59 << 61;
        QTest::newRow("240 Hz blank") << qint64(1000) << qint64(4167) << 59 << 61;
        // A renderer slower than the pace is never held back.
        QTest::newRow("no blank, slow") << qint64(25000) << qint64(0) << 40 << 40;
    }

    void framesASecond()
    {
        QFETCH(qint64, renderUs);
        QFETCH(qint64, blankUs);
        QFETCH(int, least);
        QFETCH(int, most);
        QQuickWindow window;
        FramePacer *pacer = FramePacer::attach(&window);
        const QList<Clock::time_point> swaps = drawFrames(*pacer, renderUs, blankUs, 3);
        // The first second is left out, and the next two are checked separately so that a fast one
        // cannot make up for a slow one.
        for (double second = 1; second < 3; ++second) {
            const int frames = framesBetween(swaps, second, second + 1);
            QVERIFY2(frames >= least && frames <= most, qPrintable(QString::number(frames)));
        }
    }

    void blanksNearSixtyAreNeverMissed_data()
    {
        QTest::addColumn<qint64>("blankUs");
        QTest::newRow("60 Hz") << qint64(16667);
        QTest::newRow("59.94 Hz") << qint64(16683);
        QTest::newRow("60.2 Hz") << qint64(16611);
    }

    // Where the swap already waits for a blank close to 60 Hz, every blank gets its frame.
    void blanksNearSixtyAreNeverMissed()
    {
        QFETCH(qint64, blankUs);
        QQuickWindow window;
        FramePacer *pacer = FramePacer::attach(&window);
        // Thirty seconds let a small drift add up. At 60.2 Hz a blank is about 55 microseconds
        // shorter than a sixtieth, and 10 ms of drawing leaves 6611 spare; a pacer holding
        // strictly to a sixtieth would use that up in some 120 frames and miss a blank.
        const QList<Clock::time_point> swaps = drawFrames(*pacer, 10000, blankUs, 30);
        for (int i = 1; i < swaps.size(); ++i)
            QCOMPARE(duration_cast<microseconds>(swaps.at(i) - swaps.at(i - 1)).count(), blankUs);
    }

    void frameAfterStillSpellStartsAtOnce()
    {
        QQuickWindow window;
        FramePacer *pacer = FramePacer::attach(&window);
        const Clock::time_point t = Clock::time_point() + hours(2);
        QCOMPARE(pacer->waitAfterSwap(t), Clock::duration::zero());
        // The wait fills up the rest of a frame: 2000 already gone plus 14666 is 16666, a sixtieth
        // in whole microseconds.
        QCOMPARE(duration_cast<microseconds>(pacer->waitAfterSwap(t + milliseconds(2))).count(), 14666);
        // Nothing drawn for a second, then a tap: no wait, and the next frame one frame later.
        const Clock::time_point later = t + seconds(1);
        // The schedule starts afresh at the late swap. Counting on from the old one would let a
        // burst of frames through to catch up.
        QCOMPARE(pacer->waitAfterSwap(later), Clock::duration::zero());
        QCOMPARE(duration_cast<microseconds>(pacer->waitAfterSwap(later + milliseconds(3))).count(), 13666);
    }

    void onePacerPerWindow()
    {
        QQuickWindow window;
        FramePacer *pacer = FramePacer::attach(&window);
        QCOMPARE(FramePacer::attach(&window), pacer);
        QCOMPARE(FramePacer::of(&window), pacer);
        // A null window gives no pacer, so callers have to expect null.
        QCOMPARE(FramePacer::attach(nullptr), nullptr);
    }
};

VANTREL_TEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
