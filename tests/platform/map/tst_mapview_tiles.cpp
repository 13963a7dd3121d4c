/*
 * Puts a map view over a fake tile source and checks which tile loads start, in which order, and
 * what each tile shows afterwards. The view starts its loads from the event loop, so a test makes
 * the view, attaches its spies, and only then turns the loop until the view reports that it is
 * settled. Two tests leave the view out and drive a load queue alone against a local HTTP port.
 * The tile cache, the network manager and the test clock are shared by the whole process, so a
 * test that changes a limit there must put it back.
 */
#include "debuglogcapture.h"
#include "loopbackhttpserver.h"
#include "mapviewfixture.h"
#include "tilenetwork.h"
#include "testmain.h"
#include "tween.h"

#include <QBuffer>
#include <QFile>
#include <QNetworkReply>
#include <cmath>

// The map view's tiles: which load, in what order, how they show, the shared cache, failures and
// a source handed again.
class TestMapViewTiles : public QObject, private MapViewFixture
{
    Q_OBJECT

    static QString nameOf(const QString &url)
    {
        // The last two segments are the row and the column, so an address ending in 3/4/5.png
        // gives "4,5". At least two segments are needed, or the index goes below zero.
        const QStringList parts = url.split(QLatin1Char('/'));
        return parts.at(parts.size() - 2) + QLatin1Char(',') + parts.last().section(QLatin1Char('.'), 0, 0);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void tilesOfTheViewNearestTheCentreFirst()
    {
        writeLevel(3);
        // Centre at zoom-0 pixel (125, 126.5): at zoom 3, x 1000 and y 1012 of a 2048-pixel world.
        const MapLocation centre = m_source->coordinateLocation(TileCoordinate{126.5 / 256, 125.0 / 256, 0});
        // The 8 by 8 tiles of zoom 3 make the scale 8: 125 * 8 = 1000 and 126.5 * 8 = 1012. Half
        // the view to each side gives the pixel ranges below, and dividing by 256 gives the tiles:
        // 700 / 256 is 2.7 and 1300 / 256 is 5.1, hence columns 2 to 5.
        MapView *view = makeView(600, 400, centre, 3, 1);
        QSignalSpy started(view->loadQueue(), &TileLoadQueue::started);
        QTRY_VERIFY(view->isSettled());
        // x 700 to 1300: columns 2 to 5; y 812 to 1212: rows 3 and 4.
        QCOMPARE(tileNames(view), QStringList({"3,2", "3,3", "3,4", "3,5", "4,2", "4,3", "4,4", "4,5"}));
        QStringList order;
        for (const QList<QVariant> &args : std::as_const(started))
            order.append(nameOf(args.at(0).toString()));
        // Eight starts for eight tiles also shows that no load began inside makeView(), before the
        // spy was attached.
        QCOMPARE(order.size(), 8);
        // The tile under the centre first, then by distance from it.
        QCOMPARE(order.first(), QStringLiteral("3,3"));
        double last = 0;
        for (const QString &name : std::as_const(order)) {
            const int row = name.section(QLatin1Char(','), 0, 0).toInt();
            const int column = name.section(QLatin1Char(','), 1, 1).toInt();
            // Measured from the middle of the tile to the centre of the view. Tile 3,3 has its
            // middle at (896, 896), about 156 pixels away; tile 4,3 at (896, 1152) is about 174
            // away and must come later. Equal distances may come in either order.
            const double distance = std::hypot(column * 256 + 128 - 1000.0, row * 256 + 128 - 1012.0);
            QVERIFY2(distance >= last, qPrintable(order.join(QLatin1Char(' '))));
            last = distance;
        }
    }

    void fewLoadsAtOnce()
    {
        writeLevel(3);
        // At 256 pixels a tile this view needs at least five columns and four rows. It has to need
        // more tiles than DefaultConcurrent, or nothing would be left waiting for the second
        // check.
        MapView *view = makeView(1100, 800, {0.0, 0.0}, 3);
        QCoreApplication::processEvents();
        QVERIFY(view->loadQueue()->running().size() <= TileLoadQueue::DefaultConcurrent);
        QVERIFY(!view->loadQueue()->waiting().isEmpty());
        QTRY_VERIFY(view->isSettled());
    }

    void oneLoadPerPicture()
    {
        writeLevel(2);
        // At zoom 2 the bounds are narrower than this view: the wrapped fifth column repeats the first.
        MapView *view = makeView(1150, 800, {0.0, 0.0}, 2);
        QSignalSpy started(view->loadQueue(), &TileLoadQueue::started);
        QTRY_VERIFY(view->isSettled());
        QVERIFY(view->tileAt(1, 4));
        // Two tiles at different places share one address, and a single load has to bring both to
        // Shown.
        QCOMPARE(view->tileAt(1, 4)->urls(), view->tileAt(1, 0)->urls());
        QCOMPARE(view->tileAt(1, 4)->state(), MapTile::Shown);
        QCOMPARE(view->tileAt(1, 0)->state(), MapTile::Shown);
        QSet<QString> distinct;
        for (const QList<QVariant> &args : std::as_const(started))
            distinct.insert(args.at(0).toString());
        QCOMPARE(started.count(), distinct.size());
        // Zoom 2 has 4 by 4 pictures, so 16 loads serve the whole view however many columns
        // repeat.
        QCOMPARE(started.count(), 16);
    }

    void tilesFadeInBoundToThemselves()
    {
        writeLevel(3);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 3);
        QTRY_VERIFY(view->isSettled());
        MapTile *tile = view->tileAt(3, 3);
        QCOMPARE(tile->state(), MapTile::Shown);
        // The picture has arrived, but the test clock has not moved since, so the fade is still at
        // its start.
        QCOMPARE(tile->opacity(), 0.0);
        TestClock::instance()->step(128);
        // The fade is linear over 250: after 128 the opacity is 128 / 250 = 0.512.
        COMPARE_NEAR(tile->opacity(), 128.0 / 250.0);
        // Cancelling the view's animations leaves the fades running.
        Tween::killTweensOf(view);
        // The clock now stands 256 past the start of the fade, beyond its 250, and the opacity
        // must stop at exactly 1.
        TestClock::instance()->step(128);
        QCOMPARE(tile->opacity(), 1.0);
    }

    void secondViewShowsCachedTilesAtOnce()
    {
        writeLevel(3);
        MapView *first = makeView(600, 400, {0.0, 0.0}, 3);
        QTRY_VERIFY(first->isSettled());
        // The pictures must outlive the view that loaded them; from here on only the shared cache
        // can supply them.
        delete first;
        MapView *second = makeView(600, 400, {0.0, 0.0}, 3);
        QSignalSpy started(second->loadQueue(), &TileLoadQueue::started);
        QCoreApplication::processEvents();
        // One turn of the loop is enough, since no load has to be waited for.
        QVERIFY(second->isSettled());
        QCOMPARE(started.count(), 0);
        // Cached tiles skip the fade: the clock is not stepped here, so a fading tile would still
        // be at 0.
        for (const MapTile *tile : second->tiles())
            QCOMPARE(tile->opacity(), 1.0);
        // A decoded tile counts 256 * 256 pixels of 4 bytes, 262144 bytes, and the view shows
        // eight of them.
        QVERIFY(TileCache::shared().bytes() >= 8 * 256 * 256 * 4);
    }

    void cacheBoundedInBytes()
    {
        writeLevel(3);
        // Room for three of the view's eight tiles. The limit counts decoded bytes, not the size
        // of the files.
        TileCache::shared().setMaxBytes(3 * 256 * 256 * 4);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 3);
        // The view still settles with a cache smaller than itself: a picture dropped from the
        // cache does not hold up the tile that asked for it.
        QTRY_VERIFY(view->isSettled());
        QVERIFY(TileCache::shared().bytes() <= 3 * 256 * 256 * 4);
        QCOMPARE(TileCache::shared().count(), 3);
        // The cache is shared with the tests that follow, so its usual limit is restored.
        TileCache::shared().setMaxBytes(TileCache::DefaultBytes);
    }

    void failingTileStaysEmpty()
    {
        writeLevel(3);
        // Two ways to fail: here the file is missing, below it exists but cannot be decoded. Both
        // must end in the same state.
        QVERIFY(QFile::remove(m_dir->filePath(FakeTileSource::tilePath(3, 3, 4))));
        QFile broken(m_dir->filePath(FakeTileSource::tilePath(3, 4, 3)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        MapView *view = makeView(600, 400, {0.0, 0.0}, 3);
        // A failed tile counts as done; if it did not, the view would never settle.
        QTRY_VERIFY(view->isSettled());
        for (const auto &[row, column] : {std::pair{3, 4}, std::pair{4, 3}}) {
            MapTile *tile = view->tileAt(row, column);
            QCOMPARE(tile->state(), MapTile::Failed);
            // Without this flag Qt Quick asks the item for nothing to paint, so the failed tile
            // leaves no mark.
            QVERIFY(!tile->flags().testFlag(QQuickItem::ItemHasContents));
        }
        QCOMPARE(view->tileAt(3, 3)->state(), MapTile::Shown);
    }

    void tilesLeavingTheViewAreCancelled()
    {
        writeLevel(4);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 4, 1);
        QCoreApplication::processEvents();
        QVERIFY(!view->loadQueue()->waiting().isEmpty());
        const QStringList before = view->loadQueue()->waiting();
        // The jump is long enough that the old and the new view have no tile in common. After a
        // short move some addresses would rightly stay in the queue and the check below would
        // fail.
        view->setCenter({50.0, 100.0});
        QCoreApplication::processEvents();
        for (const QString &url : view->loadQueue()->waiting())
            QVERIFY(!before.contains(url));
        QTRY_VERIFY(view->isSettled());
    }

    // A refused server fails every load; the first failure to arrive makes the view let go of all
    // the others, some of which know their own failure already.
    void loadsDroppedOnceTheyFailedStayQuiet()
    {
        DebugLogCapture log;
        TileLoadQueue queue;
        QStringList urls;
        // As many addresses as the queue runs at once, so that every load is in flight when the
        // first failure arrives.
        for (int i = 0; i < TileLoadQueue::DefaultConcurrent; ++i)
            urls.append(QStringLiteral("http://127.0.0.1:%1/tiles/%2.png").arg(LoopbackHttpServer::closedPort()).arg(i));
        // The network manager is shared, so its replies are filtered by address to leave out those
        // of other users. A reply disappears from this list once it is deleted.
        const auto replies = [&urls] {
            QList<QNetworkReply *> ours;
            for (QNetworkReply *reply : TileNetwork::manager()->findChildren<QNetworkReply *>()) {
                if (urls.contains(reply->url().toString()))
                    ours.append(reply);
            }
            return ours;
        };
        queue.setWanted(urls);
        QCOMPARE(replies().size(), urls.size());
        // Declared after the queue and so destroyed before it, which cuts the connections below
        // before the queue they capture is gone.
        QObject context;
        for (QNetworkReply *reply : replies())
            connect(reply, &QNetworkReply::errorOccurred, &context, [&queue] { queue.clear(); });
        // Waits until the dropped replies are really deleted, since a late warning could come at
        // any moment until then.
        QTRY_VERIFY(replies().isEmpty());
        QVERIFY(queue.isIdle());
        QVERIFY2(log.warnings().isEmpty(), qPrintable(log.warnings().join(QLatin1Char('\n'))));
    }

    // A load no longer wanted stops its transfer: the server sees its connection closed.
    void droppedLoadClosesItsConnection()
    {
        LoopbackHttpServer server;
        const QString path = QStringLiteral("/tiles/slow.png");
        server.hold(path);
        TileLoadQueue queue;
        QSignalSpy failed(&queue, &TileLoadQueue::failed);
        queue.setWanted({server.url(path)});
        // The request must have reached the server before it is dropped; otherwise the later count
        // of 0 would prove nothing.
        QTRY_COMPARE(server.waitingCount(path), 1);
        queue.setWanted({});
        QVERIFY(queue.isIdle());
        QTRY_COMPARE(server.waitingCount(path), 0);
        // Dropping a load is no failure, so nobody is told of one.
        QCOMPARE(failed.size(), 0);
    }

    void sourceHandedAgainReloadsEveryTile()
    {
        LoopbackHttpServer server;
        QImage picture(256, 256, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        m_source->remoteBase = server.url(QStringLiteral("/v1"));
        const QString path = QStringLiteral("/v1/") + FakeTileSource::tilePath(3, 3, 3);
        // Rows 2 to 5 and columns 1 to 6 cover more than the view needs, so each tile it asks for
        // has an answer.
        for (int row = 2; row < 6; ++row)
            for (int column = 1; column < 7; ++column)
                server.setResponse(QStringLiteral("/v1/") + FakeTileSource::tilePath(3, row, column), 200, png,
                                   "image/png");
        // Holding one answer keeps that tile loading while the source is handed over again.
        server.hold(path);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 3);
        QTRY_COMPARE(server.waitingCount(path), 1);
        MapTile *old = view->tileAt(3, 3);
        QVERIFY(old);
        // Handed again, as the station map does after switching its picture type.
        view->setTileSource(m_source);
        // The same source pointer must not be taken for "no change": the tile is either replaced
        // or loading anew. The old pointer is only compared, never followed, because its tile may
        // be deleted by now.
        QVERIFY(view->tileAt(3, 3) != old || view->tileAt(3, 3)->state() == MapTile::Loading);
        // The first request was cut short, and the second one shows that the tile was fetched
        // again.
        QTRY_COMPARE(server.requestCount(path), 2);
        server.release(path);
        QTRY_VERIFY(view->isSettled());
        QCOMPARE(view->tileAt(3, 3)->state(), MapTile::Shown);
        QCOMPARE(view->tileAt(3, 3)->image().pixelColor(10, 10), QColor(Qt::darkGreen));
    }

    void levelWithoutTilesLoadsNothing()
    {
        m_source->levelsWithoutTiles = {4};
        MapView *view = makeView(600, 400, {0.0, 0.0}, 4);
        QSignalSpy started(view->loadQueue(), &TileLoadQueue::started);
        // Two turns of the loop give a wrongly queued load the chance to start before the count is
        // checked.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 0);
        QVERIFY(!view->tiles().isEmpty());
        for (const MapTile *tile : view->tiles())
            QCOMPARE(tile->state(), MapTile::Empty);
    }

    void panStepCost()
    {
        writeLevel(3);
        MapView *view = makeView(1200, 900, {0.0, 0.0}, 3.4);
        QTRY_VERIFY(view->isSettled());
        // Ten seconds of frames of a pan: each moves the matrix, the tiles and markers follow and the
        // grid is checked.
        QBENCHMARK_ONCE {
            for (int frame = 0; frame < 600; ++frame) {
                // Even frames move one pixel right and odd frames one pixel back, so the view
                // never drifts more than a pixel and stays settled. Multiplying the translation on
                // the right applies it after the zoom, in view pixels.
                view->setMatrix(view->matrix() * QTransform::fromTranslate(frame % 2 ? -1 : 1, 0));
                QVERIFY(view->isSettled());
            }
        }
    }

    void previousLevelStaysUntilTheNextIsComplete()
    {
        writeLevel(3);
        writeLevel(4);
        MapView *view = makeView(600, 400, {0.0, 0.0}, 3);
        QTRY_VERIFY(view->isSettled());
        view->setZoomLevel(4);
        QCoreApplication::processEvents();
        // Searches the children instead of asking tiles(), to find the tiles of the level being
        // left as well.
        const QList<MapTile *> all = view->findChildren<MapTile *>();
        QVERIFY(std::any_of(all.cbegin(), all.cend(), [](const MapTile *t) { return t->level() == 3; }));
        QTRY_VERIFY(view->isSettled());
        // One more turn after settling, so that the old level's tiles have time to go.
        QCoreApplication::processEvents();
        const QList<MapTile *> after = view->findChildren<MapTile *>();
        QVERIFY(std::all_of(after.cbegin(), after.cend(), [](const MapTile *t) { return t->level() == 4; }));
    }
};

VANTREL_TEST_MAIN(TestMapViewTiles)
#include "tst_mapview_tiles.moc"
