/*
 * Checks the map view's animated operations by starting them with direct calls and moving the test
 * clock by hand. The fixture builds a fresh window, source and view for each run. A typical test
 * then places the view with placeAt, which also clears the pan-start count, starts an operation
 * and steps the clock to just before or past its duration. Results are read as a zoom level, as
 * the place under a view point, or through isPanning, isZooming and enforceBounds. Many of the
 * stepped times rest on the default durations that fieldsStartAsGiven pins down.
 */
#include "testmain.h"
#include "tweenmapfixture.h"

// The animated operations of the station map's view, driven by their calls.
class TestTweenLornMap : public QObject, private TweenMapFixture
{
    Q_OBJECT

    enum Operation { Drag, PanBy, TweenToMatrix, ZoomByAbout, PanAndZoomBy, TweenExtent, PanToInside, PanToOutside,
                     TweenTo, ZoomStep, Pinch };

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so a row does
    // not inherit the view of the one before.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void quadraticEaseOut_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        QTest::newRow("start") << 0.0 << 10.0;
        // The arguments are time, start, change and duration: at 1 of 2 the ease-out has covered 1
        // - 0.5 * 0.5 = 0.75 of the change, which gives 13.
        QTest::newRow("half way") << 1.0 << 10.0 + 0.75 * 4;
        QTest::newRow("end") << 2.0 << 14.0;
    }
    void quadraticEaseOut()
    {
        QFETCH(double, t);
        QFETCH(double, expected);
        QCOMPARE(TweenLornMap::quadraticEaseOut(t, 10.0, 4.0, 2.0), expected);
    }

    void fieldsStartAsGiven()
    {
        // Durations are in seconds while step takes milliseconds: 0.5 is the 500 ms that the pan
        // tests step across, 0.2 the 200 ms of a zoom step and 0.3 the 300 ms of zoomByAbout.
        QCOMPARE(m_map->panDuration, 0.5);
        QCOMPARE(m_map->zoomDuration, 0.2);
        QCOMPARE(m_map->panAndZoomDuration, 0.3);
        QVERIFY(m_map->panEase == &TweenLornMap::quadraticEaseOut);
        QVERIFY(m_map->zoomEase == &TweenLornMap::quadraticEaseOut);
        QVERIFY(!m_map->mouseWheelingIn && !m_map->mouseWheelingOut && !m_map->enforceToRestore);
        QCOMPARE(m_map->minimumZoom(), 2.0);
        QCOMPARE(m_map->maximumZoom(), 12.0);
    }

    void zoomStep_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("dir");
        QTest::addColumn<double>("expected");
        QTest::newRow("3 in") << 3.0 << 1 << 4.0;
        QTest::newRow("3 out") << 3.0 << -1 << 2.0;
        // A step from between levels moves one level and then on to the next whole one in the same
        // direction: 3.4 + 1 = 4.4 goes up to 5, and 3.4 - 1 = 2.4 goes down to 2. Rounding to the
        // nearest would give 4 for the first.
        QTest::newRow("3.4 in") << 3.4 << 1 << 5.0;
        QTest::newRow("3.4 out") << 3.4 << -1 << 2.0;
        // At a limit the level stays, but the step still runs for its full time: zoomStep checks
        // isZooming in these rows too.
        QTest::newRow("minimum out") << 2.0 << -1 << 2.0;
        QTest::newRow("maximum in") << 12.0 << 1 << 12.0;
    }
    void zoomStep()
    {
        QFETCH(double, from);
        QFETCH(int, dir);
        QFETCH(double, expected);
        placeAt(from);
        const MapLocation centreBefore = m_map->center();
        m_map->zoomBy(dir);
        QVERIFY(m_map->isZooming());
        QVERIFY(!m_map->isPanning());
        // 184 + 16 = 200 ms, so the zoom must still run shortly before its duration is over and
        // have stopped when it is reached.
        step(184);
        QVERIFY(m_map->isZooming());
        step(16);
        QVERIFY(!m_map->isZooming());
        COMPARE_NEAR(m_map->zoomLevel(), expected);
        // About the view centre, and without the pan-start notification.
        COMPARE_NEAR(m_map->center().latitude, centreBefore.latitude);
        COMPARE_NEAR(m_map->center().longitude, centreBefore.longitude);
        QCOMPARE(m_panStarts->count(), 0);
    }

    void zoomStepFollowsItsEase()
    {
        placeAt(4);
        m_map->zoomBy(1);
        step(96);
        // Quadratic ease-out: three quarters of the way at half time... 96 ms of 200 is 0.48.
        const double t = 0.48;
        // With t = 0.48 the formula gives 0.48 * 1.52 = 0.7296, so the level should be about 4.73.
        COMPARE_NEAR(m_map->zoomLevel(), 4.0 + (-(t) * (t - 2)));
    }

    void zoomStepIgnoredWhilePanning()
    {
        placeAt(5);
        m_map->panBy(40, 0);
        m_map->zoomBy(1);
        // The pan takes 500 ms, so 600 would also show a zoom step that had been queued behind it
        // instead of dropped.
        step(600);
        COMPARE_NEAR(m_map->zoomLevel(), 5.0);
    }

    void panByIgnoredWhileZooming()
    {
        placeAt(5);
        const QPointF before(m_map->tx(), m_map->ty());
        m_map->zoomBy(1);
        // The mirror case: a pan asked for during a zoom step is dropped, without even a pan-start
        // notification.
        m_map->panBy(40, 0);
        step(600);
        COMPARE_NEAR(m_map->zoomLevel(), 6.0);
        QCOMPARE(m_panStarts->count(), 0);
        Q_UNUSED(before);
    }

    void panByMovesInItsDuration()
    {
        placeAt(5);
        const QPointF before(m_map->tx(), m_map->ty());
        m_map->panBy(40, -30);
        QVERIFY(m_map->isPanning());
        step(496);
        QVERIFY(m_map->isPanning());
        step(16);
        QVERIFY(!m_map->isPanning());
        COMPARE_NEAR(m_map->tx(), before.x() + 40);
        COMPARE_NEAR(m_map->ty(), before.y() - 30);
        QCOMPARE(m_panStarts->count(), 1);
    }

    void panStartNotice_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("notices");
        QTest::newRow("drag") << int(Drag) << 1;
        QTest::newRow("panBy") << int(PanBy) << 1;
        QTest::newRow("tweenToMatrix") << int(TweenToMatrix) << 1;
        QTest::newRow("zoomByAbout") << int(ZoomByAbout) << 1;
        QTest::newRow("panAndZoomBy") << int(PanAndZoomBy) << 1;
        QTest::newRow("tweenExtent") << int(TweenExtent) << 1;
        QTest::newRow("panTo inside") << int(PanToInside) << 1;
        // A far location is jumped to with no notification, whereas tweenTo animates to the same
        // place and gives one.
        QTest::newRow("panTo outside") << int(PanToOutside) << 0;
        QTest::newRow("tweenTo") << int(TweenTo) << 1;
        QTest::newRow("zoom step") << int(ZoomStep) << 0;
        QTest::newRow("pinch") << int(Pinch) << 3;
    }
    void panStartNotice()
    {
        QFETCH(int, operation);
        QFETCH(int, notices);
        placeAt(5);
        const MapLocation near = m_map->pointLocation(centre() + QPointF(100, 50));
        // 1000 px right of the centre is x = 1400, outside the 800 px view, while `near` at
        // 500,350 is inside. panTo treats the two differently.
        const MapLocation far = m_map->pointLocation(centre() + QPointF(1000, 50));
        switch (Operation(operation)) {
        case Drag:
            PointerInput::drag(window(), centre(), centre() + QPointF(30, 20));
            break;
        case PanBy:
            m_map->panBy(30, 20);
            break;
        case TweenToMatrix:
            // QTransform applies the left factor first, so the translation works in view pixels
            // after the map's own scale: 30 right and 20 down at any zoom.
            m_map->tweenToMatrix(m_map->matrix() * QTransform::fromTranslate(30, 20));
            break;
        case ZoomByAbout:
            m_map->zoomByAbout(1);
            break;
        case PanAndZoomBy:
            m_map->panAndZoomBy(2, near);
            break;
        case TweenExtent:
            m_map->tweenExtent({40, 0}, {30, 20});
            break;
        case PanToInside:
            m_map->panTo(near);
            break;
        case PanToOutside:
            m_map->panTo(far);
            break;
        case TweenTo:
            m_map->tweenTo(far, 0.4);
            break;
        case ZoomStep:
            m_map->zoomBy(1);
            break;
        case Pinch:
            // Begin, one update, end: each step of the gesture.
            pinch(centre(), 1.5);
            break;
        }
        // Longer than the slowest operation here, the 500 ms pan, so nothing may still be running
        // at the checks below.
        step(700);
        QCOMPARE(m_panStarts->count(), notices);
        QVERIFY(!m_map->isPanning());
        QVERIFY(!m_map->isZooming());
    }

    void panToFarLocationJumps()
    {
        placeAt(5);
        const MapLocation far = m_map->pointLocation(centre() + QPointF(1000, 50));
        m_map->panTo(far);
        // No clock step comes first: the jump has to be complete when panTo returns.
        QVERIFY(!m_map->isPanning());
        COMPARE_COORDINATE(worldAt(centre()), m_map->tileSource()->locationCoordinate(far, 0));
    }

    void panToForcedAnimates()
    {
        placeAt(5);
        const MapLocation far = m_map->pointLocation(centre() + QPointF(1000, 50));
        // The second argument forces the animation for a place that would otherwise be jumped to.
        m_map->panTo(far, true);
        QVERIFY(m_map->isPanning());
        step(512);
        COMPARE_COORDINATE(worldAt(centre()), m_map->tileSource()->locationCoordinate(far, 0));
    }

    void zoomByAboutSnapsToWholeLevels_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("expected");
        QTest::newRow("one in") << 5.0 << 1.0 << 6.0;
        // The sum of level and delta is rounded, then held to 2..12: 5.3 + 1 = 6.3 gives 6, 5 +
        // 0.5 = 5.5 gives 6, 3 - 4 = -1 gives 2 and 11.6 + 3 = 14.6 gives 12.
        QTest::newRow("from between levels") << 5.3 << 1.0 << 6.0;
        QTest::newRow("half goes up") << 5.0 << 0.5 << 6.0;
        QTest::newRow("below the minimum") << 3.0 << -4.0 << 2.0;
        QTest::newRow("beyond the maximum") << 11.6 << 3.0 << 12.0;
    }
    void zoomByAboutSnapsToWholeLevels()
    {
        QFETCH(double, from);
        QFETCH(double, delta);
        QFETCH(double, expected);
        placeAt(from);
        const QPointF about = centre() + QPointF(-120, 80);
        // Read before the call, because the zoom has to keep this place under `about`. The point
        // is off centre, so a zoom about the view centre would fail the comparison.
        const TileCoordinate under = worldAt(about);
        m_map->zoomByAbout(delta, about);
        step(304);
        COMPARE_NEAR(m_map->zoomLevel(), expected);
        COMPARE_COORDINATE(worldAt(about), under);
    }

    void panAndZoomByBringsTheLocationToTheTarget()
    {
        placeAt(5);
        const MapLocation location = m_map->pointLocation(centre() + QPointF(150, -100));
        const QPointF target(300, 200);
        // The first argument is a scale factor, not a number of levels: 4 = 2^2 takes zoom 5 to 7.
        // The explicit 0.5 s replaces the default of 0.3 s, hence the view still pans at 496 ms.
        m_map->panAndZoomBy(4, location, target, 0.5);
        step(496);
        QVERIFY(m_map->isPanning());
        step(16);
        COMPARE_NEAR(m_map->zoomLevel(), 7.0);
        const QPointF reached = m_map->locationPoint(location);
        COMPARE_NEAR(reached.x(), target.x());
        COMPARE_NEAR(reached.y(), target.y());
    }

    void tweenExtentFitsTheCorners()
    {
        placeAt(3);
        const MapLocation north{48.0, -5.0};
        const MapLocation south{42.0, 8.0};
        m_map->tweenExtent(north, south);
        step(320);
        const QPointF a = m_map->locationPoint(north);
        const QPointF b = m_map->locationPoint(south);
        // One level doubles distances on the screen. Fitting now, and overflowing in at least one
        // direction when doubled, shows that this is the largest whole level that holds both
        // corners.
        QVERIFY(a.x() >= 0 && b.x() <= Width && a.y() >= 0 && b.y() <= Height);
        // One level more and they would not fit.
        QVERIFY(std::abs(b.x() - a.x()) * 2 > Width || std::abs(b.y() - a.y()) * 2 > Height);
        QCOMPARE(m_map->zoomLevel(), std::round(m_map->zoomLevel()));
        COMPARE_NEAR((a.x() + b.x()) / 2, Width / 2);
    }

    void tweenToMatrixEndsLegal()
    {
        placeAt(4);
        // Far beyond the maximum, and shifted off the world's western edge.
        const QTransform wild = QTransform::fromScale(1 << 16, 1 << 16) * QTransform::fromTranslate(5000, 0);
        // Scale 2^16 is zoom 16 against a maximum of 12, and a tx of 5000 would leave empty space
        // left of the world. Enforcement is off while the tween runs, so the checks after it show
        // that the end position was brought into range.
        m_map->tweenToMatrix(wild, 0.3);
        QVERIFY(!m_map->enforceBounds());
        step(320);
        COMPARE_NEAR(m_map->zoomLevel(), 12.0);
        QVERIFY(m_map->tx() <= 0);
        QVERIFY(m_map->enforceBounds());
    }

    void enforcementBackAfterMatrixAnimation()
    {
        placeAt(5);
        m_map->zoomByAbout(1);
        QVERIFY(!m_map->enforceBounds());
        // enforceToRestore holds the setting found at the start. The animation switches
        // enforcement off for its run and puts the saved value back at its end.
        QVERIFY(m_map->enforceToRestore);
        step(320);
        QVERIFY(m_map->enforceBounds());
        QVERIFY(!m_map->isMatrixAnimating());
    }

    void overlappingMatrixAnimations_data()
    {
        QTest::addColumn<bool>("enforcedBefore");
        QTest::newRow("enforced") << true;
        QTest::newRow("not enforced") << false;
    }
    void overlappingMatrixAnimations()
    {
        QFETCH(bool, enforcedBefore);
        placeAt(5);
        m_map->setEnforceBounds(enforcedBefore);
        // The second call below finds enforcement already off. If it saved that state, the
        // `enforced` row would end with enforcement off, so the value saved by this first call has
        // to survive.
        m_map->zoomByAbout(1);
        step(100);
        // The second replaces the first and restores what the first saved.
        m_map->zoomByAbout(1);
        // The second animation runs from 100 to 400 ms: at 200 it is under way and at 420 it is
        // over. The first had covered just over half its way by 100 ms, past level 5.5, so one
        // more level rounds to 7.
        step(100);
        QVERIFY(m_map->isPanning());
        step(220);
        QVERIFY(!m_map->isPanning());
        QVERIFY(!m_map->isZooming());
        QCOMPARE(m_map->enforceBounds(), enforcedBefore);
        COMPARE_NEAR(m_map->zoomLevel(), 7.0);
    }

    void matrixAnimationReplacesAnAnimatedPan()
    {
        placeAt(5);
        const MapLocation target = m_map->pointLocation(centre() + QPointF(120, 0));
        m_map->panTo(target);
        step(200);
        const QPointF about = centre() + QPointF(-50, 30);
        // Read after 200 ms of the pan, not before it. The pan has 300 ms left, less than the 320
        // stepped below, so if it went on it would carry this place away from `about`.
        const TileCoordinate under = worldAt(about);
        m_map->zoomByAbout(1, about);
        step(320);
        // The pan stopped where it was: only the zoom about the point went on.
        COMPARE_NEAR(m_map->zoomLevel(), 6.0);
        COMPARE_COORDINATE(worldAt(about), under);
        QVERIFY(!m_map->isPanning());
        QVERIFY(!m_map->isZooming());
        QVERIFY(m_map->enforceBounds());
    }

    void animatedPanReplacesAMatrixAnimation()
    {
        placeAt(5);
        m_map->zoomByAbout(1);
        step(100);
        QVERIFY(!m_map->enforceBounds());
        // Taken from the half-zoomed matrix, so the target lies 80,40 px from the centre as the
        // view stands now.
        const MapLocation target = m_map->pointLocation(centre() + QPointF(80, 40));
        m_map->tweenTo(target, 0.4);
        // Enforcement comes back with the matrix animation cut short.
        QVERIFY(m_map->enforceBounds());
        QVERIFY(!m_map->isZooming());
        step(416);
        QVERIFY(!m_map->isPanning());
        COMPARE_COORDINATE(worldAt(centre()), m_map->tileSource()->locationCoordinate(target, 0));
    }

    void dragSuspendedDuringAnimatedPan()
    {
        placeAt(5);
        // The pan is purely horizontal, so ty can change only if the drag below gets through.
        m_map->panBy(50, 0);
        step(100);
        const QPointF before(m_map->tx(), m_map->ty());
        PointerInput::press(window(), centre());
        PointerInput::move(window(), centre() + QPointF(0, 80));
        // Only the animated pan moves the view: the drag's 80 pixels down do not count.
        COMPARE_NEAR(m_map->ty(), before.y());
        PointerInput::release(window(), centre() + QPointF(0, 80));
        step(500);
        QVERIFY(!m_map->isPanning());
    }

    void initialPositionFromArguments()
    {
        auto *centred = new TweenLornMap(400, 300, true, m_source, MapLocation{45, 5}, 6, m_window->overlay());
        COMPARE_NEAR(centred->zoomLevel(), 6.0);
        COMPARE_NEAR(centred->center().latitude, 45.0);
        COMPARE_NEAR(centred->center().longitude, 5.0);
        auto *plain = new TweenLornMap(400, 300, true, m_source, m_window->overlay());
        // The source's whole limits: the smallest zoom, centred on the bounds.
        COMPARE_NEAR(plain->zoomLevel(), 2.0);
        // At zoom 2 the scale is 4: 4 * 262.5 / 2 = 525, so tx has to be -325 to bring that point
        // to x = 200, the middle of the 400 px view.
        COMPARE_NEAR(plain->tx() + plain->a() * 262.5 / 2, 200.0);
    }
};

VANTREL_TEST_MAIN(TestTweenLornMap)
#include "tst_tweenlornmap.moc"
