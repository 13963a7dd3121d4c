/*
 * Checks the menu page against its real artwork, with a fresh page for each test function and data
 * row: init() creates it through MenuFixture and cleanup() destroys it. Tests drive the page
 * directly, with addMaxis() followed by setRonds() or AfficheMaxi(), or start from the fixture's
 * open(n), which puts n options on show. They then read back positions, child items and colours;
 * colourOf() ties a picture to its option. Pictures load asynchronously, so their arrival is
 * awaited with the QTRY macros, and a loopback HTTP server holds replies back where the order of
 * arrival matters.
 */
#include "GUI_HotPoint.h"
#include "GUI_PageMenu.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "menufixture.h"
#include "miniatures_menu.h"
#include "rond_selection.h"
#include "sound.h"
#include "testmain.h"

#include <QSignalSpy>

using namespace DisplayList;

// The menu page on its real artwork: layout from the window's size, the dot row, the big and family
// pictures (dropped at each request, only the latest shown), hot point layer, glow and close.
class TestGuiMenuPage : public QObject, private MenuFixture
{
    Q_OBJECT

private:
    // Borrowed from the fixture and valid only between create() and destroy(), which is why
    // cleanup() sets it back to null.
    GUI_PageMenu *m_page = nullptr;

private slots:
    void init()
    {
        // Has to succeed before page() is read. A failed check in init() makes Qt Test skip the
        // test function, so the tests use m_page without checking it.
        QVERIFY(create());
        m_page = page();
    }

    void cleanup()
    {
        destroy();
        m_page = nullptr;
    }

    // An ordinary test in spite of its name: Qt Test treats init() and cleanup() specially, but
    // not setUp(). It pins the state of a page to which no option has been added yet.
    void setUp()
    {
        // The other tests use the result of item() without a null check, so a part missing from
        // the artwork is reported here by its name.
        for (const char *name :
             {"bg", "crochet_gauche", "crochet_droite", "close_instance", "family_holder", "bg_holder_instance",
              "hp_holder_instance", "fond_gris", "mini_crochet_gauche", "mini_crochet_droite", "fleche_gauche",
              "fleche_droite", "cadre_mini", "miniatures_instance", "fleche_select_gauche_instance",
              "fleche_select_droite_instance"})
            QVERIFY2(item(name), name);
        QCOMPARE(carousel(), qobject_cast<miniatures_menu *>(item("miniatures_instance")));
        QVERIFY(child(carousel(), QStringLiteral("holder")));
        QCOMPARE(m_page->sonClic->source(), QStringLiteral("ressources/sons/clic.mp3"));
        QCOMPARE(m_page->rond_width, 20u);
        QCOMPARE(m_page->rond_pos_y, 545.0);
        // There is no dot yet, and FindRondActif() answers 0 all the same, so an answer of 0 does
        // not prove that a dot exists.
        QCOMPARE(m_page->max_ronds, 0u);
        QVERIFY(!m_page->foldX);
        QCOMPARE(m_page->FindRondActif(), 0u);

        // Looked up through the holder and compared with the page's own pointer: the glow hangs on
        // bg_holder_instance and not on a picture, so replacing the picture does not take it away.
        GlowFilter *glow = GlowFilter::on(item("bg_holder_instance"));
        QVERIFY(glow);
        QCOMPARE(glow, m_page->glow);
        QCOMPARE(glow->color(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(glow->opacity(), 0.75);
        QCOMPARE(glow->blurX(), 15.0);
        QCOMPARE(glow->blurY(), 15.0);
        QCOMPARE(glow->quality(), GlowFilter::Medium);
    }

    void layout1024()
    {
        // T is the top of the thumbnail band, 568.32, and B its height, 170.67. The band ends at
        // 738.99, about 29 pixels above the bottom of the window.
        const qreal T = 0.74 * 768;
        const qreal B = 768 / 4.5;
        COMPARE_NEAR(item("fond_gris")->y(), 568.32);
        COMPARE_NEAR(displayHeight(item("fond_gris")), B);
        COMPARE_NEAR(displayWidth(item("fond_gris")), 1024);
        // The frame is 1.3 times as wide as the band is high, 221.87, and is centred across the
        // window: 512 - 110.93 = 401.07.
        COMPARE_NEAR(displayWidth(item("cadre_mini")), 1.3 * B);
        COMPARE_NEAR(item("cadre_mini")->x(), 512 - 0.65 * B);
        COMPARE_NEAR(item("cadre_mini")->y(), T);
        COMPARE_NEAR(item("bg_holder_instance")->x(), 192);
        COMPARE_NEAR(item("bg_holder_instance")->y(), 59.904);
        COMPARE_NEAR(item("hp_holder_instance")->y(), 133.12);
        COMPARE_NEAR(item("hp_holder_instance")->x(), 0);
        QCOMPARE(carousel()->image_width, 180u);
        QCOMPARE(carousel()->image_paddle, 30u);
        QCOMPARE(carousel()->slotStep(), 210u);
        COMPARE_NEAR(carousel()->y(), T);
        // The frame's left edge less two slot steps of 210: 401.07 - 420 = -18.93. The carousel
        // therefore starts a little outside the window, and the slot two steps along begins at the
        // frame.
        COMPARE_NEAR(carousel()->x(), 512 - 0.65 * B - 420);
        // The band's arrows sit inside its small brackets, over the band's whole height.
        COMPARE_NEAR(item("fleche_gauche")->x(), displayWidth(item("mini_crochet_gauche")) - 1);
        COMPARE_NEAR(item("fleche_droite")->x(), 1024 - displayWidth(item("fleche_droite")) + 1);
        COMPARE_NEAR(displayHeight(item("fleche_droite")), B);
        // Each arrow is drawn against its small bracket, overlapping it by one pixel, and both brackets show.
        for (const auto &[arrow, bracket] :
             {std::pair("fleche_gauche", "mini_crochet_gauche"), std::pair("fleche_droite", "mini_crochet_droite")}) {
            const QRectF common = displayBounds(item(arrow)).intersected(displayBounds(item(bracket)));
            // The thousandth on top of the one pixel leaves room for floating-point error in the
            // computed bounds.
            QVERIFY2(common.width() <= 1 + 1e-3, arrow);
            QVERIFY2(reachable(item(bracket)), bracket);
        }
        // Standing one and a half heights above the band's top leaves a gap of half the arrow's
        // height beneath it.
        COMPARE_NEAR(item("fleche_select_gauche_instance")->y(),
                     T - 1.5 * displayHeight(item("fleche_select_gauche_instance")));
    }

    // Both sizes scale with the width from 180 and 30 at 1024 and are cut to whole pixels, not
    // rounded. At 965 the image gives 180 * 965 / 1024 = 169.6, so 169, and the paddle 28.3, so
    // 28; at 800 the image gives 140.6, so 140.
    void slotSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<unsigned>("imageWidth");
        QTest::addColumn<unsigned>("paddle");
        QTest::newRow("800") << 800 << 140u << 23u;
        QTest::newRow("965") << 965 << 169u << 28u;
        QTest::newRow("2048") << 2048 << 360u << 60u;
    }

    void slotSizes()
    {
        QFETCH(int, width);
        QFETCH(unsigned, imageWidth);
        QFETCH(unsigned, paddle);
        resize(width, 768);
        m_page->onWindowResize();
        QCOMPARE(carousel()->image_width, imageWidth);
        QCOMPARE(carousel()->image_paddle, paddle);
        // Two slots of one image plus a sixth of its width make 7/3 of the image width, 420 at
        // 1024. The fraction matters at other widths: at 800 it is 326.67, while two whole-pixel
        // steps would make 2 * (140 + 23) = 326.
        COMPARE_NEAR(carousel()->x(), item("cadre_mini")->x() - 7.0 / 3 * imageWidth);
    }

    // x0 is half the window less 10 for each dot and 20 more, cut to a whole pixel: five dots at
    // 1024 give 512 - 50 - 20 = 442, three at 965 give 432.5, so 432. The active dot is n / 2 in
    // integer division, so four options start on index 2.
    void dotRow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("n");
        QTest::addColumn<unsigned>("x0");
        QTest::addColumn<unsigned>("actif");
        QTest::newRow("five options") << 1024 << 5 << 442u << 2u;
        QTest::newRow("four options") << 1024 << 4 << 452u << 2u;
        QTest::newRow("three options") << 1024 << 3 << 462u << 1u;
        QTest::newRow("two options") << 1024 << 2 << 472u << 1u;
        QTest::newRow("one option") << 1024 << 1 << 482u << 0u;
        QTest::newRow("965 wide, three options") << 965 << 3 << 432u << 1u;
    }

    void dotRow()
    {
        QFETCH(int, width);
        QFETCH(int, n);
        QFETCH(unsigned, x0);
        QFETCH(unsigned, actif);
        // setRonds() places the dots from the width the page has at that moment, so a different
        // width must be laid out before the call.
        if (width != 1024) {
            resize(width, 768);
            m_page->onWindowResize();
        }
        // The pictures go in before the dots, because setRonds() also requests the active option's
        // big picture, which the last check of this test waits for.
        m_page->addMaxis(maxis(n));
        m_page->setRonds(unsigned(n));
        QCOMPARE(m_page->max_ronds, unsigned(n));
        QCOMPARE(m_page->Array_Ronds.size(), n);
        QCOMPARE(m_page->FindRondActif(), actif);
        // With three dots at 1024, x0 is 462: the left arrow stands at 470, the dots at 482, 502
        // and 522, and the right arrow at 542, one step past the last dot.
        COMPARE_NEAR(item("fleche_select_gauche_instance")->x(), x0 + 8);
        COMPARE_NEAR(item("fleche_select_droite_instance")->x(), x0 + 20 * (n + 1));
        for (int k = 0; k < n; ++k) {
            rond_selection *rond = m_page->Array_Ronds[k];
            QCOMPARE(rond->parentItem(), m_page);
            COMPARE_NEAR(rond->x(), x0 + 20 * (k + 1));
            COMPARE_NEAR(rond->y(), 545);
            // The flag and the two drawings must agree: a dot shows exactly one of them, chosen by
            // whether it is active.
            QCOMPARE(rond->isActif(), unsigned(k) == actif);
            QCOMPARE(child(rond, QStringLiteral("rond_blanc_instance"))->isVisible(), unsigned(k) == actif);
            QCOMPARE(child(rond, QStringLiteral("rond_gris_instance"))->isVisible(), unsigned(k) != actif);
        }
        // Added on top of the page; the next layout stands them twice their height above the band.
        QCOMPARE(m_page->childItems().last(), m_page->Array_Ronds.last());
        m_page->onWindowResize();
        for (rond_selection *rond : std::as_const(m_page->Array_Ronds))
            COMPARE_NEAR(rond->y(), 0.74 * 768 - 2 * displayHeight(rond));
        // The active option's big picture is asked for.
        QTRY_COMPARE(maxiColour(), colourOf(int(actif)));
    }

    // A second call starts a new row instead of extending the first. The list is copied beforehand
    // because the call rewrites Array_Ronds. The old dots are still read afterwards, so setRonds()
    // has to detach them without deleting them on the spot.
    void setRondsReplacesTheRow()
    {
        m_page->addMaxis(maxis(5));
        m_page->setRonds(5);
        const QList<rond_selection *> old = m_page->Array_Ronds;
        m_page->setRonds(2);
        QCOMPARE(m_page->Array_Ronds.size(), 2);
        for (rond_selection *rond : old)
            QVERIFY(!rond->parentItem());
        // Counting the page's own children also finds a dot that is in neither list.
        int onPage = 0;
        for (QQuickItem *c : m_page->childItems())
            onPage += qobject_cast<rond_selection *>(c) ? 1 : 0;
        QCOMPARE(onPage, 2);
        QCOMPARE(m_page->FindRondActif(), 1u);
    }

    // FindRondActif() gives the lowest active index, or 0 when no dot is active. Four dots start
    // with index 2 active; switching it off gives 0, and switching on 3 and then 1 gives 1, so the
    // order of switching does not count.
    void noActiveDot()
    {
        m_page->setRonds(0);
        QCOMPARE(m_page->FindRondActif(), 0u);
        m_page->setRonds(4);
        m_page->Array_Ronds[2]->setActif(false);
        QCOMPARE(m_page->FindRondActif(), 0u);
        m_page->Array_Ronds[3]->setActif(true);
        m_page->Array_Ronds[1]->setActif(true);
        QCOMPARE(m_page->FindRondActif(), 1u);
    }

    void carouselOffset_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("slot");
        QTest::newRow("five options: slot 2") << 5 << 2;
        QTest::newRow("four options: slot 2") << 4 << 2;
        QTest::newRow("three options: slot 1") << 3 << 1;
        QTest::newRow("two options: slot 1") << 2 << 1;
        QTest::newRow("one option: slot 0") << 1 << 0;
    }

    // The place is compared in scene coordinates, so the carousel's own position and any shift of
    // its content count together. Every number of options from one to five is covered, since the
    // active slot, and with it the shift needed, changes with the number.
    void carouselOffset()
    {
        QFETCH(int, n);
        QFETCH(int, slot);
        QVERIFY(open(n));
        QCOMPARE(m_page->FindRondActif(), unsigned(slot));
        // The active option's thumbnail starts at the frame's x.
        QQuickItem *active = carousel()->thumbnails().at(slot);
        COMPARE_NEAR(active->mapToScene(QPointF(0, 0)).x(), item("cadre_mini")->x());
        QCOMPARE(colourShown(active), colourOf(slot));
        QCOMPARE(thumbnailColours().size(), n);
        for (int k = 0; k < n; ++k)
            QCOMPARE(thumbnailColours()[k], colourOf(k));
        QCOMPARE(maxiColour(), colourOf(slot));
    }

    void bigPictureFitted()
    {
        QVERIFY(open(3));
        QQuickItem *shown = m_page->maxiPicture();
        QCOMPARE(shown->parentItem(), item("bg_holder_instance"));
        QVERIFY(shown->smooth());
        // 1200 x 620 shrunk to 5/8 of 1024 wide.
        COMPARE_NEAR(displayWidth(shown), 640);
        COMPARE_NEAR(displayHeight(shown), 620 * 640 / 1200.0);
        // Centred across the window: (1024 - 640) / 2 = 192. This is the place layout1024() finds
        // without a picture, so loading one must not move the holder.
        COMPARE_NEAR(item("bg_holder_instance")->x(), 192);
        COMPARE_NEAR(item("bg_holder_instance")->y(), 59.904);
        // The glow is the holder's; the display layer keeps its layer over the picture (render suites).
        QCOMPARE(GlowFilter::on(item("bg_holder_instance")), m_page->glow);
    }

    void familyPictureFitted()
    {
        QVERIFY(open(2));
        QQuickItem *shown = m_page->familyPicture();
        QQuickItem *holder = item("family_holder");
        QCOMPARE(shown->parentItem(), holder);
        QVERIFY(shown->smooth());
        // 600 x 400: 1/5 of the window, then the holder fitted to 1/8 of it.
        COMPARE_NEAR(displayWidth(holder), 128);
        COMPARE_NEAR(displayHeight(holder), 400 * 128 / 600.0);
        // The margins are a fifth of the fitted size of 128 x 85.33, which gives 25.6 from the
        // left and 17.07 from the top.
        COMPARE_NEAR(holder->x(), 0.2 * 128);
        COMPARE_NEAR(holder->y(), 0.2 * 400 * 128 / 600.0);
        QCOMPARE(holder->childItems().size(), 1);
    }

    void picturesDroppedAtTheRequest_data()
    {
        QTest::addColumn<bool>("family");
        QTest::addColumn<bool>("lastArrivesFirst");
        QTest::newRow("big picture, in order") << false << false;
        QTest::newRow("big picture, last first") << false << true;
        QTest::newRow("family picture, in order") << true << false;
        QTest::newRow("family picture, last first") << true << true;
    }

    void picturesDroppedAtTheRequest()
    {
        QFETCH(bool, family);
        QFETCH(bool, lastArrivesFirst);
        QVERIFY(open(3));
        LoopbackHttpServer server;
        const QStringList paths {"/a.png", "/b.png"};
        QStringList urls;
        for (int i = 0; i < 2; ++i) {
            // The colours 3 and 4 belong to none of the three options opened above, so neither new
            // picture can be mistaken for one already there.
            server.setResponse(paths[i], 200, pngBytes(QSize(100, 50), colourOf(3 + i)), "image/png");
            // Held replies let the test choose the order of arrival.
            server.hold(paths[i]);
            urls << server.url(paths[i]);
        }
        auto shown = [&] {
            return colourShown(family ? m_page->familyPicture() : m_page->maxiPicture());
        };
        QQuickItem *holder = item(family ? "family_holder" : "bg_holder_instance");
        auto request = [&](int i) {
            if (family) {
                m_page->AfficheFamily(urls[i]);
            } else {
                // addMaxis() replaces the list that open() filled, so index i now means urls[i].
                m_page->addMaxis(urls);
                m_page->AfficheMaxi(unsigned(i));
            }
        };
        request(0);
        // The picture shown goes at once, not when the next arrives.
        QVERIFY(!shown().isValid());
        QVERIFY(holder->childItems().isEmpty());
        // Each request must have reached the server before the test goes on, so that release() has
        // a waiting reply to let go.
        QTRY_COMPARE(server.waitingCount(paths[0]), 1);
        request(1);
        QTRY_COMPARE(server.waitingCount(paths[1]), 1);
        server.release(paths[lastArrivesFirst ? 1 : 0]);
        // Only the second reply is out at this point, and its picture must appear without waiting
        // for the first.
        if (lastArrivesFirst)
            QTRY_COMPARE(shown(), colourOf(4));
        server.release(paths[lastArrivesFirst ? 0 : 1]);
        QTRY_COMPARE(shown(), colourOf(4));
        // The wait above can end before the first reply has been dealt with. Once that path is
        // drained, the picture must still be the second one, alone in its holder.
        drain(server, paths[0]);
        QCOMPARE(shown(), colourOf(4));
        QCOMPARE(holder->childItems().size(), 1);
    }

    void failedPictureLeavesTheHolderEmpty_data()
    {
        QTest::addColumn<bool>("family");
        QTest::newRow("big picture") << false;
        QTest::newRow("family picture") << true;
    }

    void failedPictureLeavesTheHolderEmpty()
    {
        QFETCH(bool, family);
        QVERIFY(open(3));
        // Set up before the request, so that the message logged by the failure is caught.
        DebugLogCapture log;
        QQuickItem *holder = item(family ? "family_holder" : "bg_holder_instance");
        // Read while the picture from open() is still fitted, so the comparison at the end covers
        // both the failed request and the layout after it.
        const qreal scale = scaleX(holder);
        if (family) {
            m_page->AfficheFamily(QStringLiteral("ressources/gammes/absent.png"));
        } else {
            m_page->addMaxis({"ressources/gammes/absent.png"});
            m_page->AfficheMaxi(0);
        }
        ImageLoader *loader = family ? m_page->LoaderFamily : m_page->LoaderMaxi;
        // A failed load ends isLoading() as well, so this wait needs no picture to finish.
        QTRY_VERIFY(!loader->isLoading());
        QVERIFY(holder->childItems().isEmpty());
        QVERIFY(log.contains(QStringLiteral("not loaded")));
        // A layout of the empty holder leaves its scale as it was.
        m_page->onWindowResize();
        QCOMPARE(scaleX(holder), scale);
    }

    // After open(2) only the indexes 0 and 1 exist. Index 7 still drops the picture on show, as a
    // valid request does, but starts no load.
    void bigPictureOutOfRange()
    {
        QVERIFY(open(2));
        m_page->AfficheMaxi(7);
        QVERIFY(!m_page->maxiPicture());
        QVERIFY(!m_page->LoaderMaxi->isLoading());
    }

    void hotPoints()
    {
        QQuickItem *layer = item("hp_holder_instance");
        // The layer's own children are counted first: removeHP() may take out only what addHP()
        // put in, and with no hot point added it changes nothing.
        const int before = int(layer->childItems().size());
        m_page->removeHP();
        QCOMPARE(int(layer->childItems().size()), before);

        QSignalSpy laidOut(m_page, &PageScreen::laidOut);
        auto *first = new GUI_HotPoint;
        auto *second = new GUI_HotPoint;
        // The QObject parent is separate from parentItem(), the visual parent that addHP() sets
        // and removeHP() clears. With the test object as parent, the points can still be asked for
        // their visual parent after removal.
        first->setParent(this);
        second->setParent(this);
        m_page->addHP(first);
        m_page->addHP(second);
        // Each point added brings one layout of the page.
        QCOMPARE(laidOut.size(), 2);
        QCOMPARE(layer->childItems().last(), second);
        QCOMPARE(first->parentItem(), layer);
        m_page->removeHP();
        QVERIFY(!first->parentItem());
        QVERIFY(!second->parentItem());
        QCOMPARE(int(layer->childItems().size()), before);
    }

    // Press and release are sent apart to show which of the two hides the page.
    void closeHidesOnRelease()
    {
        QVERIFY(open(3));
        press(item("close_instance"));
        QVERIFY(m_page->isVisible());
        release(item("close_instance"));
        QVERIFY(!m_page->isVisible());
        QCOMPARE(clicks(), 0);
        // Nothing is cleared on close.
        QCOMPARE(m_page->FindRondActif(), 1u);
        QCOMPARE(maxiColour(), colourOf(1));
    }
};

VANTREL_TEST_MAIN(TestGuiMenuPage)
#include "tst_gui_menupage.moc"
