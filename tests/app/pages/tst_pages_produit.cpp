/*
 * Opens product pages and checks what they show while their pictures are on the way and
 * afterwards. A tap on a blade or a direct call of afficheProduit starts the loading; hot points
 * and caption are there at once, the page shows itself when its background arrives, and the logo
 * comes through a loader of its own. Some tests open a second product before the first has
 * arrived, to check that the newer request wins. The last one checks two fitting helpers of Main
 * by numbers.
 */
#include "pagessuite.h"

#include "GUI.h"
#include "GUI_HotPoint.h"
#include "GUI_PageMenu.h"
#include "GUI_PageProduit.h"
#include "Main.h"
#include "Pale_Produit.h"
#include "bitmap.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "imageloader.h"
#include "pointerinput.h"
#include "testclock.h"
#include "testmain.h"
#include "textfield.h"

#include <QSignalSpy>
#include <QTest>

using namespace DisplayList;

// A product page opened from its blade: shown only once its background has come, its logo, hot
// points and caption, and what a missing picture or a quick second opening leaves.
class TestPagesProduit : public PagesSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void showsOnceItsBackgroundHasCome();
    void missingBackgroundShowsNothing_data();
    void missingBackgroundShowsNothing();
    void logoOfTheNextProduct_data();
    void logoOfTheNextProduct();
    void quickSecondOpeningWins();
    void logoRequestSupersedesTheOneUnderWay();
    void captionsByExactKey_data();
    void captionsByExactKey();
    void captionInTheBand_data();
    void captionInTheBand();
    void opensInProductViewAfterTheInformationView();
    void fitting_data();
    void fitting();

private:
    GUI_PageProduit *page() const { return main().gui->page_produit_instance(); }
    const PageProduit &recordOf(const QString &blade) const;
    bool isShown(const char *name) const { return child(page(), QLatin1String(name))->isVisible(); }
    QString band() const { return TextField::of(child(page(), QStringLiteral("TextePopUp1")))->text(); }
};

// getModele carries the ressources/ prefix, which is put back before comparing. A range blade has
// no asProduit and is passed over, so asking for one ends in qFatal, which aborts the program;
// that is why no return follows it. The reference points into a blade held by Pale_Array and lasts
// as long as that blade.
const PageProduit &TestPagesProduit::recordOf(const QString &blade) const
{
    for (const std::shared_ptr<Pale> &pale : main().Pale_Array) {
        if (pale->getModele() == QStringLiteral("ressources/") + blade && pale->asProduit())
            return pale->asProduit()->produit;
    }
    qFatal("no product blade %s", qPrintable(blade));
}

void TestPagesProduit::showsOnceItsBackgroundHasCome()
{
    QVERIFY(start());
    DebugLogCapture log;
    tap(QLatin1String(LogoBlade));
    // The tap asks for the background, which arrives through the event loop, so the page is still
    // hidden here although the rotor has stopped already.
    QVERIFY(!page()->isVisible());
    QVERIFY(!main().isMenuUpdating());
    QVERIFY(main().objetClique.isNull());
    QVERIFY(log.lines().contains(QStringLiteral("produit : ressources/products/logo_page.png")));

    QTRY_VERIFY(page()->isVisible());
    QVERIFY(page()->backgroundPicture());
    QCOMPARE(page()->backgroundPicture()->image().size(), pictureSize("ressources/products/logo_page.png"));
    // The clock has not been stepped, so the fade-in that began with the arrival is still at its
    // start.
    QVERIFY(page()->opacity() < 0.5);
    TestClock::instance()->step(1000);
    QCOMPARE(page()->opacity(), 1.0);
    // QTRY_VERIFY waited for the page and its background; the logo may still be loading.
    QVERIFY(settle());
    QCOMPARE(page()->logoPicture()->image().size(), pictureSize("ressources/products/logo.png"));
    // The product view, without hot points, caption or paging arrows.
    QVERIFY(isShown("bg_holder_instance"));
    QVERIFY(isShown("hp_holder_instance"));
    QVERIFY(!isShown("info_holder_instance"));
    QVERIFY(!isShown("other_back"));
    QVERIFY(!isShown("TextePopUp1"));
    QVERIFY(!isShown("fleche_gauche"));
    QVERIFY(!isShown("fleche_droite"));
    QVERIFY(hotPointsOf(page()).isEmpty());
}

void TestPagesProduit::missingBackgroundShowsNothing_data()
{
    QTest::addColumn<bool>("fromRange");
    QTest::newRow("from its blade") << false;
    QTest::newRow("over a range") << true;
}

void TestPagesProduit::missingBackgroundShowsNothing()
{
    QFETCH(bool, fromRange);
    QVERIFY(start());
    if (fromRange)
        tap(QLatin1String(RangeBlade));
    DebugLogCapture log;
    if (fromRange)
        main().afficheProduit(recordOf(QLatin1String(MissingBladeName)));
    else
        tap(QLatin1String(MissingBladeName));
    QVERIFY(settle());
    QVERIFY(!page()->isVisible());
    QVERIFY(!page()->backgroundPicture());
    QVERIFY(std::any_of(log.lines().cbegin(), log.lines().cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("product background not loaded:"));
    }));
    // Opened from its blade, nothing would cover the rotor: it runs again. Over a range, the range stays.
    QCOMPARE(main().isMenuUpdating(), !fromRange);
    QCOMPARE(main().gui->page_menu_instance()->isVisible(), fromRange);
    // Steps well past the one second of a fade-in, which would reveal a page shown late.
    TestClock::instance()->step(2000);
    QVERIFY(!page()->isVisible());
}

void TestPagesProduit::logoOfTheNextProduct_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("keepsLogo");
    QTest::newRow("without logo: removed at once") << CaptionBlade << false;
    QTest::newRow("logo that cannot be loaded: the old one stays") << MissingLogoBlade << true;
}

void TestPagesProduit::logoOfTheNextProduct()
{
    QFETCH(QString, next);
    QFETCH(bool, keepsLogo);
    QVERIFY(start());
    tap(QLatin1String(LogoBlade));
    QVERIFY(settle());
    QVERIFY(page()->logoPicture());

    // The logo is checked before and after settle: an empty logo path removes the old logo at
    // once, while a path without a picture leaves it in place even after the load has failed.
    main().afficheProduit(recordOf(next));
    QCOMPARE(bool(page()->logoPicture()), keepsLogo);
    QVERIFY(settle());
    QCOMPARE(bool(page()->logoPicture()), keepsLogo);
    if (keepsLogo)
        QCOMPARE(page()->logoPicture()->image().size(), pictureSize("ressources/products/logo.png"));
    QCOMPARE(page()->backgroundPicture()->image().size(), pictureSize(recordOf(next).BackgroundImage));
}

// Both requests are made before the event loop runs, so the first is still under way when the
// second replaces it. The size 330 x 200 and not 340 x 200 shows which background won, and the
// absence of a logo shows that the first product's logo did not arrive late.
void TestPagesProduit::quickSecondOpeningWins()
{
    QVERIFY(start());
    main().afficheProduit(recordOf(QLatin1String(LogoBlade)));
    main().afficheProduit(recordOf(QLatin1String(CaptionBlade)));
    QVERIFY(settle());
    QVERIFY(page()->isVisible());
    QCOMPARE(page()->backgroundPicture()->image().size(), pictureSize("ressources/moteurs/korr/maxi_korr_w51.png"));
    QVERIFY(!page()->logoPicture());
    QCOMPARE(hotPointsOf(page()).size(), 1);
    // In numbers, 256 x 800 / 1024 = 200 and 192 x 600 / 768 = 150.
    QCOMPARE(hotPointsOf(page()).first()->position(), QPointF(256.0 * W / 1024, 192.0 * H / 768));
    QCOMPARE(band(), Main::captionFor("ressources/moteurs/korr/maxi_korr_w51.png"));
}

void TestPagesProduit::logoRequestSupersedesTheOneUnderWay()
{
    QVERIFY(start());
    QSignalSpy arrived(main().LoaderLogoProduit, &ImageLoader::loaded);
    main().afficheProduit(recordOf(QLatin1String(LogoBlade)));
    // Chosen because its logo exists, at 110 x 50, while its background does not: the logo is
    // placed even though the page stays hidden.
    main().afficheProduit(recordOf(QLatin1String(MissingBladeName)));
    QVERIFY(settle());
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(page()->logoPicture()->image().size(), pictureSize("ressources/products/logo_b.png"));
    QCOMPARE(child(page(), QStringLiteral("logo_holder"))->childItems().size(), 1);
}

// The lines column is the number of rows in the caption, with 0 for a path that must have none.
// The lookup takes the whole path as it is, so another case, a lost prefix or a trailing space
// finds nothing.
void TestPagesProduit::captionsByExactKey_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<int>("lines");
    QTest::newRow("core values") << "ressources/corevalues/illustration_core_value.png" << 4;
    QTest::newRow("korr") << "ressources/moteurs/korr/maxi_korr_w51.png" << 6;
    QTest::newRow("dunet") << "ressources/moteurs/dunet/maxi_dunet.png" << 5;
    QTest::newRow("pavik") << "ressources/moteurs/pavik/maxi_pavik_w62.png" << 5;
    QTest::newRow("other case") << "ressources/moteurs/korr/maxi_korr_w51.PNG" << 0;
    QTest::newRow("without the prefix") << "moteurs/dunet/maxi_dunet.png" << 0;
    QTest::newRow("trailing space") << "ressources/moteurs/pavik/maxi_pavik_w62.png " << 0;
    QTest::newRow("other picture") << "ressources/products/range0.png" << 0;
    QTest::newRow("bare prefix") << "ressources/" << 0;
}

// captionFor is static and needs no running application, so start is not called.
void TestPagesProduit::captionsByExactKey()
{
    QFETCH(QString, background);
    QFETCH(int, lines);
    const QString caption = Main::captionFor(background);
    if (lines == 0) {
        // No caption is told by a null string, not just an empty one.
        QVERIFY(caption.isNull());
        return;
    }
    const QStringList rows = caption.split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), lines);
    for (const QString &row : rows)
        QVERIFY(!row.trimmed().isEmpty());
    // The engine captions list features after their heading.
    const bool engine = !background.contains(QLatin1String("corevalues"));
    // mid(1) leaves out the heading. The comparison runs both ways: feature rows start with a
    // bullet and the rows of the core values must not.
    for (const QString &row : rows.mid(1))
        QCOMPARE(row.startsWith(QStringLiteral("\u2022 ")), engine);
    if (!engine)
        QCOMPARE(rows.first(), rows.first().toUpper());
}

void TestPagesProduit::captionInTheBand_data()
{
    QTest::addColumn<QString>("blade");
    QTest::addColumn<bool>("caption");
    QTest::newRow("caption key, no hot points") << MissingLogoBlade << true;
    QTest::newRow("caption key, hot points") << CaptionBlade << true;
    QTest::newRow("no caption, no hot points") << LogoBlade << false;
}

// The previous product is left with its hot point's entry in the band, so a text that was not
// replaced, or a band that was not hidden, would show. Visibility is checked before and after
// settle: the request decides it, and the arriving pictures must not change it.
void TestPagesProduit::captionInTheBand()
{
    QFETCH(QString, blade);
    QFETCH(bool, caption);
    QVERIFY(start());
    tap(QLatin1String(LogoBlade));
    QVERIFY(settle());
    // A hot point chosen on the previous product left its entry in the band.
    main().afficheProduit(recordOf(QLatin1String(CaptionBlade)));
    page()->affiche_HP(hotPointsOf(page()).first());

    main().afficheProduit(recordOf(blade));
    QCOMPARE(isShown("TextePopUp1"), caption);
    QVERIFY(!isShown("fleche_gauche"));
    QVERIFY(!isShown("fleche_droite"));
    if (caption)
        QCOMPARE(band(), Main::captionFor(recordOf(blade).BackgroundImage));
    QVERIFY(settle());
    QCOMPARE(isShown("TextePopUp1"), caption);
}

// Leaves the page in its information view, closes it and opens another product, to see that the
// view used last does not carry over.
void TestPagesProduit::opensInProductViewAfterTheInformationView()
{
    QVERIFY(start());
    tap(QLatin1String(CaptionBlade));
    QVERIFY(settle());
    TestClock::instance()->step(1000);
    GUI_HotPoint *hp = hotPointsOf(page()).first();
    QCOMPARE(main().stage()->itemAt(centreOfIcon(hp)), hp->childItems().value(0));
    PointerInput::click(m_app->window.get(), centreOfIcon(hp));
    QCOMPARE(band(), QStringLiteral("Korr entry"));
    QVERIFY(settle());
    QVERIFY(isShown("info_holder_instance"));
    QVERIFY(isShown("other_back"));

    // The back button lies over the close button: the page's own close.
    page()->Exit();
    main().onBackToMenu();
    QVERIFY(!page()->isVisible());
    tap(QLatin1String(LogoBlade));
    QVERIFY(settle());
    QVERIFY(page()->isVisible());
    QVERIFY(isShown("bg_holder_instance"));
    QVERIFY(!isShown("info_holder_instance"));
    QVERIFY(!isShown("other_back"));
}

// With q = 0.5 the limits are 400 x 300. resizeClip fills them in either direction: 100 x 20 grows
// four times to 400 x 80, while 20 x 100 stops at three times, 60 x 300, because of the height.
// 800 x 800 would be 400 x 400 by width, still too high, so it ends at 300 x 300. reduireTaille
// gives the same when shrinking but leaves a picture that already fits as it is.
void TestPagesProduit::fitting_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("q");
    QTest::addColumn<QSizeF>("clipped");
    QTest::addColumn<QSizeF>("reduced");
    // Window 800 x 600.
    QTest::newRow("wide, grows to the width limit") << QSizeF(100, 20) << 0.5 << QSizeF(400, 80) << QSizeF(100, 20);
    QTest::newRow("high, grows to the height limit") << QSizeF(20, 100) << 0.5 << QSizeF(60, 300) << QSizeF(20, 100);
    QTest::newRow("too wide, shrinks") << QSizeF(1600, 300) << 0.5 << QSizeF(400, 75) << QSizeF(400, 75);
    QTest::newRow("too wide, then still too high") << QSizeF(800, 800) << 0.5 << QSizeF(300, 300) << QSizeF(300, 300);
}

void TestPagesProduit::fitting()
{
    QFETCH(QSizeF, size);
    QFETCH(double, q);
    QFETCH(QSizeF, clipped);
    QFETCH(QSizeF, reduced);
    QVERIFY(start());
    // A new picture for each call, because resizing changes the item itself. The pixels are left
    // unset: the size alone matters.
    const auto make = [&] {
        auto *picture = new Bitmap(main().gui);
        picture->setImage(QImage(size.toSize(), QImage::Format_ARGB32));
        return picture;
    };
    QQuickItem *a = make();
    QCOMPARE(main().resizeClip(a, q), a);
    QCOMPARE(QSizeF(displayWidth(a), displayHeight(a)), clipped);
    QQuickItem *b = make();
    QCOMPARE(main().reduireTaille(b, q), b);
    QCOMPARE(QSizeF(displayWidth(b), displayHeight(b)), reduced);
}

VANTREL_TEST_MAIN(TestPagesProduit)
#include "tst_pages_produit.moc"
