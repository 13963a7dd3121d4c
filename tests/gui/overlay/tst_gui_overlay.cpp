/*
 * Builds the overlay anew for each test and data row and tears it down afterwards, so sizes,
 * visibility and timeline state do not carry over from one to the next. Layout tests share one
 * path: resize the window, call onWindowResize on the root, then read sizes and positions back
 * through the displaylist helpers. Items are reached either by a path of names through at() or by
 * the root's typed accessors, and the first tests check that both ways lead to real items.
 */
#include "GUI_PageConfig.h"
#include "GUI_PageEvents.h"
#include "GUI_PageGeoloc.h"
#include "GUI_PageMarketing.h"
#include "GUI_PageMenu.h"
#include "GUI_PageProduit.h"
#include "GUI_PageServices.h"
#include "GUI_Page_Etage1.h"
#include "displaylist.h"
#include "guifixture.h"
#include "logo.h"
#include "testmain.h"

using namespace DisplayList;

// The overlay root: its named children, the layout it forwards and the hint hand it sizes.
class TestGuiOverlay : public QObject, private GuiFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. If creation fails, the
    // QVERIFY marks the test as failed and its body is not run on a missing window or root.
    void init() { QVERIFY(create(1024, 768)); }
    void cleanup() { destroy(); }

    // Each path is also its row's name, so a failure report says directly which child could not be
    // found.
    void namedChildExists_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList paths = {"page_menu_instance/fleche_droite",
                                   "page_menu_instance/fleche_gauche",
                                   "page_menu_instance/miniatures_instance",
                                   "page_menu_instance/close_instance",
                                   "page_menu_instance/crochet_gauche",
                                   "page_menu_instance/crochet_droite",
                                   "page_menu_instance/hp_holder_instance",
                                   "page_menu_instance/bg_holder_instance",
                                   "page_menu_instance/family_holder",
                                   "page_produit_instance/close_instance",
                                   "page_produit_instance/crochet_gauche",
                                   "page_produit_instance/crochet_droite",
                                   "page_produit_instance/hp_holder_instance",
                                   "page_produit_instance/bg_holder_instance",
                                   "page_produit_instance/info_holder_instance",
                                   "page_produit_instance/logo_holder",
                                   "page_produit_instance/other_back",
                                   "page_produit_instance/TextePopUp1",
                                   "page_config_instance/bandeau/validate",
                                   "page_config_instance/bulle_moteur",
                                   "page_config_instance/bulle_moteur/moteur_holder",
                                   "page_config_instance/bulle_moteur/on_instance",
                                   "page_config_instance/close_instance",
                                   "page_config_instance/holder_background",
                                   "page_config_instance/holder_light",
                                   "page_config_instance/holder_medlight",
                                   "page_config_instance/holder_medheavy",
                                   "page_config_instance/holder_heavy",
                                   "page_config_instance/fenetre_pax/pax_holder",
                                   "page_config_instance/text_mission",
                                   "page_config_instance/phrase_mission",
                                   "page_config_instance/ecran",
                                   "page_config_instance/crochet_gauche",
                                   "page_config_instance/crochet_droite",
                                   "page_marketing_instance/close_instance",
                                   "page_marketing_instance/take_off_instance",
                                   "pageservices_instance/close_instance",
                                   "page_service_image/close_instance",
                                   "page_event_instance/close_instance",
                                   "page_event_instance/news_instance/date7",
                                   "page_event_instance/news_instance/info0",
                                   "page_event_instance/news_instance/lien3",
                                   "page_event_instance/news_instance/youtube_channel_instance",
                                   "page_geoloc_instance/bandeau_geoloc/icone_all",
                                   "page_geoloc_instance/bandeau_geoloc/icone_sales",
                                   "page_geoloc_instance/bandeau_geoloc/icone_field_rep",
                                   "page_geoloc_instance/bandeau_geoloc/icone_maintenance",
                                   "page_geoloc_instance/bandeau_geoloc/close_instance",
                                   "page_geoloc_instance/zoom_moins_instance",
                                   "page_geoloc_instance/zoom_plus_instance",
                                   "page_geoloc_instance/switch_view_instance",
                                   "page_geoloc_instance/map_holder",
                                   "logo_instance/image",
                                   "logo_instance/carreblanc",
                                   "helper",
                                   "noir_instance",
                                   "video_holder",
                                   "debugText"};
        for (const QString &path : paths)
            QTest::newRow(qPrintable(path)) << path;
    }

    // at() has to resolve every step of the path; a null result fails the row. Renaming a child in
    // the artwork therefore means changing its row as well.
    void namedChildExists()
    {
        QFETCH(QString, path);
        QVERIFY(at(path));
    }

    void childrenHaveTheirClasses()
    {
        // The accessor and the lookup by name must give the same object. Two null pointers would
        // also compare equal, so the next line is needed to prove that the menu page is there and
        // has the expected class.
        QCOMPARE(gui()->page_menu_instance(), qobject_cast<GUI_PageMenu *>(at("page_menu_instance")));
        QVERIFY(gui()->page_menu_instance());
        QVERIFY(gui()->page_produit_instance());
        QVERIFY(gui()->page_config_instance());
        QVERIFY(gui()->page_marketing_instance());
        QVERIFY(gui()->pageservices_instance());
        QVERIFY(gui()->page_service_image());
        QVERIFY(gui()->page_event_instance());
        QVERIFY(gui()->page_geoloc_instance());
        QVERIFY(gui()->logo_instance());
        // A non-null item is not enough here: it also has to count as text for the display list.
        QVERIFY(isText(gui()->debugText()));
    }

    // Siblings with the same z are painted in child order, so a later index means nearer to the
    // viewer. Both arguments of below() must be direct children of the root, because indexOf gives
    // -1 for anything else and the comparison would then say nothing about painting order.
    void layering()
    {
        const QList<QQuickItem *> order = gui()->childItems();
        auto below = [&order](QQuickItem *a, QQuickItem *b) {
            return order.indexOf(a) < order.indexOf(b);
        };
        QVERIFY(below(gui()->page_menu_instance(), gui()->page_produit_instance()));
        QVERIFY(below(gui()->page_config_instance(), gui()->page_marketing_instance()));
        // The hint hand comes after the menu and the configurator, so neither page can cover it.
        QVERIFY(below(gui()->page_menu_instance(), gui()->helper()));
        QVERIFY(below(gui()->page_config_instance(), gui()->helper()));
    }

    // The hand measures 122 x 112 in a 2048 x 1536 window and follows each axis separately. At
    // 1024 x 768 both factors are 0.5, giving 61 x 56; at 1600 x 700 they are 0.78125 and about
    // 0.456, giving about 95.3 x 51.0, so the hand is distorted and does not keep its proportions.
    void resizeLaysOutHiddenPagesAndSizesHand_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSizeF>("hand");
        QTest::newRow("1024 x 768") << 1024 << 768 << QSizeF(61, 56);
        QTest::newRow("2048 x 1536") << 2048 << 1536 << QSizeF(122, 112);
        QTest::newRow("wide 1600 x 700") << 1600 << 700 << QSizeF(122 * 1600 / 2048.0, 112 * 700 / 1536.0);
    }

    void resizeLaysOutHiddenPagesAndSizesHand()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSizeF, hand);
        // Everything is hidden before the resize, so the sizes below prove that a page is laid out
        // even while it is not shown. A page opened later then already fits the window.
        hideAll();
        resize(width, height);
        gui()->onWindowResize();

        COMPARE_NEAR(displayWidth(gui()->helper()), hand.width());
        COMPARE_NEAR(displayHeight(gui()->helper()), hand.height());
        COMPARE_NEAR(displayWidth(gui()->page_marketing_instance()), qreal(width));
        COMPARE_NEAR(displayHeight(gui()->page_event_instance()), qreal(height));
        COMPARE_NEAR(displayWidth(gui()->page_service_image()), qreal(width));
        COMPARE_NEAR(displayWidth(at("logo_instance/carreblanc")), qreal(width));
        COMPARE_NEAR(displayWidth(at("page_geoloc_instance/fond_instance")), qreal(width));
        // The button's x lies 1.2 of its own widths in from the right edge, so the expected value
        // depends on the size it was given by the same layout pass.
        const QQuickItem *menuClose = at("page_menu_instance/close_instance");
        COMPARE_NEAR(menuClose->x(), width - 1.2 * displayWidth(menuClose));
        const QQuickItem *configBracket = at("page_config_instance/crochet_droite");
        COMPARE_NEAR(displayHeight(configBracket), 0.975 * height);
        // Laying a page out must not show it. The page's name is the failure message, since the
        // loop would otherwise not tell which one appeared.
        for (const QString &page : Pages)
            QVERIFY2(!at(page)->isVisible(), qPrintable(page));
    }

    // Each screen reports its layout with a laidOut signal, and the object names are collected in
    // the order in which the signals arrive.
    void resizeOrder()
    {
        QStringList order;
        // The parameter is auto, so the lambda is instantiated for each screen class and decltype
        // picks that class's own laidOut signal. The slot writes to the local list by reference,
        // which works because the layout runs before this function returns.
        auto record = [&order](auto *screen) {
            QObject::connect(screen, &std::remove_pointer_t<decltype(screen)>::laidOut, screen,
                             [&order, screen] { order << screen->objectName(); });
        };
        record(gui()->logo_instance());
        record(gui()->page_menu_instance());
        record(gui()->page_produit_instance());
        record(gui()->page_config_instance());
        record(gui()->page_geoloc_instance());
        record(gui()->pageservices_instance());
        record(gui()->page_service_image());
        record(gui()->page_event_instance());
        record(gui()->page_marketing_instance());
        // The recorders must be connected before this call, or the first screens would be missed.
        // The whole list is compared, so a screen laid out twice or not at all fails as well as
        // one out of turn.
        gui()->onWindowResize();
        QCOMPARE(order,
                 QStringList({"logo_instance", "page_menu_instance", "page_produit_instance", "page_config_instance",
                              "page_geoloc_instance", "pageservices_instance", "page_service_image",
                              "page_event_instance", "page_marketing_instance"}));
    }

    // The window is wider than 4:3, so its height limits the logo picture: 600 x 4 / 3 = 800 wide,
    // leaving (1000 - 800) / 2 = 100 on each side. The square behind it is stretched over the full
    // 1000 x 600 instead, so it also covers those side strips.
    void logoLayout()
    {
        resize(1000, 600);
        gui()->onWindowResize();
        const QQuickItem *image = at("logo_instance/image");
        COMPARE_NEAR(displayWidth(image), 800.0);
        COMPARE_NEAR(displayHeight(image), 600.0);
        COMPARE_NEAR(image->x(), 100.0);
        const QQuickItem *square = at("logo_instance/carreblanc");
        COMPARE_NEAR(square->x(), 0.0);
        COMPARE_NEAR(displayWidth(square), 1000.0);
        COMPARE_NEAR(displayHeight(square), 600.0);
    }

    void configTakesItsSizeAsReference()
    {
        GUI_PageConfig *config = gui()->page_config_instance();
        // The reference starts at 2048 x 1536 although the window is 1024 x 768, so it is not
        // simply the window's size.
        QCOMPARE(config->this_width, 2048.0);
        QCOMPARE(config->this_height, 1536.0);
        resize(1280, 720);
        // The layout comes first so that the configurator already has its size for 1280 x 720 when
        // setNewResolution is called. The reference must then equal the displayed size, on both
        // axes.
        gui()->onWindowResize();
        gui()->setNewResolution();
        QCOMPARE(config->this_width, displayWidth(config));
        QCOMPARE(config->this_height, displayHeight(config));
    }

    // The root's timeline is already running after creation; stop and play must each be visible in
    // isPlaying at once, with no event loop turn between.
    void timeline()
    {
        QVERIFY(gui()->isPlaying());
        gui()->stop();
        QVERIFY(!gui()->isPlaying());
        gui()->play();
        QVERIFY(gui()->isPlaying());
    }
};

// The test class is declared in a source file, so its moc output is included below, after the full
// definition.
VANTREL_TEST_MAIN(TestGuiOverlay)
#include "tst_gui_overlay.moc"
