#include "mapviewfixture.h"
#include "pointerinput.h"
#include "stage.h"
#include "testmain.h"

#include <cmath>

// The map view's position: matrix, zoom level, bounds, conversions, markers and dragging.
class TestMapView : public QObject, private MapViewFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void centreAndZoomAtOnce()
    {
        MapView *view = makeView(600, 400, {45.0, 6.0}, 5);
        COMPARE_NEAR(view->zoomLevel(), 5.0);
        COMPARE_NEAR(view->a(), 32.0);
        COMPARE_NEAR(view->d(), 32.0);
        COMPARE_NEAR(view->center().latitude, 45.0);
        COMPARE_NEAR(view->center().longitude, 6.0);
        const QPointF point = view->locationPoint({45.0, 6.0});
        COMPARE_NEAR(point.x(), 300.0);
        COMPARE_NEAR(point.y(), 200.0);
    }

    void pointAndLocationRoundTrip_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::newRow("corner") << QPointF(0, 0);
        QTest::newRow("inside") << QPointF(123.5, 311.25);
        QTest::newRow("beyond the view") << QPointF(900, -40);
    }
    void pointAndLocationRoundTrip()
    {
        QFETCH(QPointF, point);
        MapView *view = makeView(600, 400, {30.0, -20.0}, 6.5);
        const QPointF back = view->locationPoint(view->pointLocation(point));
        COMPARE_NEAR(back.x(), point.x());
        COMPARE_NEAR(back.y(), point.y());
        const TileCoordinate coordinate = view->pointCoordinate(point);
        COMPARE_NEAR(coordinate.zoom, 6.5);
        const QPointF again = view->coordinatePoint(coordinate);
        COMPARE_NEAR(again.x(), point.x());
    }

    void settingTheZoomLevelScalesAboutTheCentre()
    {
        MapView *view = makeView(600, 400, {10.0, 10.0}, 4);
        view->setZoomLevel(6.25);
        COMPARE_NEAR(view->zoomLevel(), 6.25);
        COMPARE_NEAR(view->center().latitude, 10.0);
        COMPARE_NEAR(view->center().longitude, 10.0);
        QCOMPARE(view->tileLevel(), 6);
        view->setZoomLevel(6.5);
        QCOMPARE(view->tileLevel(), 7);
    }

    void zoomKeptInRange_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("kept");
        QTest::newRow("below") << 0.5 << 2.0;
        QTest::newRow("inside") << 7.3 << 7.3;
        QTest::newRow("above") << 14.0 << 12.0;
    }
    void zoomKeptInRange()
    {
        QFETCH(double, asked);
        QFETCH(double, kept);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 5);
        view->setZoomLevel(asked);
        COMPARE_NEAR(view->zoomLevel(), kept);
        view->setEnforceBounds(false);
        view->setZoomLevel(asked);
        COMPARE_NEAR(view->zoomLevel(), asked);
        // Switching enforcement back on brings the view back.
        view->setEnforceBounds(true);
        COMPARE_NEAR(view->zoomLevel(), kept);
    }

    void panKeptInBounds_data()
    {
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<QString>("edge");
        QTest::newRow("past the west") << QPointF(5000, 0) << "left";
        QTest::newRow("past the north") << QPointF(0, 5000) << "top";
        QTest::newRow("past the east") << QPointF(-50000, 0) << "right";
        QTest::newRow("past the south") << QPointF(0, -50000) << "bottom";
    }
    void panKeptInBounds()
    {
        QFETCH(QPointF, shift);
        QFETCH(QString, edge);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 4);
        view->setMatrix(view->matrix() * QTransform::fromTranslate(shift.x(), shift.y()));
        // The bounds reach 2.5 % beyond the world to the east and south.
        const QRectF bounds = view->matrix().mapRect(QRectF(0, 0, 262.5, 262.5));
        if (edge == QLatin1String("left"))
            COMPARE_NEAR(bounds.left(), 0.0);
        else if (edge == QLatin1String("top"))
            COMPARE_NEAR(bounds.top(), 0.0);
        else if (edge == QLatin1String("right"))
            COMPARE_NEAR(bounds.right(), 600.0);
        else
            COMPARE_NEAR(bounds.bottom(), 400.0);
    }

    void centredWhereTheViewIsLarger()
    {
        // At zoom 2 the bounds are 1050 pixels wide: narrower than the view, taller than it.
        MapView *view = makeView(1150, 700, {60.0, -100.0}, 2);
        const QRectF bounds = view->matrix().mapRect(QRectF(0, 0, 262.5, 262.5));
        COMPARE_NEAR(bounds.center().x(), 575.0);
        QVERIFY(bounds.top() <= 0 && bounds.bottom() >= 700);
    }

    void extentFitsBothCorners_data()
    {
        QTest::addColumn<double>("north");
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("south");
        QTest::addColumn<double>("east");
        QTest::addColumn<double>("zoom");
        // 600 x 400 pixels: 45 degrees of longitude are 512 pixels at zoom 4, 1024 at zoom 5.
        QTest::newRow("wide") << 10.0 << 0.0 << 0.0 << 45.0 << 4.0;
        QTest::newRow("small") << 45.05 << 5.0 << 45.0 << 5.05 << 12.0;
        QTest::newRow("the world") << 80.0 << -180.0 << -80.0 << 180.0 << 2.0;
        QTest::newRow("one point") << 45.0 << 5.0 << 45.0 << 5.0 << 12.0;
    }
    void extentFitsBothCorners()
    {
        QFETCH(double, north);
        QFETCH(double, west);
        QFETCH(double, south);
        QFETCH(double, east);
        QFETCH(double, zoom);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 5);
        const TileCoordinate fit = view->extentCoordinate({north, west}, {south, east});
        QCOMPARE(fit.zoom, zoom);
        view->setEnforceBounds(false);
        view->setExtent({north, west}, {south, east});
        COMPARE_NEAR(view->zoomLevel(), zoom);
        const QPointF a = view->locationPoint({north, west});
        const QPointF b = view->locationPoint({south, east});
        COMPARE_NEAR((a.x() + b.x()) / 2, 300.0);
        COMPARE_NEAR((a.y() + b.y()) / 2, 200.0);
    }

    void startsOnTheWholeBounds()
    {
        auto *view = new MapView(600, 400, true, m_source, m_window->overlay());
        COMPARE_NEAR(view->zoomLevel(), 2.0);
        const QRectF bounds = view->matrix().mapRect(QRectF(0, 0, 262.5, 262.5));
        COMPARE_NEAR(bounds.center().x(), 300.0);
        COMPARE_NEAR(bounds.center().y(), 200.0);
    }

    void sourceAgainKeepsCentreAndZoom_data()
    {
        QTest::addColumn<bool>("sameProjection");
        QTest::newRow("same projection") << true;
        QTest::newRow("another projection") << false;
    }
    void sourceAgainKeepsCentreAndZoom()
    {
        QFETCH(bool, sameProjection);
        MapView *view = makeView(600, 400, {30.0, 30.0}, 7);
        auto other = std::make_shared<FakeTileSource>();
        if (!sameProjection)
            other->projection = QStringLiteral("ANOTHER");
        view->setTileSource(other);
        COMPARE_NEAR(view->zoomLevel(), sameProjection ? 7.0 : 2.0);
        if (sameProjection)
            COMPARE_NEAR(view->center().latitude, 30.0);
    }

    void markersKeepTheirOriginOnTheirLocation()
    {
        MapView *view = makeView(600, 400, {20.0, 20.0}, 6);
        QQuickItem pin;
        const MapLocation place{21.0, 19.0};
        view->putMarker(&pin, place);
        QCOMPARE(pin.parentItem(), view->markerLayer());
        // The overlay's origin is the view centre.
        QCOMPARE(view->markerLayer()->position(), QPointF(300, 200));
        auto check = [&] {
            const QPointF expected = view->locationPoint(place) - QPointF(300, 200);
            COMPARE_NEAR(pin.x(), expected.x());
            COMPARE_NEAR(pin.y(), expected.y());
        };
        check();
        view->setMatrix(view->matrix() * QTransform::fromTranslate(-35, 12));
        check();
        view->setZoomLevel(8);
        check();
    }

    void markerPutTwiceStaysOnce()
    {
        MapView *view = makeView(600, 400, {20.0, 20.0}, 6);
        QQuickItem pin;
        QQuickItem other;
        view->putMarker(&pin, {21.0, 19.0});
        view->putMarker(&other, {19.0, 21.0});
        view->putMarker(&pin, {22.0, 18.0});
        QCOMPARE(view->markers(), QList<QQuickItem *>({&pin, &other}));
        QCOMPARE(view->markerLayer()->childItems().size(), 2);
        COMPARE_NEAR(pin.x(), view->locationPoint({22.0, 18.0}).x() - 300);
        view->removeMarker(&pin);
        QVERIFY(!view->hasMarker(&pin));
        QCOMPARE(pin.parentItem(), nullptr);
        view->putMarker(&pin, {21.0, 19.0});
        view->removeAllMarkers();
        QVERIFY(view->markers().isEmpty());
        QVERIFY(view->markerLayer()->childItems().isEmpty());
    }

    void destroyedMarkerIsForgotten()
    {
        MapView *view = makeView(600, 400, {20.0, 20.0}, 6);
        auto *pin = new QQuickItem;
        view->putMarker(pin, {21.0, 19.0});
        delete pin;
        QVERIFY(view->markers().isEmpty());
        view->setZoomLevel(7);
        view->removeAllMarkers();
    }

    void dragPansWithNotices()
    {
        MapView *view = makeView(600, 400, {20.0, 20.0}, 6);
        QSignalSpy starts(view, &MapView::panStarted);
        QSignalSpy ends(view, &MapView::panEnded);
        const MapLocation under = view->pointLocation(QPointF(300, 200));
        PointerInput::press(m_window.get(), QPointF(300, 200));
        QCOMPARE(starts.count(), 0);
        PointerInput::move(m_window.get(), QPointF(280, 230));
        QCOMPARE(starts.count(), 1);
        QVERIFY(view->isPanning());
        PointerInput::move(m_window.get(), QPointF(250, 260));
        PointerInput::release(m_window.get(), QPointF(250, 260));
        QCOMPARE(starts.count(), 1);
        QCOMPARE(ends.count(), 1);
        QVERIFY(!view->isPanning());
        const QPointF moved = view->locationPoint(under);
        COMPARE_NEAR(moved.x(), 250.0);
        COMPARE_NEAR(moved.y(), 260.0);
    }

    void dragNeedsDraggable()
    {
        MapView *view = makeView(600, 400, {20.0, 20.0}, 6);
        view->setDraggable(false);
        const QTransform before = view->matrix();
        PointerInput::drag(m_window.get(), QPointF(300, 200), QPointF(200, 100));
        QCOMPARE(view->matrix(), before);
    }

    void dragSuspendedByAnotherPan()
    {
        MapView *view = makeView(600, 400, {20.0, 20.0}, 6);
        view->startPan();
        const QTransform before = view->matrix();
        PointerInput::drag(m_window.get(), QPointF(300, 200), QPointF(200, 100));
        QCOMPARE(view->matrix(), before);
        view->endPan();
        PointerInput::drag(m_window.get(), QPointF(300, 200), QPointF(200, 100));
        QVERIFY(view->matrix() != before);
    }

    void backgroundTakesPressesWhereNoTileIs()
    {
        MapView *view = makeView(600, 400, {20.0, 20.0}, 6);
        QQuickItem *hit = m_window->stage()->itemAt(QPointF(100, 100));
        QVERIFY(hit);
        QVERIFY(hit == view || view->isAncestorOf(hit));
    }
};

VANTREL_TEST_MAIN(TestMapView)
#include "tst_mapview.moc"
