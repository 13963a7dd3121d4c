/*
 * Map views are built over Map_Lorn_Provider, left to settle, and then asked for the state of
 * their tiles. Offline, pictures exist at zoom 3 only, and other levels show those scaled. Online,
 * a loopback server set as the application's proxy answers the requests and logs them, so the
 * tests can count and order them. The in-memory TileCache is shared between views and the disk
 * cache outlives a run, so each is emptied where a leftover picture would falsify the result.
 */
#include "Map_Lorn_Provider.h"
#include "TweenLornMap.h"
#include "apppaths.h"
#include "loopbackhttpserver.h"
#include "maptile.h"
#include "testmain.h"
#include "testwindow.h"
#include "tilecache.h"
#include "tileloadqueue.h"
#include "tilenetwork.h"

#include <QAbstractNetworkCache>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>

namespace {

// The online tiles' hosts end in this address; the loopback proxy answers for all of them.
const QString TileHost = QStringLiteral("127.0.0.1");

} // namespace

// The station map's tiles in the view: the 64 local tiles of zoom 3 offline, the online service
// reached through the loopback server standing in as the proxy.
class TestStationTiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindow> m_window;

private slots:
    void init()
    {
        // The local tiles have relative paths, so the application folder must be set before a view
        // loads any. Clearing the shared cache keeps one test's pictures out of the next.
        AppPaths::setAppDir(QStringLiteral(VANTREL_SOURCE_DIR));
        TileCache::shared().clear();
        m_window = std::make_unique<TestWindow>(1024, 768);
        QVERIFY(m_window->showAndWait());
    }
    void cleanup() { m_window.reset(); }

    void offlineOnlyZoom3_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("zoom 2") << 2.0 << false;
        QTest::newRow("zoom 3") << 3.0 << true;
        QTest::newRow("zoom 4") << 4.0 << false;
    }
    void offlineOnlyZoom3()
    {
        QFETCH(double, zoom);
        QFETCH(bool, pictures);
        auto source = std::make_shared<Map_Lorn_Provider>(TileHost);
        auto *view = new TweenLornMap(800, 600, true, source, MapLocation{46.0, 2.0}, zoom, m_window->overlay());
        // The spy exists only after the view is built, so it sees just the loads that start once
        // the constructor has returned.
        QSignalSpy started(view->loadQueue(), &TileLoadQueue::started);
        QTRY_VERIFY(view->isSettled());
        // At zooms 2 and 4 not one load may start: the tiles stay Empty instead of trying and
        // ending as Failed.
        QCOMPARE(started.isEmpty(), !pictures);
        for (const MapTile *tile : view->tiles()) {
            QCOMPARE(tile->state(), pictures ? MapTile::Shown : MapTile::Empty);
            if (pictures)
                QVERIFY(tile->urls().constFirst().startsWith(QLatin1String("ressources/map/h")));
        }
    }

    void offlineLevelsShowTheLocalTilesScaled_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("standInLevel");
        QTest::newRow("zoom 5: coarser tiles") << 5.0 << 3;
        QTest::newRow("zoom 2: finer tiles") << 2.0 << 3;
    }
    void offlineLevelsShowTheLocalTilesScaled()
    {
        QFETCH(double, zoom);
        QFETCH(int, standInLevel);
        auto source = std::make_shared<Map_Lorn_Provider>(TileHost);
        auto *view = new TweenLornMap(800, 600, true, source, MapLocation{46.0, 2.0}, 3, m_window->overlay());
        QTRY_VERIFY(view->isSettled());
        // The view has to settle at zoom 3 first, since the pictures loaded there are the ones
        // that stand in after the change.
        view->setZoomLevel(zoom);
        // Checked at once, without waiting: the new level has nothing to load offline, so the view
        // must not become unsettled.
        QVERIFY(view->isSettled());
        // The drawn level has no pictures of its own; the cached ones of zoom 3 lie under it.
        const QList<MapTile *> all = view->findChildren<MapTile *>();
        QList<MapTile *> standIns;
        for (MapTile *tile : all) {
            if (tile->level() == standInLevel)
                standIns.append(tile);
        }
        QVERIFY(!standIns.isEmpty());
        for (const MapTile *tile : std::as_const(standIns)) {
            QCOMPARE(tile->state(), MapTile::Shown);
            QVERIFY(tile->z() < 0);
        }
        const QPointF centre(400, 300);
        QVERIFY(std::any_of(standIns.cbegin(), standIns.cend(), [&](const MapTile *tile) {
            return QRectF(tile->position(), tile->size()).contains(centre);
        }));
        const QList<MapTile *> drawn = view->tiles();
        QVERIFY(std::all_of(drawn.cbegin(), drawn.cend(), [](const MapTile *tile) { return tile->state() == MapTile::Empty; }));
    }

    void onlineThroughTheProxy()
    {
        LoopbackHttpServer server;
        // The tile addresses carry no port: what an earlier run left in the disk cache must go.
        TileNetwork::manager()->cache()->clear();
        server.installAsApplicationProxy();
        // 86400 seconds, a day, lets the disk cache keep the answers; the second view below
        // depends on that.
        server.setExtraHeaders({"Cache-Control: max-age=86400"});
        // Three digits from 0 to 3 give 4 x 4 x 4 = 64 keys, "000" to "333". Each local picture is
        // served under the online address with the same key.
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                for (int c = 0; c < 4; ++c) {
                    const QString key = QString::number(a) + QString::number(b) + QString::number(c);
                    QFile file(AppPaths::resolve(QStringLiteral("ressources/map/h%1.jpg").arg(key)));
                    QVERIFY(file.open(QIODevice::ReadOnly));
                    server.setResponse(QStringLiteral("/tiles/h%1.jpeg?g=90").arg(key), 200, file.readAll(),
                                       "image/jpeg");
                }
        auto source = std::make_shared<Map_Lorn_Provider>(TileHost);
        source->isOnline = true;
        auto *view = new TweenLornMap(500, 400, true, source, m_window->overlay());
        // With one load at a time, the order of the log is the order in which the view asked for
        // its tiles.
        view->loadQueue()->setMaxConcurrent(1);
        // Column 3.4 and row 3.7 lie inside tile 3, 3, which makes that tile the one under the
        // centre and the first expected in the log.
        const MapLocation centre = source->coordinateLocation(TileCoordinate{3.4, 3.7, 3});
        view->setCenterZoom(centre, 3);
        QTRY_VERIFY(view->isSettled());
        for (const MapTile *tile : view->tiles())
            QCOMPARE(tile->state(), MapTile::Shown);
        const QStringList log = server.requestLog();
        // One request for each tile: none is asked for twice and none is fetched beyond those in
        // the view.
        QCOMPARE(log.size(), view->tiles().size());
        // Hosts such as "h1.127.0.0.1" resolve nowhere: only the proxy brings them here. The tile under
        // the centre comes first.
        TileCoordinate under{3, 3, 3};
        QCOMPARE(log.constFirst(), source->tileUrls(under).constFirst());
        QVERIFY(log.constFirst().startsWith(QLatin1String("http://h")));

        // Opened again after the in-memory pictures are gone: the disk cache answers.
        delete view;
        // Left in place, the in-memory pictures could fill the new view and the disk cache would
        // go untested.
        TileCache::shared().clear();
        auto *again = new TweenLornMap(500, 400, true, source, centre, 3, m_window->overlay());
        QTRY_VERIFY(again->isSettled());
        for (const MapTile *tile : again->tiles())
            QCOMPARE(tile->state(), MapTile::Shown);
        // The log has not grown, so the second view was filled without a single new request.
        QCOMPARE(server.requestLog().size(), log.size());
    }

    void onlineFailureMarksTheTile()
    {
        // No response is set on this server, so it has no picture to give for any tile.
        LoopbackHttpServer server;
        server.installAsApplicationProxy();
        auto source = std::make_shared<Map_Lorn_Provider>(TileHost);
        source->isOnline = true;
        source->type = Map_Lorn_Provider::ROAD;
        auto *view = new TweenLornMap(300, 200, true, source, MapLocation{10.0, 10.0}, 7, m_window->overlay());
        QTRY_VERIFY(view->isSettled());
        // The requests did go out, so Failed below comes from the answer and not from tiles that
        // were never asked for.
        QVERIFY(!server.requestLog().isEmpty());
        for (const MapTile *tile : view->tiles())
            QCOMPARE(tile->state(), MapTile::Failed);
    }
};

VANTREL_TEST_MAIN(TestStationTiles)
#include "tst_stationtiles.moc"
