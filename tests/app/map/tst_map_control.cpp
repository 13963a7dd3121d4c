/*
 * Opens the station map page in a running application and works its controls as a user would, then
 * checks the state of the map behind them. A test calls start() to get past the intro and
 * openMap() to show the page; closeMap() returns to the menu. Main::map is the current map: it
 * survives the closing of the page and is replaced at the next opening, so a test must fetch it
 * again after openMap(). The page and its icons live on across openings. Tile requests go to a
 * loopback server set as proxy, and fades and zooms move with TestClock.
 */
#include "GUI.h"
#include "GUI_PageGeoloc.h"
#include "Main.h"
#include "Map_Lorn_Provider.h"
#include "Map_Marker.h"
#include "Settings.h"
#include "StationMap.h"
#include "TweenLornMap.h"
#include "all.h"
#include "bitmap.h"
#include "displayevents.h"
#include "displaylist.h"
#include "fakesoundbackend.h"
#include "geoloc_popup.h"
#include "loopbackhttpserver.h"
#include "mainsuite.h"
#include "nearcompare.h"
#include "pointerinput.h"
#include "testclock.h"
#include "testmain.h"
#include "testsettings.h"

#include <QFile>
#include <QTest>
#include <functional>

namespace {

const QString MapBlade = QStringLiteral("etage_2_pale_services_1");
// The order matters: litIcones() reports names in this order, and the expected lists are compared
// with it entry by entry.
const QStringList Icones = {"icone_all", "icone_sales", "icone_field_rep", "icone_maintenance"};

// A sound device that notes what the map looked like when each click started.
class WitnessSound : public FakeSoundBackend
{
public:
    // Left empty, it makes this device behave like the plain fake; clickOrder sets it once the map
    // is ready.
    std::function<QString()> witness;
    QStringList seen;

    SoundChannel *start(const QString &filePath, qreal volume, int loops, QObject *parent) override
    {
        // The state is noted before the play is handed on, so it shows what had already changed
        // when the click was asked for.
        if (witness && filePath.endsWith(QLatin1String("clic.mp3")))
            seen.append(witness());
        return FakeSoundBackend::start(filePath, volume, loops, parent);
    }
};

} // namespace

// Main opens the station map page and turns its controls into calls on the current map.
class TestMapControl : public MainSuite
{
    Q_OBJECT

private:
    // Made anew for each test in init() and kept until the application is gone.
    std::unique_ptr<LoopbackHttpServer> m_server;

    Main &start(const QSize &size = QSize(1024, 768))
    {
        // QVERIFY leaves its function with a plain return, which does not compile in one that
        // returns a reference. The lambda returns void and so can hold these checks.
        [&] {
            m_folder = std::make_unique<AppFolder>();
            // The station list has to be in the folder before the application starts, so that the
            // filters have stations to show.
            QVERIFY(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/ressources/Stations.xml"),
                                m_folder->path() + QStringLiteral("/ressources/Stations.xml")));
            QVERIFY(startApp(size));
        }();
        tapWindow();
        return *m_app->main;
    }

    GUI_PageGeoloc *page() const { return m_app->main->gui->page_geoloc_instance(); }
    // Walks down from the page one name at a time, so "bandeau_geoloc/icone_all" means the icon
    // inside the banner. Once a name is not found the item stays null through the remaining names,
    // and the caller gets null.
    QQuickItem *control(const QString &path) const
    {
        QQuickItem *item = page();
        for (const QString &name : path.split(QLatin1Char('/')))
            item = item ? DisplayList::child(item, name) : nullptr;
        return item;
    }
    QQuickItem *holder() const { return control(QStringLiteral("map_holder")); }
    QQuickItem *icone(const QString &name) const { return control(QStringLiteral("bandeau_geoloc/") + name); }
    // Measured at the moment of the call, so it follows the layout; the page should be open and
    // laid out first.
    QPointF at(const QString &path) const { return centreOf(control(path)); }
    QWindow *window() const { return m_app->window.get(); }

    // Takes the route of a tap on the blade, then steps 1100 ms to get past the page's fade-in. It
    // returns the Main it was given, so it can be wrapped around start().
    Main &openMap(Main &main)
    {
        main.objetClique = MapBlade;
        main.routeTap(MapBlade);
        TestClock::instance()->step(1100);
        return main;
    }

    // A whole click, though the press alone closes the page; the release then arrives with the
    // page already hidden.
    void closeMap() { PointerInput::click(window(), at(QStringLiteral("bandeau_geoloc/close_instance"))); }

    QStringList litIcones() const
    {
        QStringList lit;
        for (const QString &name : Icones) {
            if (qobject_cast<all *>(icone(name))->isLit())
                lit.append(name);
        }
        return lit;
    }

    // The listeners on every control of the page and on the window.
    QList<int> listenerCounts() const
    {
        QList<int> counts;
        QStringList paths = {"zoom_moins_instance", "zoom_plus_instance", "switch_view_instance",
                             "bandeau_geoloc/close_instance"};
        for (const QString &name : Icones)
            paths.append(QStringLiteral("bandeau_geoloc/") + name);
        // The fixed order makes two results comparable entry by entry: eight controls with three
        // kinds each and three kinds on the stage, 27 numbers in all. The stage is asked for Move
        // where the controls are asked for Over.
        for (const QString &path : std::as_const(paths)) {
            for (PointerEvent::Kind kind : {PointerEvent::Press, PointerEvent::Release, PointerEvent::Over})
                counts.append(DisplayEvents::listenerCount(control(path), kind));
        }
        for (PointerEvent::Kind kind : {PointerEvent::Press, PointerEvent::Release, PointerEvent::Move})
            counts.append(DisplayEvents::listenerCount(m_app->main->stage(), kind));
        return counts;
    }

private slots:
    void init()
    {
        setUp();
        // The tile service answers through the loopback proxy and keeps the probe waiting.
        m_server = std::make_unique<LoopbackHttpServer>();
        m_server->hold(QStringLiteral("/tiles/h00.jpg?g=90"));
        m_server->installAsApplicationProxy();
    }

    void cleanup()
    {
        // The application goes first, while the server its requests run through still exists. The
        // settings come last, because mapTakesTheSettingsOfTheRun leaves its own values current.
        tearDown();
        m_server.reset();
        TestSettings::installLoopback();
    }

    // There is no map before the first tap on the blade. The tap pauses the menu, uses up
    // objetClique and starts the fade: half way at 500 ms, complete by 500 + 600 = 1100 ms.
    void mapBladeOpensAFreshMap()
    {
        Main &main = start();
        QVERIFY(!main.map);
        main.objetClique = MapBlade;
        main.routeTap(MapBlade);
        QVERIFY(page()->isVisible());
        QVERIFY(!main.isMenuUpdating());
        QVERIFY(main.objetClique.isNull());
        TestClock::instance()->step(500);
        QVERIFY(page()->opacity() > 0 && page()->opacity() < 1);
        TestClock::instance()->step(600);
        QCOMPARE(page()->opacity(), 1.0);
        StationMap *map = main.map;
        QVERIFY(map);
        QCOMPARE(map->parentItem(), holder());
        QCOMPARE(map->map->width(), 1024.0);
        QCOMPARE(map->map->height(), 768.0);
        // Pinches reach the view from the first map on.
        QVERIFY(DisplayEvents::acceptsGestures(map->map));
        // The popup arrives some time after the map itself, so it is awaited; tests that use the
        // filters wait for it in the same way.
        QTRY_VERIFY(map->popup);
        QVERIFY(map->map->markers().isEmpty());
    }

    // Each map is made from the settings of the run: the tile host it probes and asks, the centre it opens on.
    void mapTakesTheSettingsOfTheRun()
    {
        Settings settings = Settings::current();
        settings.tileHost = QStringLiteral("tiles.invalid");
        settings.mapCentreLatitude = 43.3;
        settings.mapCentreLongitude = -0.4;
        // Has to happen before the map is opened, since the values are taken when the map is made.
        Settings::setCurrent(settings);
        StationMap *map = openMap(start()).map;
        QVERIFY(map);
        COMPARE_NEAR(map->map->center().latitude, 43.3);
        COMPARE_NEAR(map->map->center().longitude, -0.4);
        // The configured host gets the prefix "h0." here. Names under .invalid never resolve, so
        // the request can be seen only because the loopback proxy receives it.
        QCOMPARE(map->probeAddress(), QStringLiteral("http://h0.tiles.invalid/tiles/h00.jpg?g=90"));
        QTRY_VERIFY(m_server->requestLog().contains(map->probeAddress()));
        QCOMPARE(map->mapProvider->urlMiddle.value(Map_Lorn_Provider::ROAD), QStringLiteral(".tiles.invalid/tiles/r"));
    }

    void reopeningGivesANewMap()
    {
        Main &main = openMap(start());
        // Becomes null when the first map is destroyed, which is to happen at the second opening
        // and not at the closing.
        QPointer<StationMap> first = main.map;
        QTRY_VERIFY(first->popup);
        // Filter, zoom and map type are each moved away from their starting value, so that a map
        // used again would show up in the checks below.
        PointerInput::click(window(), at(QStringLiteral("bandeau_geoloc/icone_all")));
        first->zoomPlus();
        first->switchView();
        TestClock::instance()->step(500);
        closeMap();
        QVERIFY(!page()->isVisible());
        QVERIFY(main.isMenuUpdating());
        // Hidden with the page until the next opening.
        QCOMPARE(first->parentItem(), holder());

        openMap(main);
        // Opening again destroys the old map. The new one starts at zoom 3, in HYBRID, on the
        // centre from the settings and without markers.
        QVERIFY(!first);
        StationMap *map = main.map;
        QCOMPARE(map->parentItem(), holder());
        QCOMPARE(map->map->zoomLevel(), 3.0);
        QVERIFY(qAbs(map->map->center().latitude - Settings::current().mapCentreLatitude) < 1e-6);
        QCOMPARE(map->mapProvider->type, Map_Lorn_Provider::HYBRID);
        QVERIFY(map->mapProvider->isOnline);
        QVERIFY(map->map->markers().isEmpty());
        // The new popup may not have arrived yet, so none at all is accepted as well as a hidden
        // one.
        QVERIFY(!map->popup || !map->popup->isVisible());
    }

    void tenOpeningsLeaveOneMapAndNoNewListeners()
    {
        Main &main = openMap(start());
        closeMap();
        // Counted after one full opening and closing, so listeners added by the first opening
        // belong to the baseline. From then on ten more rounds must add none.
        const QList<int> counts = listenerCounts();
        for (int i = 0; i < 10; ++i) {
            openMap(main);
            PointerInput::click(window(), at(QStringLiteral("bandeau_geoloc/icone_sales")));
            closeMap();
        }
        // findChildren searches the whole object tree below the GUI, so an old map left anywhere
        // in it would be counted, even outside the holder.
        QCOMPARE(main.gui->findChildren<StationMap *>().size(), 1);
        QCOMPARE(holder()->childItems().size(), 1);
        QCOMPARE(holder()->childItems().first(), main.map);
        QCOMPARE(listenerCounts(), counts);
    }

    // Releasing icone_all lights the four icons, itself included; releasing a single one lights
    // that one and puts out the rest. Each row gives the releases in order and the icons lit after
    // the last.
    void filterLitStates_data()
    {
        QTest::addColumn<QStringList>("releases");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("all lights all four") << QStringList{"icone_all"} << Icones;
        QTest::newRow("sales after all") << QStringList{"icone_all", "icone_sales"} << QStringList{"icone_sales"};
        QTest::newRow("one after another")
            << QStringList{"icone_field_rep", "icone_maintenance"} << QStringList{"icone_maintenance"};
        QTest::newRow("all after one") << QStringList{"icone_maintenance", "icone_all"} << Icones;
    }

    void filterLitStates()
    {
        QFETCH(QStringList, releases);
        QFETCH(QStringList, lit);
        Main &main = openMap(start());
        QVERIFY(litIcones().isEmpty());
        for (const QString &name : std::as_const(releases))
            PointerInput::click(window(), at(QStringLiteral("bandeau_geoloc/") + name));
        QCOMPARE(litIcones(), lit);
        // Kept across closing and reopening, while the new map shows no station.
        closeMap();
        openMap(main);
        // The lit icons belong to the page, which stays, while the markers belong to the map,
        // which is new. So an icon can be lit with no station on the map.
        QCOMPARE(litIcones(), lit);
        QTRY_VERIFY(main.map->popup);
        QVERIFY(main.map->map->markers().isEmpty());
    }

    void filterShowsStationsSizedForTheWindow()
    {
        Main &main = openMap(start(QSize(1280, 800)));
        QTRY_VERIFY(main.map->popup);
        PointerInput::click(window(), at(QStringLiteral("bandeau_geoloc/icone_field_rep")));
        QCOMPARE(main.map->map->markers().size(), main.map->FieldRep_Pois.size());
        QVERIFY(!main.map->FieldRep_Pois.isEmpty());
        // Pin and popup scale with the window's width from different bases. At 1280 the pin is 34
        // * 1280 / 2048 = 21.25 wide and the popup 251 * 1280 / 1024 = 313.75.
        const qreal width = DisplayList::displayWidth(main.map->FieldRep_Pois.first()->epingle);
        QVERIFY(qAbs(width - 34 * 1280 / 2048.0) < 1e-3);
        QVERIFY(qAbs(DisplayList::displayWidth(main.map->popup) - 251 * 1280 / 1024.0) < 1e-3);
    }

    void clickOrder()
    {
        // The suite's own fake goes first, so that this one is the device from now on.
        m_sound.reset();
        auto *sound = new WitnessSound;
        m_sound.reset(sound);
        Main &main = openMap(start());
        QTRY_VERIFY(main.map->popup);
        // Set only after the map is open, so clicks sounded on the way there are not noted.
        sound->witness = [&main] {
            return QStringLiteral("%1 markers, zooming %2, %3")
                .arg(main.map->map->markers().size())
                .arg(main.map->map->isZooming())
                .arg(main.map->mapProvider->type);
        };
        PointerInput::click(window(), at(QStringLiteral("bandeau_geoloc/icone_sales")));
        PointerInput::click(window(), at(QStringLiteral("zoom_plus_instance")));
        // Lets the zoom finish, so the last entry reads "zooming 0" and shows the effect of the
        // view switch alone.
        TestClock::instance()->step(300);
        PointerInput::click(window(), at(QStringLiteral("switch_view_instance")));
        const int sales = main.map->Sales_Pois.size();
        // The filter sounds its click before it acts, hence 0 markers in the first entry. Zoom and
        // view switch act first: the second entry is already zooming and the third already has
        // ROAD.
        QCOMPARE(sound->seen, (QStringList{"0 markers, zooming 0, HYBRID",
                                           QStringLiteral("%1 markers, zooming 1, HYBRID").arg(sales),
                                           QStringLiteral("%1 markers, zooming 0, ROAD").arg(sales)}));
    }

    void buttonsActOnReleaseCloseOnPress()
    {
        Main &main = openMap(start());
        const QPointF plus = at(QStringLiteral("zoom_plus_instance"));
        PointerInput::press(window(), plus);
        // The button is held for as long as a zoom step takes, and the level stays at 3. The
        // release then brings it to 4.
        TestClock::instance()->step(300);
        QCOMPARE(main.map->map->zoomLevel(), 3.0);
        PointerInput::release(window(), plus);
        TestClock::instance()->step(300);
        QCOMPARE(main.map->map->zoomLevel(), 4.0);
        const QPointF moins = at(QStringLiteral("zoom_moins_instance"));
        PointerInput::click(window(), moins);
        TestClock::instance()->step(300);
        QCOMPARE(main.map->map->zoomLevel(), 3.0);

        const QPointF close = at(QStringLiteral("bandeau_geoloc/close_instance"));
        PointerInput::press(window(), close);
        QVERIFY(!page()->isVisible());
        QVERIFY(main.isMenuUpdating());
        // The page is already hidden when this release comes, and it must not pause the menu that
        // the press set running again.
        PointerInput::release(window(), close);
        QVERIFY(main.isMenuUpdating());
    }

    // The banner is centred at 1600 / 2 = 800 and scaled by 1600 / 2048, and the view button ends
    // 25 from the right edge, at 1575. The open map keeps the 1024x768 it was made with.
    void resizeWhileOpenLaysOutThePageOnly()
    {
        Main &main = openMap(start());
        resizeWindow(QSize(1600, 900));
        const QRectF banner = DisplayList::displayBounds(control(QStringLiteral("bandeau_geoloc")));
        QVERIFY(qAbs(banner.center().x() - 800) < 1e-3);
        QVERIFY(qAbs(banner.width() - page()->bg_width * 1600 / 2048) < 1e-3);
        const QRectF view = DisplayList::displayBounds(control(QStringLiteral("switch_view_instance")));
        QVERIFY(qAbs(view.right() - (1600 - 25)) < 1e-3);
        QCOMPARE(main.map->map->width(), 1024.0);
        QCOMPARE(main.map->map->height(), 768.0);
    }
};

VANTREL_TEST_MAIN(TestMapControl)
#include "tst_map_control.moc"
