/*
 * Feeds the running application a pseudo-random stream of mouse, touch, wheel, resize and clock
 * events, then checks that it can still be brought back to the turning menu. The generator is
 * seeded from the data row, so a failing sequence can be run again. Two local variables remember
 * the mouse button and the fingers, to choose the next touch event and to know what to let go at
 * the end.
 */
#include "Main.h"
#include "appdriver.h"
#include "pointerinput.h"
#include "recordingbrowser.h"
#include "testclock.h"
#include "testmain.h"

#include <QQuickWindow>
#include <QRandomGenerator>

// Ten thousand presses, moves, releases, wheel turns, touches and resizes at random over the running
// application; then whatever is open is closed and the rotor must turn again and answer.
class TestRandomInput : public AppDriver
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); m_shipped.reset(); }

    void tenThousandEvents_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 20261229") << 20261229u;
    }

    void tenThousandEvents()
    {
        QFETCH(quint32, seed);
        RecordingBrowser browser;
        QVERIFY(prepare());
        QVERIFY(start(QSize(1024, 768)));
        QVERIFY(enterMenu());
        QQuickWindow *window = m_app->window.get();
        QRandomGenerator random(seed);
        const auto between = [&](double low, double high) { return low + random.generateDouble() * (high - low); };
        // The window size is read on each call, so points follow the random resizes. At a width of
        // 1024, x runs from -20 to 1044.
        const auto anywhere = [&] {
            // Now and then just outside the window, as a drag that leaves it.
            return QPointF(between(-20, window->width() + 20), between(-20, window->height() + 20));
        };
        bool pressed = false;
        // 0 for none, 1 for a single touch with id 0, 2 for a two-finger gesture.
        int fingers = 0;
        const int events = 10000;
        for (int i = 0; i < events; ++i) {
            // The draw from 0 to 99 works as a percentage: 25 in 100 are presses, 30 moves, 20
            // releases, 7 wheel turns, and the rest touches, resizes and clock steps.
            const int kind = int(random.bounded(100));
            const QPointF at = anywhere();
            if (kind < 25) {
                PointerInput::press(window, at);
                pressed = true;
            } else if (kind < 55) {
                PointerInput::move(window, at);
            } else if (kind < 75) {
                PointerInput::release(window, at);
                pressed = false;
            } else if (kind < 82) {
                PointerInput::wheel(window, at, between(-3, 3));
            } else if (kind < 86) {
                if (fingers == 0) {
                    PointerInput::touchPress(window, 0, at);
                    fingers = 1;
                } else {
                    PointerInput::touchRelease(window, 0, at);
                    fingers = 0;
                }
            } else if (kind < 90) {
                if (fingers == 0) {
                    PointerInput::touchPress(window, at, anywhere());
                    fingers = 2;
                } else if (fingers == 2) {
                    PointerInput::touchMove(window, at, anywhere());
                } else {
                    PointerInput::touchMove(window, 0, at);
                }
            } else if (kind < 92 && fingers == 2) {
                // Kinds 90 and 91 lift both fingers only while two are down. Otherwise they fall
                // through to the next branch and resize the window, as kind 92 always does.
                PointerInput::touchRelease(window, at, anywhere());
                fingers = 0;
            } else if (kind < 93) {
                // The upper bound of bounded() is excluded, so sizes run from 480x360 to
                // 1920x1080.
                window->resize(int(random.bounded(480, 1921)), int(random.bounded(360, 1081)));
            } else {
                // Seven kinds in a hundred land here, about 700 steps averaging 200 ms, so fades
                // and timers advance by some 140 seconds in the middle of the input.
                TestClock::instance()->step(int(random.bounded(1, 400)));
            }
            // One frame for each eight events, 1250 in all, so several events can pile up between
            // frames.
            if (i % 8 == 0)
                TestClock::instance()->frame();
        }
        // Whatever is still held is let go first; a drag or gesture left open could keep the menu
        // from turning.
        if (pressed)
            PointerInput::release(window, QPointF(1, 1));
        if (fingers == 1)
            PointerInput::touchRelease(window, 0, QPointF(1, 1));
        else if (fingers == 2)
            PointerInput::touchRelease(window, QPointF(1, 1), QPointF(2, 2));
        window->resize(1024, 768);
        // A page asked for last may still be on its way in (waiting for its pictures, or fading in).
        for (int round = 0; round < 3 && !onRotor(); ++round) {
            // At most three rounds, 4500 ms of clock time, and none at all if the menu already
            // turns.
            settle(1500);
            closeOpenPages();
        }
        QVERIFY2(onRotor(), qPrintable(whatIsOpen()));
        QVERIFY(responsive());
        qInfo("%d random events sent, %lld links handed to the browser", events, qlonglong(browser.opened.size()));
    }
};

VANTREL_TEST_MAIN(TestRandomInput)
#include "tst_random_input.moc"
