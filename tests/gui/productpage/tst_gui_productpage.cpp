/*
 * Drives one GUI_PageProduit by taps, direct calls and window resizes, then reads back the
 * positions, texts, arrows, glows and click counts it is left with. init() builds a fresh page for
 * every test function and data row, and cleanup() takes it down, so no test depends on another.
 * Hot points enter through addHotPoint(), a tap makes one current, and the arrows then move
 * num_image through its entries while the band shows the matching text. Geometry is checked only
 * after onWindowResize(), because the tests count on that call to lay the page out again.
 */
#include "GUI_HotPoint.h"
#include "GUI_PageProduit.h"
#include "bitmap.h"
#include "displayevents.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "productfixture.h"
#include "sound.h"
#include "testmain.h"
#include "textfield.h"

using namespace DisplayList;

namespace {

// Three is the smallest count with a first, a middle and a last entry, so each combination of lit
// arrows that paging can give occurs. paging() cuts the list with mid() to get one entry or none.
const QStringList ThreeEntries {"Two-stage centrifugal compressor", "Annular combustion chamber", "Free power turbine"};

} // namespace

// The product page on its real artwork: set-up, layout from the window's size, the band paged
// through a hot point's entries, captions, the glow of the chosen hot point, closing, and the
// pictures the controller hands in.
class TestGuiProductPage : public QObject, private ProductFixture
{
    Q_OBJECT

private:
    // Borrowed from the fixture, which creates and destroys the page; it is valid only between
    // init() and cleanup().
    GUI_PageProduit *m_page = nullptr;

private slots:
    void init()
    {
        // A failed QVERIFY leaves init() at once and QtTest then skips the test function, so no
        // test runs with a null page.
        QVERIFY(create());
        m_page = page();
        // isVisible() on a Qt Quick item is also false when a parent is hidden, so the page has to
        // be shown before its band and arrows can be seen as lit.
        m_page->setVisible(true);
    }

    void cleanup()
    {
        destroy();
        m_page = nullptr;
    }

    void setUpState()
    {
        QVERIFY(!m_page->HPenCours);
        QCOMPARE(m_page->num_image, 0u);
        QCOMPARE(m_page->this_width, 1024.0);
        QCOMPARE(m_page->this_height, 768.0);
        QVERIFY(m_page->ArrayHP.isEmpty());
        QVERIFY(arrowsAre(false, false));
        QVERIFY(!item("other_back")->isVisible());
        QVERIFY(DisplayEvents::buttonMode(item("close_instance")));
        QCOMPARE(m_page->sonClic->source(), QStringLiteral("ressources/sons/clic.mp3"));
        GlowFilter *glow = GlowFilter::on(item("bg_holder_instance"));
        // Compared as pointers: the filter on the background holder must be the very object the
        // page keeps in its glow member. Its blur of 15 also tells it from the glow of a chosen
        // hot point, which has a blur of 5.
        QCOMPARE(glow, m_page->glow);
        QCOMPARE(glow->color(), QColor(Qt::white));
        QCOMPARE(glow->opacity(), 0.75);
        QCOMPARE(glow->blurX(), 15.0);
        QCOMPARE(glow->blurY(), 15.0);
        QCOMPARE(glow->quality(), GlowFilter::Medium);
    }

    // The expected leading follows the height and drops the fraction towards zero. At 576 it is
    // -13 * 576 / 768 = -9.75, giving -9 where rounding would give -10; at 1080 it is -18.28,
    // giving -18. The row 1024 x 576 therefore guards the truncation.
    void layout_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("leading");
        QTest::newRow("1024 x 768") << 1024 << 768 << -13;
        QTest::newRow("2048 x 1536") << 2048 << 1536 << -26;
        QTest::newRow("1024 x 576") << 1024 << 576 << -9;
        QTest::newRow("1920 x 1080") << 1920 << 1080 << -18;
    }

    void layout()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, leading);
        resize(W, H);
        m_page->onWindowResize();
        QCOMPARE(m_page->TextLeading, leading);
        COMPARE_NEAR(displayWidth(item("bg")), W);
        COMPARE_NEAR(displayHeight(item("bg")), H);

        // The side margin is a fixed 40 pixels at every window size, while the band's height and
        // top scale with H. At 1024 x 768 the band is 944 wide and 170.67 high, starts at 568.32
        // and ends at 738.99, just above the window's bottom edge.
        const qreal m = 40;
        const QRectF fond = displayBounds(item("fond_gris"));
        COMPARE_NEAR(fond.left(), m);
        COMPARE_NEAR(fond.width(), W - 2 * m);
        COMPARE_NEAR(fond.height(), H / 4.5);
        COMPARE_NEAR(fond.top(), 0.74 * H);
        QQuickItem *text = item("TextePopUp1");
        // The left inset of the text is fixed as well, 50 pixels inside the band, but its width
        // and height are nine tenths of the band's.
        COMPARE_NEAR(text->x(), 90);
        COMPARE_NEAR(text->y(), fond.top() + 10);
        COMPARE_NEAR(displayWidth(text), 0.9 * fond.width());
        COMPARE_NEAR(displayHeight(text), 0.9 * fond.height());
        for (const char *arrow : {"fleche_gauche", "fleche_droite"}) {
            COMPARE_NEAR(item(arrow)->y(), fond.top());
            COMPARE_NEAR(displayHeight(item(arrow)), fond.height());
            COMPARE_NEAR(displayWidth(item(arrow)), 48);
        }
        // These are the x positions of the items, not the left edges of their bounds: at a width
        // of 1024 they are 40 and 984, the two side edges of the band.
        COMPARE_NEAR(item("fleche_gauche")->x(), m);
        COMPARE_NEAR(item("fleche_droite")->x(), W - m);

        const QRectF close = displayBounds(item("close_instance"));
        // The smaller window side sets the size, so the button stays usable in wide windows. At
        // 1024 x 768 it is 85.33 wide, its left edge is at 1024 - 102.4 = 921.6, and a gap of a
        // fifth of its width remains on the right.
        COMPARE_NEAR(close.width(), qMin(W, H) / 9.0);
        COMPARE_NEAR(close.left(), W - 1.2 * close.width());
        COMPARE_NEAR(close.top(), 0.2 * close.height());
        // The back button sits on the close button's place.
        COMPARE_NEAR(displayBounds(item("other_back")).left(), close.left());
        COMPARE_NEAR(displayBounds(item("other_back")).top(), close.top());
        COMPARE_NEAR(displayWidth(item("other_back")), close.width());

        // S is the height left below the band's top, since H - 0.74 * H = 0.26 * H. Both holders
        // take their y from it: at a height of 768, S is 199.68 and they sit at 59.9 and 133.12.
        const qreal S = 0.26 * H;
        COMPARE_NEAR(item("bg_holder_instance")->x(), 3.0 * W / 16);
        COMPARE_NEAR(item("bg_holder_instance")->y(), 0.3 * S);
        COMPARE_NEAR(item("hp_holder_instance")->x(), 0);
        COMPARE_NEAR(item("hp_holder_instance")->y(), S / 1.5);
        // With no hot point chosen the size comes from the layout alone, which goes by the width:
        // 24 at 1024 and 45 at 1920.
        COMPARE_NEAR(band()->format().size.value_or(0), 24.0 * W / 1024);
    }

    // Repeats part of layout() with the results written out as plain numbers, so that a wrong
    // formula there cannot hide an error. For H = 576: 576 / 4.5 = 128, 0.74 * 576 = 426.24, S =
    // 149.76, 0.3 * S = 44.928 and S / 1.5 = 99.84.
    void layoutOn1024x576()
    {
        resize(1024, 576);
        m_page->onWindowResize();
        COMPARE_NEAR(displayHeight(item("fond_gris")), 128);
        COMPARE_NEAR(item("fond_gris")->y(), 426.24);
        COMPARE_NEAR(576 - item("fond_gris")->y(), 149.76);
        COMPARE_NEAR(item("bg_holder_instance")->y(), 44.928);
        COMPARE_NEAR(item("hp_holder_instance")->y(), 99.84);
        QCOMPARE(m_page->TextLeading, -9);
    }

    // Two rules set the band's text size: showing an entry uses 24 * H / 768, laying out the page
    // uses 24 * W / 1024. In a 4:3 window both give the same number, so only the last row can tell
    // them apart, with 18 against 24. The leading follows the height in both cases.
    void bandTextSize_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<qreal>("shownSize");
        QTest::addColumn<qreal>("laidOutSize");
        QTest::addColumn<qreal>("leading");
        QTest::newRow("1024 x 768") << 1024 << 768 << 24.0 << 24.0 << -13.0;
        QTest::newRow("2048 x 1536") << 2048 << 1536 << 48.0 << 48.0 << -26.0;
        QTest::newRow("1024 x 576: height when shown, width when laid out") << 1024 << 576 << 18.0 << 24.0 << -9.0;
    }

    void bandTextSize()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(qreal, shownSize);
        QFETCH(qreal, laidOutSize);
        QFETCH(qreal, leading);
        resize(W, H);
        // This layout comes before the tap so that the entry is shown with values for the new
        // window size.
        m_page->onWindowResize();
        GUI_HotPoint *hp = addHotPoint(ThreeEntries);
        click(hp);
        QCOMPARE(band()->format().size.value_or(0), shownSize);
        QCOMPARE(band()->format().leading.value_or(0), leading);
        // The window has not changed, yet this call alone moves the size from the height rule to
        // the width rule while the entry stays on show.
        m_page->onWindowResize();
        QCOMPARE(band()->format().size.value_or(0), laidOutSize);
        QCOMPARE(band()->format().leading.value_or(0), leading);
        // Turning to another entry applies the height rule again, which undoes what the layout
        // just set.
        click(item("fleche_droite"));
        QCOMPARE(band()->text(), ThreeEntries[1]);
        QCOMPARE(band()->format().size.value_or(0), shownSize);
        QCOMPARE(band()->format().leading.value_or(0), leading);
    }

    void paging_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("three entries") << 3;
        QTest::newRow("one entry") << 1;
        QTest::newRow("no entry") << 0;
    }

    void paging()
    {
        QFETCH(int, entries);
        // The caption gives the band a known text, so the row without entries can prove that
        // choosing such a hot point leaves it alone.
        m_page->setCaption(QStringLiteral("Caption"));
        GUI_HotPoint *hp = addHotPoint(ThreeEntries.mid(0, entries));
        // Without entries the right arrow is left as it was: lit here to show it.
        item("fleche_droite")->setVisible(true);
        // The left arrow is lit too, so that finding it dark after the tap proves that the choice
        // itself turned it off, even when there are no entries.
        item("fleche_gauche")->setVisible(true);
        QVERIFY(reachable(hp));
        click(hp);
        QCOMPARE(m_page->HPenCours, hp);
        QCOMPARE(m_page->num_image, 0u);
        QCOMPARE(clicks(), 1);
        if (entries == 0) {
            QCOMPARE(band()->text(), QStringLiteral("Caption"));
            QVERIFY(arrowsAre(false, true));
            return;
        }
        QVERIFY(item("TextePopUp1")->isVisible());
        QVERIFY(!band()->isHtml());
        QCOMPARE(band()->text(), ThreeEntries[0]);
        // On the first entry there is nothing to the left, and the right arrow is lit only when a
        // second entry exists.
        QVERIFY(arrowsAre(false, entries > 1));
        if (entries == 1)
            return;

        QVERIFY(reachable(item("fleche_droite")));
        click(item("fleche_droite"));
        QCOMPARE(band()->text(), ThreeEntries[1]);
        QVERIFY(arrowsAre(true, true));
        click(item("fleche_droite"));
        QCOMPARE(band()->text(), ThreeEntries[2]);
        // num_image counts from zero, so 2 is the last of three entries and the right arrow goes
        // dark.
        QCOMPARE(m_page->num_image, 2u);
        QVERIFY(arrowsAre(true, false));
        QVERIFY(reachable(item("fleche_gauche")));
        click(item("fleche_gauche"));
        QCOMPARE(band()->text(), ThreeEntries[1]);
        // One click sound for choosing the hot point and one for each of the three arrow taps.
        QCOMPARE(clicks(), 4);

        // Choosing the hot point again starts from its first entry.
        click(hp);
        QCOMPARE(m_page->num_image, 0u);
        QCOMPARE(band()->text(), ThreeEntries[0]);
        QVERIFY(arrowsAre(false, true));
    }

    void addHPHidesTheBandAndKeepsEachWidgetOnce()
    {
        GUI_HotPoint *first = addHotPoint(ThreeEntries);
        click(first);
        click(item("fleche_droite"));
        // Checks the starting point: unless the band and both arrows are on show here, finding
        // them hidden below would prove nothing.
        QVERIFY(item("TextePopUp1")->isVisible() && arrowsAre(true, true));
        GUI_HotPoint *second = addHotPoint({"Second"}, QStringLiteral("ressources/"), QPointF(400, 100));
        QVERIFY(!item("TextePopUp1")->isVisible());
        QVERIFY(arrowsAre(false, false));
        m_page->addHP(first);
        QCOMPARE(m_page->ArrayHP.size(), 2);
        // Adding a widget again keeps the count at two but moves it to the end of the holder's
        // children, where Qt Quick draws it above its siblings of equal z.
        QCOMPARE(item("hp_holder_instance")->childItems(), (QList<QQuickItem *> {second, first}));
        // Added twice, the widget still selects once per tap.
        const int before = clicks();
        click(first);
        QCOMPARE(clicks(), before + 1);
    }

    void captionStaysUntilAHotPointShows()
    {
        resize(1024, 576);
        m_page->onWindowResize();
        addHotPoint({});
        GUI_HotPoint *withEntries = addHotPoint({"Entry"}, QStringLiteral("ressources/"), QPointF(500, 100));
        const QString caption = QStringLiteral("OUR FOUR VALUES\n\u2022 Safety\n\u2022 Reliability");
        m_page->setCaption(caption);
        QVERIFY(item("TextePopUp1")->isVisible());
        QCOMPARE(band()->text(), caption);
        QVERIFY(!band()->isHtml());
        m_page->onWindowResize();
        // The layout applies its width rule to a caption as well: 24 at a width of 1024, although
        // the height is only 576.
        QCOMPARE(band()->format().size.value_or(0), 24.0);
        // The first hot point has no entries, so the tap selects it without replacing the caption;
        // the next one has an entry and does replace it.
        click(m_page->ArrayHP.first());
        QCOMPARE(band()->text(), caption);
        click(withEntries);
        QCOMPARE(band()->text(), QStringLiteral("Entry"));
    }

    void glowFollowsTheChosenHotPoint()
    {
        GUI_HotPoint *first = addHotPoint({"First"});
        GUI_HotPoint *second = addHotPoint({"Second"}, QStringLiteral("ressources/"), QPointF(500, 100));
        QVERIFY(!GlowFilter::on(first) && !GlowFilter::on(second));
        click(first);
        GlowFilter *glow = GlowFilter::on(first);
        QVERIFY(glow);
        QCOMPARE(glow->color(), QColor(Qt::white));
        QCOMPARE(glow->opacity(), 0.75);
        QCOMPARE(glow->blurX(), 5.0);
        QCOMPARE(glow->blurY(), 5.0);
        QCOMPARE(glow->quality(), GlowFilter::Medium);
        QVERIFY(!GlowFilter::on(second));
        click(second);
        QVERIFY(!GlowFilter::on(first));
        QVERIFY(GlowFilter::on(second));
        // Moving the glow between hot points must leave the filter on the background holder in
        // place.
        QCOMPARE(GlowFilter::on(item("bg_holder_instance")), m_page->glow);

        // A hot point of the menu page shown here gets none; the hot points' glow goes with them.
        GUI_HotPoint *menu = makeHotPoint({"From the range"});
        // The widget was never passed to addHP(), so it is shown by a direct call and not by a
        // tap: its entry reaches the band, but no glow is put on it.
        m_page->affiche_HP(menu);
        QCOMPARE(band()->text(), QStringLiteral("From the range"));
        QVERIFY(!GlowFilter::on(menu));
        emptyHotPoints();
        QVERIFY(!GlowFilter::on(second));
    }

    void closeThenAnotherProduct()
    {
        GUI_HotPoint *old = addHotPoint({"Old"});
        addHotPoint({"Old too"}, QStringLiteral("ressources/"), QPointF(500, 100));
        click(old);
        const int before = clicks();
        QVERIFY(reachable(item("close_instance")));
        click(item("close_instance"));
        QCOMPARE(clicks(), before + 1);
        QVERIFY(!m_page->isVisible());
        QVERIFY(m_page->ArrayHP.isEmpty());
        QVERIFY(item("hp_holder_instance")->childItems().isEmpty());
        // The old widget is still read here, so the test relies on it outliving its removal from
        // the page.
        QVERIFY(!GlowFilter::on(old));
        // A removed widget no longer selects itself.
        QVERIFY(!DisplayEvents::hasListener(old, PointerEvent::Release, m_page, &GUI_PageProduit::SelectHP));

        // Refills the closed page in a fixed order: view, band, old hot points, new hot points,
        // and only then the page itself is made visible.
        m_page->showProductView();
        m_page->hideBand();
        emptyHotPoints();
        QList<QQuickItem *> added;
        for (int i = 0; i < 3; ++i)
            added << addHotPoint({QStringLiteral("New %1").arg(i)}, QStringLiteral("ressources/"),
                                 QPointF(100 + 200 * i, 100));
        m_page->setVisible(true);
        QCOMPARE(m_page->ArrayHP.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(m_page->ArrayHP[i].data(), added[i]);
        // The children keep the order in which they were added, which is also their order in
        // ArrayHP.
        QCOMPARE(item("hp_holder_instance")->childItems(), added);
        click(added[2]);
        QCOMPARE(band()->text(), QStringLiteral("New 2"));
    }

    void backgroundAndLogo()
    {
        QImage big(900, 600, QImage::Format_RGB32);
        big.fill(Qt::gray);
        m_page->setBackground(big);
        Bitmap *first = m_page->backgroundPicture();
        QVERIFY(first && first->smooth());
        // A picture wider than two thirds of the window is shrunk to that width with its
        // proportions kept: 900 x 600 becomes 682.67 x 455.11.
        COMPARE_NEAR(displayWidth(first), 1024 * 2.0 / 3);
        COMPARE_NEAR(displayHeight(first), 600 * (1024 * 2.0 / 3) / 900);
        QImage small(200, 100, QImage::Format_RGB32);
        small.fill(Qt::yellow);
        m_page->setBackground(small);
        QCoreApplication::processEvents();
        QVERIFY(m_page->backgroundPicture() != first);
        // 200 is below the limit of 682.67, so the small picture keeps its own width when it is
        // set.
        COMPARE_NEAR(displayWidth(m_page->backgroundPicture()), 200);
        m_page->onWindowResize();
        QQuickItem *holder = item("bg_holder_instance");
        QCOMPARE(holder->childItems().size(), 1);
        // The layout sizes the holder and not the picture: the 200 x 100 content is enlarged to
        // 640 x 320, five eighths of the window's width with the 2:1 shape kept.
        COMPARE_NEAR(displayWidth(holder), 640);
        COMPARE_NEAR(displayHeight(holder), 320);

        QImage logo(400, 100, QImage::Format_ARGB32);
        logo.fill(Qt::blue);
        m_page->setLogo(logo);
        QVERIFY(m_page->logoPicture()->smooth());
        // The logo picture and its holder are sized separately: the picture is a fifth of 1024
        // wide, the holder an eighth, with its height following as 128 * 100 / 400 = 32. The
        // holder stands a fifth of its own size from the left and top edges. No layout call comes
        // in between, so setLogo() has to place it by itself.
        COMPARE_NEAR(displayWidth(m_page->logoPicture()), 204.8);
        QQuickItem *logoHolder = item("logo_holder");
        COMPARE_NEAR(displayWidth(logoHolder), 128);
        COMPARE_NEAR(displayHeight(logoHolder), 32);
        COMPARE_NEAR(logoHolder->x(), 25.6);
        COMPARE_NEAR(logoHolder->y(), 6.4);
        m_page->removeLogo();
        QVERIFY(!m_page->logoPicture());
        QVERIFY(logoHolder->childItems().isEmpty());
    }
};

// The test class is declared in this source file, so its moc file has to be included here for the
// Q_OBJECT parts to be defined.
VANTREL_TEST_MAIN(TestGuiProductPage)
#include "tst_gui_productpage.moc"
