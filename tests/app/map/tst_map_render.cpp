/*
 * Opens the real map page in a window, grabs one frame and compares its pixels with the local tile
 * pictures and with the pins' head colours. The proxy is pointed at a closed port before the
 * application object exists, so tile requests fail from the start. Taps and steps of the test
 * clock then lead to the map and choose the "all" icon. The boxes collected from the markers serve
 * both checks: tile samples keep clear of them, and head colours are counted inside them.
 */
#include "GUI.h"
#include "GUI_PageGeoloc.h"
#include "Main.h"
#include "Map_Lorn_Provider.h"
#include "Map_Marker.h"
#include "StationMap.h"
#include "TweenLornMap.h"
#include "apppaths.h"
#include "bitmap.h"
#include "displaylist.h"
#include "fakesensorbackend.h"
#include "fakesoundbackend.h"
#include "loopbackhttpserver.h"
#include "maptile.h"
#include "pointerinput.h"
#include "testclock.h"
#include "testmain.h"

#include <QImage>
#include <QNetworkProxy>
#include <QQuickWindow>
#include <QTest>
#include <cmath>

namespace {

// Each channel has to pass by itself: at tolerance 40 a red difference of 40 is accepted, while 41
// in one channel fails even if the other two are equal.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The heads' colours, told apart by their strongest channel.
bool hasHeadColour(QRgb c, const QString &picture)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    // The upper bounds keep light map areas out: white has enough red but fails on green.
    if (picture == QLatin1String("maintenance"))
        return r > 160 && g < 130 && b < 110;
    if (picture == QLatin1String("field_rep"))
        return g > 120 && r < 120 && b < 130;
    // Any other name ends here, which for this test means "all".
    return r > 90 && b > 120 && g < 110;
}

} // namespace

// The map page in a window on the shipped tiles and stations: after "all", the local tiles fill the
// map and every pin in sight shows its head in its colour.
class TestMapRender : public QObject
{
    Q_OBJECT

private slots:
    void tilesAndPinsDrawn();
};

void TestMapRender::tilesAndPinsDrawn()
{
    // The fakes and the window are declared before `main`, so they are destroyed after it.
    FakeSoundBackend sounds;
    FakeSensorBackend sensors(false, false);
    // Every connection to the tile service is refused: the map falls back to its local tiles.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), LoopbackHttpServer::closedPort()));
    AppPaths::setAppDir(QString());
    QQuickWindow window;
    window.resize(1024, 768);
    Main main(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(main.bComplete, 60000);
    PointerInput::click(&window, QPointF(512, 384));
    TestClock::instance()->step(1200);

    main.routeTap(QStringLiteral("etage_2_pale_services_1"));
    TestClock::instance()->step(1100);
    StationMap *map = main.map;
    QVERIFY(map);
    // The sampling below compares with local pictures, so the provider has to be offline before
    // any tile is judged.
    QTRY_VERIFY(!map->mapProvider->isOnline);
    QTRY_VERIFY(map->popup);
    QQuickItem *icon = DisplayList::child(DisplayList::child(main.gui->page_geoloc_instance(), "bandeau_geoloc"),
                                          QStringLiteral("icone_all"));
    PointerInput::click(&window, icon->mapToScene(DisplayList::displayBounds(icon).center()));
    QVERIFY(!map->map->markers().isEmpty());
    // The macro evaluates the lambda again on each poll, so every poll moves the clock on and
    // reads a fresh tile list. An empty list is refused explicitly because all_of is true for it.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            TestClock::instance()->step(50);
            const QList<MapTile *> tiles = map->map->tiles();
            return !tiles.isEmpty() && std::all_of(tiles.cbegin(), tiles.cend(), [](MapTile *t) {
                return t->state() != MapTile::Loading;
            });
        }(),
        20000);
    TestClock::instance()->step(400);

    QImage grab;
    QTRY_VERIFY(!(grab = window.grabWindow()).isNull());
    grab = grab.convertToFormat(QImage::Format_RGB32);

    // Pins and their boxes, in window pixels.
    QList<QPair<QRectF, QString>> pins;
    for (QQuickItem *item : map->map->markers()) {
        auto *pin = qobject_cast<Map_Marker *>(item);
        // The order decides: a marker found in both lists counts as "all", and one found in
        // neither as "maintenance".
        const QString picture = map->Sales_Pois.contains(pin) ? QStringLiteral("all")
            : map->FieldRep_Pois.contains(pin)                ? QStringLiteral("field_rep")
                                                              : QStringLiteral("maintenance");
        pins.append({pin->epingle->mapRectToScene(QRectF(QPointF(), pin->epingle->size())), picture});
    }
    const auto underPin = [&](const QPointF &p) {
        return std::any_of(pins.cbegin(), pins.cend(), [&](const auto &pin) { return pin.first.adjusted(-3, -3, 3, 3).contains(p); });
    };

    // Tiles: the window shows the local tile picture under each sampled point.
    int sampled = 0;
    int matching = 0;
    // The grid has 15 rows and 24 columns, so at most 360 points are sampled, fewer where pins
    // lie.
    for (int y = 120; y < 640; y += 37) {
        for (int x = 20; x < 1004; x += 41) {
            const QPointF p(x, y);
            if (underPin(p))
                continue;
            const TileCoordinate c = map->map->pointCoordinate(map->map->mapFromScene(p));
            const TileCoordinate tile{std::floor(c.row), std::floor(c.column), 3};
            const QImage picture(AppPaths::resolve(QStringLiteral("ressources/map/h%1.jpg")
                                                       .arg(map->mapProvider->getZoomString(tile))));
            QVERIFY(!picture.isNull());
            // The fraction of the coordinate gives the place in the tile: column 5.25 is tile 5,
            // and 0.25 * 256 is pixel 64 across.
            const QPoint inside(int((c.column - tile.column) * 256), int((c.row - tile.row) * 256));
            ++sampled;
            if (near(grab.pixel(x, y), picture.pixel(inside), 40))
                ++matching;
        }
    }
    QVERIFY2(matching >= sampled * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(matching).arg(sampled)));

    // Pins: each one in sight below the banner whose head no later pin covers shows its head colour.
    int checked = 0;
    for (int i = 0; i < pins.size(); ++i) {
        const auto &[box, picture] = pins.at(i);
        // The head is the square at the top of the box: a pin 30 wide and 45 high is searched only
        // in its upper 30 by 30 pixels.
        const QRectF head(box.left(), box.top(), box.width(), box.width());
        // These limits also keep the pixel reads below inside the grabbed image.
        if (box.top() < 100 || box.bottom() > 680 || box.left() < 0 || box.right() > 1024)
            continue;
        if (std::any_of(pins.cbegin() + i + 1, pins.cend(), [&](const auto &later) { return later.first.intersects(head); }))
            continue;
        int coloured = 0;
        for (int y = int(box.top()); y < int(box.top() + box.width()); ++y) {
            for (int x = int(box.left()); x < int(box.right()); ++x)
                coloured += hasHeadColour(grab.pixel(x, y), picture) ? 1 : 0;
        }
        QVERIFY2(coloured >= 20, qPrintable(QStringLiteral("%1 pin at %2,%3: %4 pixels")
                                                .arg(picture)
                                                .arg(box.left())
                                                .arg(box.top())
                                                .arg(coloured)));
        ++checked;
    }
    // Without this minimum the loop could pass by skipping every pin.
    QVERIFY(checked >= 10);
    // The proxy is application-wide, so it is set back once the checks are done.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

VANTREL_RENDER_TEST_MAIN(TestMapRender)
#include "tst_map_render.moc"
