/*
 * Feeds synthetic mouse, wheel and touch input into a window and checks which listeners on the
 * stage and its items hear it, and in what order. Listeners append entries of kind and item name
 * to the shared m_log; the stage logs under an empty name, so "press " is a press heard at the
 * stage. Many tests first move the pointer to a known spot and clear the log, because that
 * positioning move can be logged as well. Coordinates depend on the layout the fixture builds, so
 * moving an item there changes the expected lists here.
 */
#include "pointerinput.h"
#include "stagefixture.h"
#include "testmain.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QSignalSpy>

// Pointer kinds beyond press and release: moves, over and out, wheel, double-click, touch, pinch.
class TestStagePointer : public QObject, private StageFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, and around every row of a
    // data-driven one, so the fixture is set up and torn down per row.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void windowListenersSeeEveryPressMoveRelease()
    {
        record(stage(), PointerEvent::Press);
        record(stage(), PointerEvent::Move);
        record(stage(), PointerEvent::Release);
        bool down = false;
        // The key {this, "down"} names this listener. It writes the flag on moves only, so down
        // keeps its last value through the press and the release.
        DisplayEvents::addListener(stage(), PointerEvent::Move, {this, "down"},
                                   [&down](PointerEvent &e) { down = e.isButtonDown(); });
        PointerInput::move(window(), QPointF(140, 90));
        m_log.clear();
        PointerInput::press(window(), QPointF(140, 90));
        PointerInput::move(window(), QPointF(980, 780));
        QVERIFY(down);
        PointerInput::release(window(), QPointF(980, 780));
        // Only a move after the release can set down back to false; without it the next check
        // would still see the value from the drag.
        PointerInput::move(window(), QPointF(960, 770));
        QVERIFY(!down);
        QCOMPARE(m_log, QStringList({"press ", "move ", "release ", "move "}));
    }

    void moveGoesToItemUnderPointer()
    {
        // "back" is recorded although it must not appear in the result: its silence shows that the
        // move did not reach it.
        recordChain({"top", "back"}, PointerEvent::Move);
        PointerInput::move(window(), QPointF(10, 10));
        PointerInput::press(window(), QPointF(10, 10));
        m_log.clear();
        // The button is still held from the press at (10, 10), yet the move goes to what lies
        // under the pointer now and bubbles from top through overlay to the stage. The pressed
        // position does not capture moves.
        PointerInput::move(window(), QPointF(350, 250));
        QCOMPARE(m_log, QStringList({"move top", "move overlay", "move "}));
        PointerInput::release(window(), QPointF(350, 250));
    }

    void overAndOut()
    {
        for (const char *name : {"back", "button", "highlight", "top"}) {
            record(item(name), PointerEvent::Over);
            record(item(name), PointerEvent::Out);
        }
        // The stage's over is recorded as well and is absent from all the lists below, so an over
        // that bubbled up from an item would fail the test.
        record(stage(), PointerEvent::Over);
        PointerInput::move(window(), QPointF(980, 780));
        m_log.clear();
        PointerInput::move(window(), QPointF(140, 90));
        // Entering a nested item reports the outer one first: back, then button.
        QCOMPARE(m_log, QStringList({"over back", "over button"}));
        m_log.clear();
        PointerInput::move(window(), QPointF(65, 65));
        // The highlight counts as part of the button, so going onto it leaves neither button nor
        // back and only the highlight is new.
        QCOMPARE(m_log, QStringList({"over highlight"}));
        m_log.clear();
        PointerInput::move(window(), QPointF(140, 90));
        QCOMPARE(m_log, QStringList({"out highlight"}));
        m_log.clear();
        PointerInput::move(window(), QPointF(350, 250));
        // Leaving runs the other way, inner before outer, and every out comes before the over of
        // the newly entered item.
        QCOMPARE(m_log, QStringList({"out button", "out back", "over top"}));
        m_log.clear();
        PointerInput::move(window(), QPointF(980, 780));
        QCOMPARE(m_log, QStringList({"out top"}));
    }

    void buttonModeShowsHand()
    {
        DisplayEvents::setButtonMode(item("button"), true);
        PointerInput::move(window(), QPointF(980, 780));
        QCOMPARE(stage()->cursor().shape(), Qt::ArrowCursor);
        // (65, 65) lies on the highlight, not on the button's own surface, so the hand shows that
        // button mode also covers what is inside the button.
        PointerInput::move(window(), QPointF(65, 65));
        QCOMPARE(stage()->cursor().shape(), Qt::PointingHandCursor);
        PointerInput::move(window(), QPointF(10, 10));
        QCOMPARE(stage()->cursor().shape(), Qt::ArrowCursor);
        DisplayEvents::setButtonMode(item("back"), true);
        // The cursor is read after another small move, so this does not settle whether switching
        // button mode on changes it for a pointer at rest.
        PointerInput::move(window(), QPointF(12, 12));
        QCOMPARE(stage()->cursor().shape(), Qt::PointingHandCursor);
    }

    void wheel_data()
    {
        QTest::addColumn<qreal>("notches");
        QTest::addColumn<qreal>("delta");
        // One notch counts as a delta of 3 with its sign kept, so 7 notches give 21 in a single
        // event and are not cut down to one step.
        QTest::newRow("one notch away") << 1.0 << 3.0;
        QTest::newRow("one notch back") << -1.0 << -3.0;
        QTest::newRow("seven notches") << 7.0 << 21.0;
    }

    void wheel()
    {
        QFETCH(qreal, notches);
        QFETCH(qreal, delta);
        recordChain({"pin", "map"}, PointerEvent::Wheel);
        qreal seen = 0;
        DisplayEvents::addListener(item("map"), PointerEvent::Wheel, {this, "delta"},
                                   [&seen](PointerEvent &e) { seen = e.wheelDelta(); });
        // No move is sent beforehand, so the stage's pointer position checked at the end has to
        // come from the wheel input itself.
        PointerInput::wheel(window(), QPointF(615, 515), notches);
        QCOMPARE(m_log, QStringList({"wheel pin", "wheel map", "wheel overlay", "wheel "}));
        QCOMPARE(seen, delta);
        QCOMPARE(stage()->pointerPosition(), QPointF(615, 515));
    }

    void doubleClick()
    {
        for (auto kind : {PointerEvent::Press, PointerEvent::Release, PointerEvent::DoubleClick})
            record(item("map"), kind);
        // Starts out empty, so the final comparison with Shift also proves that the double-click
        // listener ran.
        Qt::KeyboardModifiers modifiers;
        DisplayEvents::addListener(item("map"), PointerEvent::DoubleClick, {this, "mods"},
                                   [&modifiers](PointerEvent &e) { modifiers = e.modifiers(); });
        PointerInput::doubleClick(window(), QPointF(700, 600), Qt::ShiftModifier);
        // Counts are compared instead of the whole list: the test asks for two presses, one double
        // and a release at the end, but leaves open where the double falls among them.
        QCOMPARE(m_log.count(QStringLiteral("double map")), 1);
        QCOMPARE(m_log.last(), QStringLiteral("release map"));
        QCOMPARE(m_log.count(QStringLiteral("press map")), 2);
        QCOMPARE(modifiers, Qt::ShiftModifier);
    }

    void oneFingerIsThePointer()
    {
        for (auto kind : {PointerEvent::Press, PointerEvent::Move, PointerEvent::Release})
            record(item("button"), kind);
        // Only the release is recorded on the stage, so the one entry with an empty name shows the
        // touch release bubbling up after the button's own.
        record(stage(), PointerEvent::Release);
        bool touch = false;
        DisplayEvents::addListener(item("button"), PointerEvent::Press, {this, "touch"},
                                   [&touch](PointerEvent &e) { touch = e.isTouch(); });
        PointerInput::touchPress(window(), 0, QPointF(70, 80));
        PointerInput::touchMove(window(), 0, QPointF(90, 85));
        PointerInput::touchRelease(window(), 0, QPointF(90, 85));
        QVERIFY(touch);
        QCOMPARE(m_log, QStringList({"press button", "move button", "release button", "release "}));
        QVERIFY(!stage()->isPointerDown());
    }

    void doubleTap_data()
    {
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<int>("doubles");
        // The second tap is 2 px right and 1 px down from the first at (700, 600) and still makes
        // a double-click; the other row is 150 px and 80 px away and must not. Both follow without
        // a wait, so distance alone decides.
        QTest::newRow("same place") << QPointF(702, 601) << 1;
        QTest::newRow("far from the first") << QPointF(850, 680) << 0;
    }

    void doubleTap()
    {
        QFETCH(QPointF, second);
        QFETCH(int, doubles);
        record(item("map"), PointerEvent::DoubleClick);
        PointerInput::touchPress(window(), 0, QPointF(700, 600));
        PointerInput::touchRelease(window(), 0, QPointF(700, 600));
        PointerInput::touchPress(window(), 0, second);
        PointerInput::touchRelease(window(), 0, second);
        QCOMPARE(m_log.count(QStringLiteral("double map")), doubles);
    }

    void pinchGoesToGestureItem_data()
    {
        // The name of the item that asks for gestures, which is also the name expected in the log.
        // The fingers always land on the pin, so "map" tests the search through ancestors.
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("target asked") << "pin" << true;
        QTest::newRow("ancestor asked") << "map" << true;
        QTest::newRow("nobody asked") << "" << false;
    }

    void pinchGoesToGestureItem()
    {
        QFETCH(QString, gestures);
        QFETCH(bool, delivered);
        // With an empty name no item asks for gestures, and the pinch must then be logged nowhere.
        if (!gestures.isEmpty())
            DisplayEvents::setGestures(item(gestures.toLatin1().constData()), true);
        recordPinches();
        // Centre (620, 520) lies on the pin inside the map; the fingers move from 40 px apart to 80.
        PointerInput::touchPress(window(), QPointF(600, 520), QPointF(640, 520));
        PointerInput::touchMove(window(), QPointF(580, 520), QPointF(660, 520));
        PointerInput::touchRelease(window(), QPointF(580, 520), QPointF(660, 520));
        if (!delivered) {
            QVERIFY(m_log.isEmpty());
            return;
        }
        // An entry reads item, phase, scale, centre. The phases 1, 2 and 3 come with press, move
        // and release; the distance grows from 40 to 80, which gives scale 2, and the centre stays
        // at (580 + 660) / 2 = 620.
        QCOMPARE(m_log, QStringList({gestures + " 1 1 620,520", gestures + " 2 2 620,520", gestures + " 3 1 620,520"}));
    }

    void pinchStepsCarryTheChangeSinceTheLastStep()
    {
        // Merged moves would turn the three steps below into fewer entries with other scales, so
        // the exact list can only be checked with compression off.
        if (!qEnvironmentVariableIsSet("QML_NO_TOUCH_COMPRESSION"))
            QSKIP("touch moves are merged by Qt Quick unless QML_NO_TOUCH_COMPRESSION is set (ctest sets it)");
        DisplayEvents::setGestures(item("map"), true);
        recordPinches();
        PointerInput::touchPress(window(), QPointF(600, 520), QPointF(640, 520));
        PointerInput::touchMove(window(), QPointF(580, 520), QPointF(660, 520));
        PointerInput::touchMove(window(), QPointF(560, 520), QPointF(680, 520));
        PointerInput::touchMove(window(), QPointF(600, 520), QPointF(640, 520));
        PointerInput::touchRelease(window(), QPointF(600, 520), QPointF(640, 520));
        // Scale is relative to the previous step, not to the start: 80 / 40 = 2, 120 / 80 = 1.5,
        // 40 / 120 = 0.333333. A listener that wants the total has to multiply the steps, which
        // here gives 1 again.
        QCOMPARE(m_log,
                 QStringList({"map 1 1 620,520", "map 2 2 620,520", "map 2 1.5 620,520", "map 2 0.333333 620,520",
                              "map 3 1 620,520"}));
    }

    void pinchKeepsPointerStill()
    {
        DisplayEvents::setGestures(item("map"), true);
        record(stage(), PointerEvent::Press);
        record(stage(), PointerEvent::Move);
        record(stage(), PointerEvent::Release);
        PointerInput::touchPress(window(), QPointF(600, 520), QPointF(640, 520));
        PointerInput::touchMove(window(), QPointF(580, 520), QPointF(660, 520));
        PointerInput::touchRelease(window(), QPointF(580, 520), QPointF(660, 520));
        // Two fingers yield one press and one release at the stage, and their movement yields no
        // move.
        QCOMPARE(m_log, QStringList({"press ", "release "}));
    }

    void pinchHoldsThePointerUntilEveryFingerLifts_data()
    {
        // The touch id of the finger lifted first. The ids are 0 and 1, so the remaining one is 1
        // minus this value.
        QTest::addColumn<int>("liftsFirst");
        QTest::newRow("second finger lifts first") << 1;
        QTest::newRow("first finger lifts first") << 0;
    }

    // One finger drags, a second comes down: from then on the touch is a pinch until both have
    // lifted, whichever lifts first and however the other moves afterwards.
    void pinchHoldsThePointerUntilEveryFingerLifts()
    {
        QFETCH(int, liftsFirst);
        DisplayEvents::setGestures(item("map"), true);
        recordPinches();
        for (auto kind : {PointerEvent::Press, PointerEvent::Move, PointerEvent::Release})
            record(stage(), kind);
        const int other = 1 - liftsFirst;
        // The last argument turns automatic sending off: a frame goes out only on commit(), which
        // lets one frame carry both fingers.
        QTest::QTouchEventSequence touch = QTest::touchEvent(window(), PointerInput::touchScreen(), false);
        touch.press(0, QPoint(600, 520), window()).commit();
        touch.move(0, QPoint(620, 520), window()).commit();
        // The resting finger is listed as stationary so that the frame holds both points. The
        // fingers are now 40 px apart around x = 640, and the next frame spreads them to 80, hence
        // scale 2 about the same centre.
        touch.stationary(0).press(1, QPoint(660, 520), window()).commit();
        touch.move(0, QPoint(600, 520), window()).move(1, QPoint(680, 520), window()).commit();
        // The finger lifts where it last was, at 680 for id 1 or 600 for id 0, so the lift itself
        // adds no movement.
        touch.release(liftsFirst, QPoint(liftsFirst ? 680 : 600, 520), window()).stationary(other).commit();
        touch.move(other, QPoint(700, 600), window()).commit();
        touch.move(other, QPoint(760, 640), window()).commit();
        touch.release(other, QPoint(760, 640), window()).commit();
        // The single "move " is the one-finger drag before the pinch. The two later moves of the
        // remaining finger leave no entry, and the release appears once.
        QCOMPARE(m_log, QStringList({"press ", "move ", "map 1 1 640,520", "map 2 2 640,520", "map 3 1 640,520",
                                     "release "}));
        QVERIFY(!stage()->isPointerDown());
    }

    void mouseKeepsOutOfATouch_data()
    {
        QTest::addColumn<bool>("fromTouch");
        QTest::newRow("the mouse moved meanwhile") << false;
        QTest::newRow("mouse events made from the touch") << true;
    }

    // While fingers are down only they drive the pointer: neither a hover of the mouse nor mouse
    // events made from the touch screen's points reach the stage's listeners.
    void mouseKeepsOutOfATouch()
    {
        QFETCH(bool, fromTouch);
        DisplayEvents::setGestures(item("map"), true);
        for (auto kind : {PointerEvent::Press, PointerEvent::Move, PointerEvent::Release})
            record(stage(), kind);
        QTest::QTouchEventSequence touch = QTest::touchEvent(window(), PointerInput::touchScreen(), false);
        touch.press(0, QPoint(600, 520), window()).commit();
        touch.stationary(0).press(1, QPoint(660, 520), window()).commit();
        if (fromTouch) {
            const QPointF at(600, 520);
            const QPointF to(640, 560);
            const QPointingDevice *screen = PointerInput::touchScreen();
            // These events name the touch screen as their device, which sets them apart from those
            // of a real mouse. They live on the stack because sendEvent delivers at once and does
            // not take ownership.
            QMouseEvent press(QEvent::MouseButtonPress, at, at, window()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier, screen);
            QMouseEvent move(QEvent::MouseMove, to, to, window()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier, screen);
            QMouseEvent release(QEvent::MouseButtonRelease, to, to, window()->mapToGlobal(to), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier, screen);
            for (QMouseEvent *event : {&press, &move, &release})
                QCoreApplication::sendEvent(window(), event);
        } else {
            PointerInput::move(window(), QPointF(300, 300));
        }
        touch.move(0, QPoint(580, 520), window()).move(1, QPoint(680, 520), window()).commit();
        touch.release(0, QPoint(580, 520), window()).release(1, QPoint(680, 520), window()).commit();
        // The press belongs to the first finger and the release to the end of the touch; a mouse
        // event let through would add a further entry.
        QCOMPARE(m_log, QStringList({"press ", "release "}));
        if (fromTouch)
            return;
        // Once every finger has lifted the mouse is followed again.
        PointerInput::move(window(), QPointF(320, 310));
        QCOMPARE(m_log, QStringList({"press ", "release ", "move "}));
    }

    void lostGrabReleasesThePress()
    {
        record(stage(), PointerEvent::Release);
        // The thief has no size, so the press at (140, 90) cannot land on it; it gets the mouse
        // only through grabMouse(). Its parent, the content item, deletes it.
        auto *thief = new QQuickItem(m_window->contentItem());
        thief->setAcceptedMouseButtons(Qt::LeftButton);
        DisplayEvents::addListener(stage(), PointerEvent::Move, {this, "thief"},
                                   [thief](PointerEvent &) { thief->grabMouse(); });
        PointerInput::press(window(), QPointF(140, 90));
        QVERIFY(stage()->isPointerDown());
        // The move listener hands the grab away while the move is being delivered. The stage must
        // then end the press on its own, with a release to its listeners and the pointer no longer
        // down, since the real release will go elsewhere.
        PointerInput::move(window(), QPointF(160, 95));
        QVERIFY(!stage()->isPointerDown());
        QCOMPARE(m_log, QStringList({"release "}));
        // The visitor's own release later goes to the new grabber: no second release here.
        PointerInput::release(window(), QPointF(160, 95));
        QCOMPARE(m_log, QStringList({"release "}));
    }

    void stageFollowsWindowSize()
    {
        QSignalSpy resized(stage(), &Stage::resized);
        QCOMPARE(stage()->size(), QSizeF(1000, 800));
        m_window->resizeTo(640, 480);
        QCOMPARE(stage()->size(), QSizeF(640, 480));
        // A lower bound, because one window resize may reach the stage as more than one change of
        // size.
        QVERIFY(resized.count() >= 1);
        QCOMPARE(Stage::instance(), stage());
    }
};

VANTREL_TEST_MAIN(TestStagePointer)
#include "tst_stage_pointer.moc"
