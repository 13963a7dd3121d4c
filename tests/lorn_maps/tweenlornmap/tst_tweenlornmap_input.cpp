/*
 * Sends wheel, mouse and touch input to the map view and checks what its handlers make of it. A
 * wheel event scales the view at once and starts a short delay; when no further event comes, an
 * animated zoom settles on a whole level. Double-clicks start an animation, pinches act directly
 * without snapping, and drags carry the place under the pointer. Pinches enter at the stage,
 * except in pinchWithTwoFingers, which sends touch points. Panning blocks the wheel and the zoom
 * steps, so some tests also check that this state is released.
 */
#include "testmain.h"
#include "tweenmapfixture.h"

// The visitor's input on the station map's view: wheel bursts, double-clicks, pinches and drags,
// through the window as a visitor's mouse and fingers make them.
class TestTweenLornMapInput : public QObject, private TweenMapFixture
{
    Q_OBJECT

    // One wheel event of `delta` lines at a view point (three lines a notch).
    void wheel(const QPointF &at, double delta) { PointerInput::wheel(window(), at, delta / 3.0); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void wheelFactor_data()
    {
        // The rows follow 1 + delta / 20, held to 0.5..2: 3 gives 1.15 and -3 gives 0.85, while 30
        // would give 2.5 and stops at 2.
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("factor");
        QTest::newRow("-3") << -3.0 << 0.85;
        QTest::newRow("3") << 3.0 << 1.15;
        QTest::newRow("-20") << -20.0 << 0.5;
        QTest::newRow("-30") << -30.0 << 0.5;
        QTest::newRow("20") << 20.0 << 2.0;
        QTest::newRow("30") << 30.0 << 2.0;
    }
    void wheelFactor()
    {
        QFETCH(double, delta);
        QFETCH(double, factor);
        placeAt(6);
        const QPointF at = centre() + QPointF(90, -60);
        const TileCoordinate under = worldAt(at);
        wheel(at, delta);
        // At once, about the pointer, without the pan-start notification.
        COMPARE_NEAR(m_map->a(), std::exp2(6.0) * factor);
        COMPARE_COORDINATE(worldAt(at), under);
        QCOMPARE(m_panStarts->count(), 0);
        QCOMPARE(m_map->mouseWheelingIn, delta > 0);
        QCOMPARE(m_map->mouseWheelingOut, delta < 0);
    }

    void wheelBurstSettlesOnceAfterTheLast_data()
    {
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("settled");
        // The direction of the last event decides the rounding. Three notches in reach 6 + 3 *
        // 0.2016 = 6.60 and go up to 7; two in and one out reach 6.17 and go down to 6.
        QTest::newRow("last in") << 3.0 << 7.0;
        QTest::newRow("last out") << -3.0 << 6.0;
    }
    void wheelBurstSettlesOnceAfterTheLast()
    {
        QFETCH(double, last);
        QFETCH(double, settled);
        placeAt(6);
        const QPointF at = centre() + QPointF(-100, 40);
        pointAt(at);
        const TileCoordinate under = worldAt(at);
        wheel(at, 3);
        const double afterFirst = m_map->zoomLevel();
        // The 64 ms gaps are shorter than the delay, and each event restarts it: 96 ms after the
        // last one nothing has settled, though the first is by then 224 ms old.
        step(64);
        wheel(at, 3);
        QVERIFY(m_map->zoomLevel() > afterFirst);
        step(64);
        wheel(at, last);
        step(96);
        QCOMPARE(m_panStarts->count(), 0);
        step(16);
        // 0.1 s after the last event: the settling zoom starts, about the pointer.
        QCOMPARE(m_panStarts->count(), 1);
        QVERIFY(!m_map->mouseWheelingIn && !m_map->mouseWheelingOut);
        step(160);
        QCOMPARE(m_panStarts->count(), 1);
        QVERIFY(!m_map->isPanning());
        COMPARE_NEAR(m_map->zoomLevel(), settled);
        COMPARE_COORDINATE(worldAt(at), under);
        QVERIFY(m_map->enforceBounds());
    }

    void viewAwayFromTheWindowOrigin()
    {
        m_map->setPosition(QPointF(100, 60));
        placeAt(6);
        const QPointF inWindow(520, 330);
        // Window point 520,330 is view point 420,270. Using the window point as the view's own
        // would zoom about a place 100,60 px away, and the comparisons would fail.
        const QPointF inView = inWindow - QPointF(100, 60);
        const TileCoordinate under = worldAt(inView);
        pointAt(inWindow);
        wheel(inWindow, 3);
        COMPARE_COORDINATE(worldAt(inView), under);
        step(300);
        // One notch reaches only 6.2 yet settles at 7: after zooming in, the level goes up to the
        // next whole one, not to the nearest.
        COMPARE_NEAR(m_map->zoomLevel(), 7.0);
        COMPARE_COORDINATE(worldAt(inView), under);
        PointerInput::doubleClick(window(), inWindow);
        step(320);
        COMPARE_NEAR(m_map->zoomLevel(), 8.0);
        COMPARE_COORDINATE(worldAt(inView), under);
    }

    void wheelAtMaximumSettlesWithoutChange()
    {
        placeAt(12);
        const QPointF at = centre() + QPointF(50, 50);
        pointAt(at);
        const QTransform before = m_map->matrix();
        wheel(at, 3);
        // There is no room to zoom in, so neither the matrix nor the direction flag changes. The
        // settling animation still starts, as the single notification below shows, and ends where
        // it began.
        QCOMPARE(m_map->matrix(), before);
        QVERIFY(!m_map->mouseWheelingIn);
        step(300);
        QCOMPARE(m_panStarts->count(), 1);
        COMPARE_NEAR(m_map->zoomLevel(), 12.0);
        COMPARE_NEAR(m_map->tx(), before.dx());
        COMPARE_NEAR(m_map->ty(), before.dy());
    }

    void wheelIgnoredWhilePanningOrNotDraggable_data()
    {
        QTest::addColumn<bool>("draggable");
        QTest::newRow("panning") << true;
        QTest::newRow("not draggable") << false;
    }
    void wheelIgnoredWhilePanningOrNotDraggable()
    {
        QFETCH(bool, draggable);
        placeAt(6);
        m_map->setDraggable(draggable);
        // The first row has an animated pan running when the wheel turns; the second has none and
        // relies on setDraggable(false) alone.
        if (draggable)
            m_map->panBy(20, 0);
        wheel(centre(), 3);
        COMPARE_NEAR(m_map->zoomLevel(), 6.0);
        // 600 ms is past both the 500 ms pan and the settling delay, so a zoom that was only put
        // off would show.
        step(600);
        COMPARE_NEAR(m_map->zoomLevel(), 6.0);
    }

    void wheelCutsAZoomStepShort()
    {
        placeAt(4);
        pointAt(centre());
        m_map->zoomBy(1);
        step(96);
        // About 4.73 after 96 of the 200 ms. The notch scales from there, adding log2(1.15) =
        // 0.20, and the view settles from 4.93 to 5. A running zoom step gives way to the wheel,
        // where a running pan makes it ignored.
        const double reached = m_map->zoomLevel();
        wheel(centre(), 3);
        QVERIFY(!m_map->isZooming());
        COMPARE_NEAR(m_map->zoomLevel(), reached + std::log2(1.15));
        step(300);
        COMPARE_NEAR(m_map->zoomLevel(), 5.0);
        // Nothing is left half done: the view pans and zooms again.
        m_map->panBy(10, 0);
        QVERIFY(m_map->isPanning());
    }

    void doubleClick_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("duration");
        // Where the clicked place ends: true at the view centre, false under the pointer still.
        QTest::addColumn<bool>("toCentre");
        QTest::newRow("in") << int(Qt::NoModifier) << 5.0 << 6.0 << 300 << false;
        // At a limit no zoom is left, so a plain or shift double-click pans the clicked place to
        // the centre in the 500 ms of a pan. With ctrl the place goes to the centre anyway, in 300
        // ms, zoom or not.
        QTest::newRow("at the maximum") << int(Qt::NoModifier) << 12.0 << 12.0 << 500 << true;
        QTest::newRow("shift out") << int(Qt::ShiftModifier) << 5.0 << 4.0 << 300 << false;
        QTest::newRow("shift at the minimum") << int(Qt::ShiftModifier) << 2.0 << 2.0 << 500 << true;
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << 5.0 << 6.0 << 300 << true;
        QTest::newRow("ctrl at the maximum") << int(Qt::ControlModifier) << 12.0 << 12.0 << 300 << true;
        // Shift wins over ctrl: with both held the view zooms out and the place stays under the
        // pointer.
        QTest::newRow("shift before ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier) << 5.0 << 4.0 << 300
                                           << false;
    }
    void doubleClick()
    {
        QFETCH(int, modifiers);
        QFETCH(double, from);
        QFETCH(double, expected);
        QFETCH(int, duration);
        QFETCH(bool, toCentre);
        // At zoom 2 the world is about 1024 px wide against a view of 800. Centred on 0,0 it
        // leaves about 112 px on either side, enough for the clicked place, 60 px off, to reach
        // the centre within the bounds.
        placeAt(from, from == 2.0 ? MapLocation{0, 0} : MapLocation{20, 10});
        const QPointF at = centre() + QPointF(60, 40);
        const TileCoordinate under = worldAt(at);
        PointerInput::doubleClick(window(), at, Qt::KeyboardModifiers(modifiers));
        QVERIFY(m_map->isPanning());
        // Still running 16 ms before the end and over 16 ms after it, which tells the 300 and 500
        // ms cases apart.
        step(duration - 16);
        QVERIFY(m_map->isPanning());
        step(32);
        QVERIFY(!m_map->isPanning());
        COMPARE_NEAR(m_map->zoomLevel(), expected);
        COMPARE_COORDINATE(worldAt(toCentre ? centre() : at), under);
        QCOMPARE(m_panStarts->count(), 1);
    }

    void doubleClickIgnoredWhenNotDraggable()
    {
        placeAt(5);
        m_map->setDraggable(false);
        PointerInput::doubleClick(window(), centre());
        step(400);
        COMPARE_NEAR(m_map->zoomLevel(), 5.0);
        QCOMPARE(m_panStarts->count(), 0);
    }

    void pinchThenSteps_data()
    {
        QTest::addColumn<int>("dir");
        QTest::addColumn<double>("expected");
        QTest::newRow("in") << 1 << 5.0;
        QTest::newRow("out") << -1 << 2.0;
    }
    void pinchThenSteps()
    {
        QFETCH(int, dir);
        QFETCH(double, expected);
        placeAt(3, {0, 0});
        const QPointF at = centre() + QPointF(30, -20);
        const TileCoordinate under = worldAt(at);
        // A factor of 2^0.4, about 1.32, adds 0.4 of a level. The step that follows goes from 3.4
        // past one level to the next whole one: 4.4 up to 5, or 2.4 down to 2.
        pinch(at, std::exp2(0.4));
        // No animation and no snapping: the view stays between levels, about the fingers' centre.
        COMPARE_NEAR(m_map->zoomLevel(), 3.4);
        COMPARE_COORDINATE(worldAt(at), under);
        QVERIFY(!m_map->isPanning());
        m_map->zoomBy(dir);
        step(208);
        COMPARE_NEAR(m_map->zoomLevel(), expected);
    }

    void pinchWithTwoFingers()
    {
        placeAt(3, {0, 0});
        // The fingers start 60 px either side of the centre and end 120 px away, a factor of 2 and
        // so one level.
        touchPinch(centre(), 2);
        // Touch points land on whole pixels.
        QVERIFY2(std::abs(m_map->zoomLevel() - 4.0) < 0.01, qPrintable(QString::number(m_map->zoomLevel())));
    }

    void pinchRunsWhatever()
    {
        placeAt(5);
        m_map->setDraggable(false);
        // setDraggable(false) stops the wheel and the double-click, but not the pinch.
        pinch(centre(), 2);
        COMPARE_NEAR(m_map->zoomLevel(), 6.0);
    }

    void pinchKeptInRange()
    {
        placeAt(11);
        // A factor of 8 is three levels, which would make 14, so the result is held at the maximum
        // of 12.
        pinch(centre(), 8);
        COMPARE_NEAR(m_map->zoomLevel(), 12.0);
    }

    void zoomButtonDuringDragDoesNothing()
    {
        placeAt(5);
        PointerInput::press(window(), centre());
        PointerInput::move(window(), centre() + QPointF(20, 10));
        PointerInput::move(window(), centre() + QPointF(40, 20));
        QVERIFY(m_map->isPanning());
        m_map->zoomIn();
        // 300 ms covers the 200 ms zoom step, so the unchanged level shows that the drag blocked
        // it. A held pointer counts as panning until its release, even when it does not move.
        step(300);
        COMPARE_NEAR(m_map->zoomLevel(), 5.0);
        PointerInput::release(window(), centre() + QPointF(40, 20));
        QVERIFY(!m_map->isPanning());
    }

    void dragPansByThePointer()
    {
        placeAt(5);
        // Read before the press: the drag has to keep this place under the pointer, so it is
        // looked for 70 px left and 45 px down afterwards.
        const TileCoordinate under = worldAt(centre());
        QSignalSpy ends(m_map, &MapView::panEnded);
        PointerInput::drag(window(), centre(), centre() + QPointF(-70, 45));
        COMPARE_COORDINATE(worldAt(centre() + QPointF(-70, 45)), under);
        QCOMPARE(m_panStarts->count(), 1);
        QCOMPARE(ends.count(), 1);
    }

    void lostGrabEndsTheDrag()
    {
        placeAt(5);
        // The item has to be in the same window to take the mouse grab, and it is deleted together
        // with its parent.
        auto *thief = new QQuickItem(m_window->contentItem());
        thief->setAcceptedMouseButtons(Qt::LeftButton);
        PointerInput::press(window(), centre());
        PointerInput::move(window(), centre() + QPointF(30, 0));
        QVERIFY(m_map->isPanning());
        // Another item takes the pointer in the middle of the drag.
        DisplayEvents::addListener(m_window->stage(), PointerEvent::Move, {this, "thief"},
                                   [thief](PointerEvent &) { thief->grabMouse(); });
        // No release is sent: losing the grab on this move has to end the pan. A panning state
        // left behind would make the zoomIn below do nothing, as in
        // zoomButtonDuringDragDoesNothing.
        PointerInput::move(window(), centre() + QPointF(60, 0));
        QVERIFY(!m_map->isPanning());
        m_map->zoomIn();
        step(220);
        COMPARE_NEAR(m_map->zoomLevel(), 6.0);
    }
};

VANTREL_TEST_MAIN(TestTweenLornMapInput)
#include "tst_tweenlornmap_input.moc"
