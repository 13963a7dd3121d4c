/*
 * Drives a whole station map on the fixture's prepared list and checks what ends up in the view:
 * which pins show and in what order, their pictures and sizes, the view's centre and zoom, the
 * location pin, and whether tiles come from the service or from local files. Filters go in through
 * onClicIcone, positions through the fake sensor, and the probe's answer through the loopback
 * server. Two kinds of waiting are used: step moves the test clock, while the QTRY macros run the
 * event loop for file and network answers.
 */
#include "Map_Lorn_Provider.h"
#include "Map_Marker.h"
#include "TweenLornMap.h"
#include "bitmap.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "geoloc_popup.h"
#include "nearcompare.h"
#include "stationmapfixture.h"
#include "testmain.h"
#include "tileloadqueue.h"

#include <QNetworkProxy>
#include <QPointer>

using namespace DisplayList;

namespace {

// Keeps the order of the markers, which is the order in which the pins were put on, and passes
// over items of other types.
QStringList titres(const QList<QQuickItem *> &markers)
{
    QStringList list;
    for (QQuickItem *item : markers) {
        if (auto *marker = qobject_cast<Map_Marker *>(item))
            list.append(marker->titre);
    }
    return list;
}

} // namespace

// The station map's list, filters, sizes, view, position and tile service, on a list made for the case.
class TestStationMap : public QObject, public StationMapFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void newMapShowsTilesOnly()
    {
        StationMap *map = createMap();
        QVERIFY(map->popup && map->minipopup);
        QVERIFY(!map->popup->isVisible());
        QVERIFY(!map->minipopup->isVisible());
        // The pins already exist in their three lists but are not in the view; a filter has to put
        // them there.
        QCOMPARE(map->Maintenance_Pois.size(), 2);
        QCOMPARE(map->FieldRep_Pois.size(), 2);
        QCOMPARE(map->Sales_Pois.size(), 2);
        QVERIFY(map->map->markers().isEmpty());
        // The view is the first child, at the origin, with the size the map was made with.
        QCOMPARE(map->childItems().first(), map->map);
        QCOMPARE(map->map->position(), QPointF(0, 0));
        QCOMPARE(map->map->width(), 1024.0);
        QCOMPARE(map->map->height(), 768.0);
        QCOMPARE(map->map->zoomLevel(), 3.0);
        const MapLocation centre = map->map->center();
        QVERIFY(qAbs(centre.latitude - Centre.latitude) < 1e-6);
        QVERIFY(qAbs(centre.longitude - Centre.longitude) < 1e-6);
        QCOMPARE(map->mapProvider->type, Map_Lorn_Provider::HYBRID);
        // The fixture holds the probe's answer back, so the map is still in its first, online
        // state.
        QVERIFY(map->mapProvider->isOnline);
        // Popups above the view, the mini popup on top.
        QVERIFY(map->childItems().indexOf(map->popup) < map->childItems().indexOf(map->minipopup));
    }

    void filterBeforeTheListShowsNothingUntilTheNextTap()
    {
        StationMap *map = createMap(false);
        QVERIFY(!map->popup);
        // A tap made before the list is there is dropped, not remembered: the markers are still
        // empty once the popup exists, and the second tap brings all six.
        map->onClicIcone(QStringLiteral("icone_all"));
        map->onWindowResize();
        QVERIFY(map->map->markers().isEmpty());
        QTRY_VERIFY(map->popup);
        QVERIFY(map->map->markers().isEmpty());
        map->onClicIcone(QStringLiteral("icone_all"));
        QCOMPARE(map->map->markers().size(), 6);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("icone");
        QTest::addColumn<QStringList>("shown");
        // An empty salesPicture means that the filter leaves the sales pins with their own "sales"
        // picture.
        QTest::addColumn<QString>("salesPicture");
        // The maintenance pass puts the sales pins on first; the last pass only changes their picture.
        QTest::newRow("all") << "icone_all"
                             << QStringList{"Centre Works", "East Works", "South Sales", "Comma Sales", "West Rep", "North Rep"}
                             << "all";
        QTest::newRow("maintenance") << "icone_maintenance"
                                     << QStringList{"Centre Works", "East Works", "South Sales", "Comma Sales"}
                                     << "maintenance";
        QTest::newRow("field rep") << "icone_field_rep" << QStringList{"West Rep", "North Rep"} << "";
        QTest::newRow("sales") << "icone_sales" << QStringList{"South Sales", "Comma Sales"} << "sales";
        // An unknown name still clears the pins of the filter before it and puts none on.
        QTest::newRow("unknown") << "icone_depot" << QStringList{} << "";
    }

    void filters()
    {
        QFETCH(QString, icone);
        QFETCH(QStringList, shown);
        QFETCH(QString, salesPicture);
        StationMap *map = createMap();
        // Another filter first: each tap replaces what the last one showed.
        map->onClicIcone(QStringLiteral("icone_field_rep"));
        map->onClicIcone(icone);
        QCOMPARE(titres(map->map->markers()), shown);
        for (Map_Marker *sales : std::as_const(map->Sales_Pois)) {
            const QString expected = salesPicture.isEmpty() ? QStringLiteral("sales") : salesPicture;
            QCOMPARE(sales->epingle->image(), Map_Marker::pictureFor(expected));
        }
        // The other categories never change their picture.
        QCOMPARE(map->Maintenance_Pois.first()->epingle->image(), Map_Marker::pictureFor("maintenance"));
        QCOMPARE(map->FieldRep_Pois.first()->epingle->image(), Map_Marker::pictureFor("field_rep"));
    }

    void pinPicturesGoWithTheirMap()
    {
        StationMap *map = createMap();
        map->onClicIcone(QStringLiteral("icone_all"));
        // A new filter gives a sales pin a new Bitmap and destroys the old one. The QPointer turns
        // null when that happens, which shows that replaced pictures do not pile up.
        QPointer<Bitmap> replaced = map->Sales_Pois.first()->epingle;
        map->onClicIcone(QStringLiteral("icone_sales"));
        QVERIFY(replaced.isNull());
        // With the sales filter on, this maintenance pin is out of the view, yet it must still be
        // freed together with the map.
        QPointer<Bitmap> kept = map->Maintenance_Pois.first()->epingle;
        QVERIFY(kept);
        // The fixture's m_map turns null here, so tearDown does not delete the map a second time.
        delete map;
        QVERIFY(kept.isNull());
    }

    void salesShowUnderMaintenanceWithoutMaintenanceStations()
    {
        // With no maintenance station in the list, the maintenance filter must still reach the
        // sales pins and give them its picture. The station also has no infos element and is
        // accepted without one.
        writeStations(R"(<s><station type="sales" latitude="10" longitude="10"><titre>Lone Sales</titre></station></s>)");
        StationMap *map = createMap();
        map->onClicIcone(QStringLiteral("icone_maintenance"));
        QCOMPARE(titres(map->map->markers()), QStringList{"Lone Sales"});
        QCOMPARE(map->Sales_Pois.first()->epingle->image(), Map_Marker::pictureFor("maintenance"));
    }

    void stationsReadFromTheList()
    {
        createMap();
        // "43,5" is read as 43.5 and the empty longitude as 0, so the station is kept rather than
        // dropped.
        QCOMPARE(pin("Comma Sales")->location, (MapLocation{43.5, 0.0}));
        QCOMPARE(pin("Comma Sales")->text, QStringLiteral("Decimal comma."));
        QVERIFY(!pin("Upper Case"));
        QVERIFY(!pin("Depot"));
    }

    void damagedListGivesNoPinsAndNoPopups_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // The station element is never closed. Nothing read before the error may turn into a pin.
        QTest::newRow("not well-formed") << QByteArray("<s><station type=\"sales\" latitude=\"1\"></s>");
        QTest::newRow("empty") << QByteArray();
    }

    void damagedListGivesNoPinsAndNoPopups()
    {
        QFETCH(QByteArray, xml);
        writeStations(xml);
        StationMap *map = createMap();
        step(100);
        QVERIFY(!map->popup && !map->minipopup);
        // The location pin does not depend on the list, so it still appears and is the single
        // marker after the "all" filter.
        position()->moveTo(45, 5);
        map->onClicIcone(QStringLiteral("icone_all"));
        map->onWindowResize();
        QCOMPARE(map->map->markers(), QList<QQuickItem *>{map->poi_loc});
    }

    void missingListGivesNoPins()
    {
        QFile::remove(m_folder->filePath(QStringLiteral("ressources/Stations.xml")));
        StationMap *map = createMap();
        step(100);
        map->onClicIcone(QStringLiteral("icone_all"));
        QVERIFY(!map->popup);
        QVERIFY(map->map->markers().isEmpty());
    }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }

    void sizes()
    {
        QFETCH(QSize, size);
        // init has already set up the default size, so that is taken down before the fixture is
        // built again with the size of this row.
        tearDown();
        setUp(size);
        StationMap *map = createMap();
        const qreal W = size.width();
        const qreal H = size.height();
        map->onClicIcone(QStringLiteral("icone_all"));
        map->onWindowResize();
        // Sizes scale with the window from a 1024 x 768 layout. At 1920 x 1080 the popup is 251 *
        // 1920 / 1024 = 470.625 wide.
        COMPARE_NEAR(displayWidth(map->popup), 251 * W / 1024);
        COMPARE_NEAR(displayHeight(map->popup), 309 * H / 768);
        COMPARE_NEAR(displayWidth(map->minipopup), 246 * W / 1024);
        COMPARE_NEAR(displayHeight(map->minipopup), 33 * H / 768);
        for (Map_Marker *marker : std::as_const(map->Sales_Pois)) {
            const QRectF box = displayBounds(marker->epingle);
            // Pins are drawn at half scale: 34 * 1024 / 2048 = 17 wide in the smaller window and
            // 31.875 in the larger. The box is centred on 0, 0, which puts the middle of the
            // picture on the marker's own origin.
            COMPARE_NEAR(box.width(), 34 * W / 2048);
            COMPARE_NEAR(box.height(), 166 * H / 1536);
            COMPARE_NEAR(box.center().x(), 0);
            COMPARE_NEAR(box.center().y(), 0);
        }
        // The pin's centre stands on its station.
        const QPointF point = pinPoint(pin("East Works"));
        const QPointF expected = map->map->mapToScene(map->map->locationPoint(pin("East Works")->location));
        COMPARE_NEAR(point.x(), expected.x());
        COMPARE_NEAR(point.y(), expected.y());
    }

    void resizeWaitsForTheNextFilter()
    {
        StationMap *map = createMap();
        map->onClicIcone(QStringLiteral("icone_all"));
        map->onWindowResize();
        m_window->resizeTo(1600, 900);
        // The window system may apply a resize later, so the new width is waited for.
        QTRY_COMPARE(m_window->width(), 1600);
        // The new window size alone changes nothing in the map. The pins and the popup take it up
        // after the next filter tap and onWindowResize, whereas the view keeps the width it was
        // made with even then.
        QCOMPARE(map->map->width(), 1024.0);
        COMPARE_NEAR(displayWidth(pin("West Rep")->epingle), 34 * 1024 / 2048.0);
        map->onClicIcone(QStringLiteral("icone_all"));
        map->onWindowResize();
        // 34 * 1600 / 2048 = 26.5625, up from 17.
        COMPARE_NEAR(displayWidth(pin("West Rep")->epingle), 34 * 1600 / 2048.0);
        COMPARE_NEAR(displayWidth(map->popup), 251 * 1600 / 1024.0);
        QCOMPARE(map->map->width(), 1024.0);
    }

    void switchViewTwiceReturnsToHybrid()
    {
        StationMap *map = createMap();
        // A centre away from the initial one, so a switch that reset the view would be noticed.
        map->map->setCenterZoom({30, 20}, 3);
        const MapLocation centre = map->map->center();
        map->switchView();
        QCOMPARE(map->mapProvider->type, Map_Lorn_Provider::ROAD);
        // The switch changes the type of the same provider object; the view does not get another
        // source.
        QCOMPARE(map->map->tileSource(), map->mapProvider);
        map->switchView();
        QCOMPARE(map->mapProvider->type, Map_Lorn_Provider::HYBRID);
        QCOMPARE(map->map->zoomLevel(), 3.0);
        QVERIFY(qAbs(map->map->center().latitude - centre.latitude) < 1e-9);
        QVERIFY(qAbs(map->map->center().longitude - centre.longitude) < 1e-9);
    }

    void zoomButtonsStepOneLevel()
    {
        StationMap *map = createMap();
        map->zoomPlus();
        // Each step gives the change 300 ms of test clock before the next button. The levels go
        // from 3 to 4, back to 3 and down to 2.
        step(300);
        QCOMPARE(map->map->zoomLevel(), 4.0);
        map->zoomMoins();
        step(300);
        map->zoomMoins();
        step(300);
        QCOMPARE(map->map->zoomLevel(), 2.0);
    }

    void positionUpdatesKeepOneLocationPin()
    {
        StationMap *map = createMap();
        QVERIFY(position() && position()->isStarted());
        position()->moveTo(10, 20);
        Map_Marker *first = map->poi_loc;
        QVERIFY(first);
        // Each position makes a new marker and destroys the one before it. A QPointer is used to
        // see this, since a plain pointer would go on holding the old address.
        QPointer<Map_Marker> firstAlive(first);
        position()->moveTo(11, 21);
        QVERIFY(map->poi_loc);
        QCOMPARE(map->poi_loc->location, (MapLocation{11, 21}));
        QCOMPARE(map->poi_loc->titre, QStringLiteral("you are here"));
        QCOMPARE(map->poi_loc->text, QStringLiteral("You are Here"));
        QCOMPARE(map->poi_loc->epingle->image(), Map_Marker::pictureFor("location"));
        QCOMPARE(map->map->markers(), QList<QQuickItem *>{map->poi_loc});
        QVERIFY(!firstAlive);
        // It stays through filter changes, on top of the stations, at its artwork size.
        for (const char *icone : {"icone_sales", "icone_all", "icone_field_rep"}) {
            map->onClicIcone(QLatin1String(icone));
            map->onWindowResize();
            QCOMPARE(map->map->markers().count(map->poi_loc), 1);
            // Being last among the markers puts the location pin above the stations. Each filter
            // rebuilds the station pins, so the order has to hold again after every one of them.
            QCOMPARE(map->map->markers().last(), map->poi_loc);
            // onWindowResize scales the station pins but leaves this one at the width of its
            // image.
            QCOMPARE(displayWidth(map->poi_loc->epingle), qreal(map->poi_loc->epingle->image().width()));
        }
    }

    void locationPinShowsBeforeTheList()
    {
        StationMap *map = createMap(false);
        position()->moveTo(5, 6);
        QVERIFY(!map->popup);
        QCOMPARE(map->map->markers(), QList<QQuickItem *>{map->poi_loc});
    }

    void deniedAccessStopsUpdates()
    {
        StationMap *map = createMap();
        position()->moveTo(10, 20);
        position()->setAccessStatus(PositionSource::Access::Denied);
        position()->moveTo(30, 40);
        // The position sent while access was denied is ignored, and the pin already shown stays at
        // 10, 20.
        QCOMPARE(map->poi_loc->location, (MapLocation{10, 20}));
        QCOMPARE(map->map->markers().size(), 1);
        position()->setAccessStatus(PositionSource::Access::Granted);
        // Granted is reported twice on purpose: a repeat must not lead to a second location pin.
        position()->setAccessStatus(PositionSource::Access::Granted);
        position()->moveTo(31, 41);
        QCOMPARE(map->poi_loc->location, (MapLocation{31, 41}));
        QCOMPARE(map->map->markers().size(), 1);
    }

    void noPositionSensorNoLocationPin()
    {
        tearDown();
        // The second argument leaves out the position sensor. The map then has no geo object, and
        // the filters must work without a location pin.
        setUp(QSize(1024, 768), false);
        StationMap *map = createMap();
        QVERIFY(!map->geo);
        QVERIFY(!position());
        map->onClicIcone(QStringLiteral("icone_field_rep"));
        QVERIFY(!map->poi_loc);
        QCOMPARE(map->map->markers().size(), 2);
    }

    void refusedProbeSwitchesToLocalTiles()
    {
        // Capturing starts before the map exists, so a warning from its first tile loads counts
        // too.
        DebugLogCapture log;
        // A proxy that refuses every connection: the service cannot be reached.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), LoopbackHttpServer::closedPort()));
        StationMap *map = createMap(false);
        // A centre other than the initial one shows that going offline keeps the view where it
        // was.
        map->map->setCenterZoom({20, 10}, 3);
        // Online until the refusal comes back.
        QVERIFY(map->mapProvider->isOnline);
        QTRY_VERIFY(!map->mapProvider->isOnline);
        // The provider is switched over in place, so the view keeps its tile source.
        QCOMPARE(map->map->tileSource(), map->mapProvider);
        QCOMPARE(map->map->zoomLevel(), 3.0);
        QVERIFY(qAbs(map->map->center().latitude - 20) < 1e-9);
        // The view asks the local files for every tile now.
        const QStringList urls = map->mapProvider->tileUrls({2, 5, 3});
        QCOMPARE(urls, QStringList{QStringLiteral("ressources/map/h121.jpg")});
        // The online tiles under way when the refusal came were let go of without a word from Qt.
        QTRY_VERIFY(map->map->loadQueue()->isIdle());
        step(300);
        QVERIFY2(log.warnings().isEmpty(), qPrintable(log.warnings().join(QLatin1Char('\n'))));
        // The application proxy is shared by the whole process. The setUp of the next case
        // installs the loopback one again.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void answeredProbeKeepsOnlineTiles_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a picture") << 200 << QByteArray("\x89PNG\r\n\x1a\n", 8);
        QTest::newRow("not a picture") << 200 << QByteArray("<html>hello</html>");
        QTest::newRow("not found") << 404 << QByteArray();
        QTest::newRow("server error") << 500 << QByteArray("busy");
    }

    void answeredProbeKeepsOnlineTiles()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const QString probe = QStringLiteral("/tiles/h00.jpg?g=90");
        m_server->setResponse(probe, status, body, "image/jpeg");
        // The answer is set and released before the map is made, so the probe finds it ready.
        m_server->release(probe);
        StationMap *map = createMap();
        QCOMPARE(map->probeAddress(), QStringLiteral("http://h0.127.0.0.1/tiles/h00.jpg?g=90"));
        // The log is searched for the full address with its host, and the count below goes by
        // path. The probe must be sent exactly once.
        QTRY_VERIFY(m_server->requestLog().contains(map->probeAddress()));
        QTRY_COMPARE(m_server->requestCount(probe), 1);
        step(200);
        // Any HTTP answer proves that the service can be reached, so an error status or a body
        // that is no picture keeps the map online. Only a failed connection switches to local
        // tiles.
        QVERIFY(map->mapProvider->isOnline);
        QVERIFY(map->map->tileSource()->tileUrls({2, 5, 3}).first().startsWith(QLatin1String("http://h")));
    }

    void discardedMapLetsGoOfItsSensorAndLoads()
    {
        StationMap *map = createMap(false);
        // QPointers turn null when their object is destroyed, which shows that the sensor source
        // and the view go with the map.
        QPointer<FakePositionSource> source = position();
        QPointer<TweenLornMap> view = map->map;
        QVERIFY(source && source->isStarted());
        delete map;
        QVERIFY(!source);
        QVERIFY(!view);
        // The held probe and the list that was still on its way reach nothing.
        m_server->release(QStringLiteral("/tiles/h00.jpg?g=90"));
        step(200);
    }
};

VANTREL_TEST_MAIN(TestStationMap)
#include "tst_stationmap.moc"
