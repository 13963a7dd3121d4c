/*
 * Checks what the pages have in common and where they differ: how they fit the window, when their
 * close button acts and which of them sound a click. Layout tests resize the window, run the
 * root's onWindowResize and measure the result. Click tests show one page, lay it out and send
 * pointer events to the centre of a button in window coordinates, so they pass through the stage's
 * real hit testing. Fades run on the test clock, and a fake backend records the sounds.
 */
#include "GUI_HotPoint.h"
#include "GUI_PageGeoloc.h"
#include "GUI_PageProduit.h"
#include "GUI_PageServices.h"
#include "displaylist.h"
#include "fakesoundbackend.h"
#include "guifixture.h"
#include "pagescreen.h"
#include "pointerinput.h"
#include "sound.h"
#include "stage.h"
#include "testclock.h"
#include "testmain.h"

using namespace DisplayList;

// The page contract on the real artwork: the shared frame, the stretched and 2048 x 1536 layouts,
// the close buttons and the pages' own clicks.
class TestGuiPages : public QObject, private GuiFixture
{
    Q_OBJECT

private slots:
    // The sound backend is made before the overlay so that it is already in place when the pages
    // create their clips. Hiding everything afterwards leaves each test to show just the page it
    // needs, with no other page or hint hand over the button it clicks.
    void init()
    {
        m_sounds = std::make_unique<FakeSoundBackend>();
        QVERIFY(create(1024, 768));
        hideAll();
    }

    // The reverse of init: the pages and their clips go first, while the backend still exists.
    void cleanup()
    {
        destroy();
        m_sounds.reset();
    }

    void frameLayout_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Three pages in three window shapes make nine rows: 4:3, wide and upright. The last two
        // make different axes the limit for the close button.
        for (const char *page : {"page_menu_instance", "page_produit_instance", "page_config_instance"}) {
            QTest::addRow("%s 1024 x 768", page) << page << 1024 << 768;
            QTest::addRow("%s 1600 x 700", page) << page << 1600 << 700;
            QTest::addRow("%s 600 x 800", page) << page << 600 << 800;
        }
    }

    void frameLayout()
    {
        QFETCH(QString, page);
        QFETCH(int, width);
        QFETCH(int, height);
        const qreal W = width;
        const qreal H = height;
        resize(width, height);
        gui()->onWindowResize();

        const QQuickItem *gauche = at(page + "/crochet_gauche");
        const QQuickItem *droite = at(page + "/crochet_droite");
        for (const QQuickItem *crochet : {gauche, droite}) {
            // The brackets are stretched on each axis without keeping their shape. At 1024 x 768
            // each is about 14.6 wide and 748.8 high, with 9.6 left free above and below.
            COMPARE_NEAR(displayWidth(crochet), W / 70);
            COMPARE_NEAR(displayHeight(crochet), 0.975 * H);
            COMPARE_NEAR(displayBounds(crochet).top(), 0.0125 * H);
        }
        // The bracket's origin is in the middle of its width, so an x of W / 140, half of W / 70,
        // puts its outer edge exactly on the window's edge. The right bracket mirrors this.
        COMPARE_NEAR(gauche->x(), W / 140);
        COMPARE_NEAR(displayBounds(gauche).left(), 0);
        COMPARE_NEAR(droite->x(), W - W / 140);
        COMPARE_NEAR(displayBounds(droite).right(), W);

        const QQuickItem *close = at(page + "/close_instance");
        const qreal w = displayWidth(close);
        const qreal h = displayHeight(close);
        // The button must fit a box of W / 9 by H / 9 and touch at least one of its limits; the
        // first check alone would also accept a button that is far too small. At 1024 x 768 the
        // height decides and it is about 85.3 wide and high; at 600 x 800 the width decides,
        // giving about 66.7.
        QVERIFY(w <= W / 9 + 1e-3 && h <= H / 9 + 1e-3);
        QVERIFY(qAbs(w - W / 9) < 1e-3 || qAbs(h - H / 9) < 1e-3);
        COMPARE_NEAR(w, h); // the round button keeps its shape
        // The offsets are in the button's own size, so they shrink with it: at 1024 x 768, x is
        // 1024 - 1.2 x 85.33 = 921.6 and y about 17.1.
        COMPARE_NEAR(close->x(), W - 1.2 * w);
        COMPARE_NEAR(close->y(), 0.2 * h);
    }

    void stretchedPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<qreal>("fractionOfWindow"); // 0: the set-up size scaled by W / 1024, H / 768
        QTest::newRow("marketing") << "page_marketing_instance" << 1.0;
        QTest::newRow("news") << "page_event_instance" << 1.0;
        QTest::newRow("image services") << "page_service_image" << 1.0;
        QTest::newRow("text services") << "pageservices_instance" << 0.0;
    }

    void stretchedPages()
    {
        QFETCH(QString, page);
        QFETCH(qreal, fractionOfWindow);
        QQuickItem *screen = at(page);
        // Measured before the resize, while the page still has its size for 1024 x 768; afterwards
        // this starting size could no longer be read.
        const QSizeF drawn(displayWidth(screen), displayHeight(screen));
        resize(1600, 700);
        gui()->onWindowResize();
        // A positive fraction means that the page fills the window. Zero means that it keeps its
        // own size, scaled by 1600 / 1024 = 1.5625 across and 700 / 768, about 0.91, down.
        const QSizeF expected = fractionOfWindow > 0 ? QSizeF(1600, 700)
                                                     : QSizeF(drawn.width() * 1600 / 1024, drawn.height() * 700 / 768);
        COMPARE_NEAR(displayWidth(screen), expected.width());
        COMPARE_NEAR(displayHeight(screen), expected.height());
    }

    void mapPageLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1024 x 768") << 1024 << 768;
        QTest::newRow("2048 x 1536") << 2048 << 1536;
        QTest::newRow("1600 x 700") << 1600 << 700;
    }

    // The page's bg_, zoom_ and switch_ fields hold sizes for a 2048 x 1536 window, and the
    // controls scale from them on each axis. The margins of 10 and 25 are window pixels and stay
    // the same at every size, so they must not be multiplied by the scale.
    void mapPageLayout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const qreal W = width;
        const qreal H = height;
        auto *page = gui()->page_geoloc_instance();
        resize(width, height);
        gui()->onWindowResize();

        const QRectF banner = displayBounds(at("page_geoloc_instance/bandeau_geoloc"));
        COMPARE_NEAR(banner.width(), page->bg_width * W / 2048);
        COMPARE_NEAR(banner.height(), page->bg_height * H / 1536);
        COMPARE_NEAR(banner.center().x(), W / 2);
        COMPARE_NEAR(banner.top(), 10);
        const QRectF moins = displayBounds(at("page_geoloc_instance/zoom_moins_instance"));
        const QRectF plus = displayBounds(at("page_geoloc_instance/zoom_plus_instance"));
        COMPARE_NEAR(moins.width(), page->zoom_width * W / 2048);
        COMPARE_NEAR(moins.left(), 10);
        COMPARE_NEAR(moins.bottom(), H - 25);
        COMPARE_NEAR(plus.size().width(), moins.width());
        // The plus button is placed from the right edge of the minus button, so a change to the
        // width of one moves the other.
        COMPARE_NEAR(plus.left(), moins.right() + 10);
        COMPARE_NEAR(plus.bottom(), H - 25);
        const QRectF view = displayBounds(at("page_geoloc_instance/switch_view_instance"));
        COMPARE_NEAR(view.height(), page->switch_height * H / 1536);
        COMPARE_NEAR(view.right(), W - 25);
        COMPARE_NEAR(view.bottom(), H - 25);
        COMPARE_NEAR(displayWidth(at("page_geoloc_instance/fond_instance")), W);
    }

    // onPress marks the pages that close as soon as the button goes down; the others wait for the
    // release. fadeMs is how long the page takes to fade out, with 0 for a page that vanishes at
    // once.
    void closeHidesPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("onPress");
        QTest::addColumn<int>("fadeMs");
        QTest::newRow("menu") << "page_menu_instance"
                              << "close_instance" << false << 0;
        QTest::newRow("product") << "page_produit_instance"
                                 << "close_instance" << false << 0;
        QTest::newRow("configurator") << "page_config_instance"
                                      << "close_instance" << true << 1000;
        QTest::newRow("marketing") << "page_marketing_instance"
                                   << "close_instance" << false << 0;
        QTest::newRow("text services") << "pageservices_instance"
                                       << "close_instance" << false << 0;
        QTest::newRow("image services") << "page_service_image"
                                        << "close_instance" << false << 0;
        QTest::newRow("news") << "page_event_instance"
                              << "close_instance" << false << 0;
        QTest::newRow("map") << "page_geoloc_instance"
                             << "bandeau_geoloc/close_instance" << true << 0;
    }

    void closeHidesPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, close);
        QFETCH(bool, onPress);
        QFETCH(int, fadeMs);
        QQuickItem *screen = at(page);
        screen->setVisible(true);
        gui()->onWindowResize();
        const QPointF point = centreOf(at(page + "/" + close));
        // isAncestorOf is false for the button itself and for null, so the hit must land on
        // something drawn inside the button. This shows that nothing covers it before the click is
        // tried.
        QVERIFY(at(page + "/" + close)->isAncestorOf(window()->stage()->itemAt(point)));

        PointerInput::press(window(), point);
        // For these pages the press alone must change nothing, and the release over the same point
        // closes the page.
        if (!onPress) {
            QVERIFY(screen->isVisible());
            PointerInput::release(window(), point);
            QVERIFY(!screen->isVisible());
            return;
        }
        // Halfway, after 500 of the 1000 ms, the page is still shown and partly transparent. The
        // second step adds three frames beyond the end, so the last tick of the fade is sure to
        // have run.
        if (fadeMs > 0) {
            TestClock::instance()->step(fadeMs / 2);
            QVERIFY(screen->isVisible());
            QVERIFY(screen->opacity() > 0 && screen->opacity() < 1);
            TestClock::instance()->step(fadeMs / 2 + 3 * TestClock::FrameMs);
        }
        QVERIFY(!screen->isVisible());
        // The opacity must be back at 1 once the page is hidden, or it would be invisible the next
        // time it is shown. The late release must not bring the page back either.
        QCOMPARE(screen->opacity(), 1.0);
        PointerInput::release(window(), point);
        QVERIFY(!screen->isVisible());
    }

    void pagesLoadTheirOwnClick_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("hasClick");
        QTest::newRow("menu") << "page_menu_instance" << true;
        QTest::newRow("product") << "page_produit_instance" << true;
        QTest::newRow("configurator") << "page_config_instance" << true;
        QTest::newRow("text services") << "pageservices_instance" << true;
        QTest::newRow("image services") << "page_service_image" << true;
        QTest::newRow("marketing") << "page_marketing_instance" << false;
        QTest::newRow("news") << "page_event_instance" << false;
    }

    void pagesLoadTheirOwnClick()
    {
        QFETCH(QString, page);
        QFETCH(bool, hasClick);
        auto *screen = qobject_cast<PageScreen *>(at(page));
        QVERIFY(screen);
        // The marketing and news pages must have no clip at all, so callers have to allow for a
        // null sonClic.
        QCOMPARE(screen->sonClic != nullptr, hasClick);
        if (hasClick)
            QCOMPARE(screen->sonClic->source(), QStringLiteral("ressources/sons/clic.mp3"));
    }

    void closeClicks_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("clicks");
        QTest::newRow("product plays its own click") << "page_produit_instance" << 1;
        QTest::newRow("menu leaves it to the controller") << "page_menu_instance" << 0;
        QTest::newRow("text services leave it to the controller") << "pageservices_instance" << 0;
    }

    void closeClicks()
    {
        QFETCH(QString, page);
        QFETCH(int, clicks);
        QQuickItem *screen = at(page);
        // The clip is awaited first, so that a count of 0 means the page chose not to play it and
        // not that it was still loading.
        QTRY_VERIFY(qobject_cast<PageScreen *>(screen)->sonClic->isLoaded());
        screen->setVisible(true);
        gui()->onWindowResize();
        PointerInput::click(window(), centreOf(at(page + "/close_instance")));
        QVERIFY(!screen->isVisible());
        QCOMPARE(m_sounds->playsOf(QStringLiteral("sons/clic.mp3")).size(), clicks);
    }

    void productCloseRemovesHotPoints()
    {
        GUI_PageProduit *product = gui()->page_produit_instance();
        QQuickItem *layer = at("page_produit_instance/hp_holder_instance");
        // The hot points belong to this function's stack, so closing the page has to detach them
        // and must not delete them.
        GUI_HotPoint first;
        GUI_HotPoint second;
        product->addHP(&first);
        product->addHP(&second);
        QCOMPARE(layer->childItems().size(), 2);
        // Adding hot points does not by itself bring up the text band or the right arrow.
        QVERIFY(!at("page_produit_instance/TextePopUp1")->isVisible());
        QVERIFY(!at("page_produit_instance/fleche_droite")->isVisible());

        product->setVisible(true);
        gui()->onWindowResize();
        PointerInput::click(window(), centreOf(at("page_produit_instance/close_instance")));
        QVERIFY(!product->isVisible());
        // The widgets must leave both the layer on screen and the page's own ArrayHP; if one kept
        // them, it would point to dead objects after this test returns.
        QVERIFY(layer->childItems().isEmpty());
        QVERIFY(product->ArrayHP.isEmpty());
        QVERIFY(!first.parentItem());
    }

private:
    // Owned here and replaced for every test, so recorded plays start from none.
    std::unique_ptr<FakeSoundBackend> m_sounds;
};

VANTREL_TEST_MAIN(TestGuiPages)
#include "tst_gui_pages.moc"
