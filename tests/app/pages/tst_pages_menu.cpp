/*
 * Opens a range by tapping its blade and follows what the menu page shows from there. Fades and
 * the hint advance on TestClock, while settle waits for pictures in real time, so several tests
 * need both. Gestures go through the pointer: a press on an arrow, a swipe on a thumbnail or a
 * click on a hot point. What the page shows is then compared with the records in MenuEnCours,
 * their positions scaled to the window.
 */
#include "pagessuite.h"

#include "GUI.h"
#include "GUI_HotPoint.h"
#include "GUI_PageMenu.h"
#include "GUI_PageProduit.h"
#include "Main.h"
#include "bitmap.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "imageloader.h"
#include "miniatures_menu.h"
#include "pointerinput.h"
#include "rond_selection.h"
#include "stage.h"
#include "testclock.h"
#include "testmain.h"
#include "textfield.h"

#include <QPointer>
#include <QTest>

using namespace DisplayList;

// A range opened from its blade: what the menu page is given, the hot points of its active option and
// their renewal when the selection moves, the jump from a hot point to its product page, and the
// hint hand pulsing at the right arrow.
class TestPagesMenu : public PagesSuite
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not once per test function, so setUp
    // and tearDown run for every row.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void rangeOpens();
    void rangeWithoutHotPointsIsLaidOut();
    void selectionRenewsHotPoints_data();
    void selectionRenewsHotPoints();
    void hotPointOpensItsProductOverTheRange_data();
    void hotPointOpensItsProductOverTheRange();
    void rangeHintPulsesUntilAPress_data();
    void rangeHintPulsesUntilAPress();
    void rangeHintFollowsTheArrowFromItsNextCycle();

private:
    enum Landing { OnTheArrow, OffTheArrow, OnAnOldHotPoint };

    GUI_PageMenu *menuPage() const { return main().gui->page_menu_instance(); }
    // The range open, its thumbnails placed, its fade-in over.
    bool openRange();
    QList<QPointF> expectedPositions(int option) const;
    // A point on a thumbnail that the pointer reaches, offset by dx.
    QPointF onThumbnail(qreal dx = 0) const;
    QPointF arrowHintPosition() const;
};

// The fade-in is stepped through before settle, and canMove is asked last, so that a swipe right
// after this finds a carousel that accepts it.
bool TestPagesMenu::openRange()
{
    if (!start())
        return false;
    tap(QLatin1String(RangeBlade));
    TestClock::instance()->step(1000);
    return settle() && menuPage()->miniatures_instance->canMove();
}

// Content coordinates belong to a 1024 x 768 layout and are scaled to the window per axis: the
// point at 512, 300 of option 1 becomes 400, 234.375. This holds for the 800 x 600 window of
// start, not after a resize.
QList<QPointF> TestPagesMenu::expectedPositions(int option) const
{
    QList<QPointF> positions;
    for (const HotPoint &point : main().MenuEnCours.at(option).produit.Hp_Array)
        positions.append(QPointF(point.pos_x * W / 1024.0, point.pos_y * H / 768.0));
    return positions;
}

// Takes the first thumbnail whose centre lies between 100 and 700 across and is not covered by
// another item; the margin keeps a swipe of 40 inside the window. When none qualifies the result
// is a null point, which a caller can test with isNull.
QPointF TestPagesMenu::onThumbnail(qreal dx) const
{
    for (QQuickItem *thumbnail : menuPage()->miniatures_instance->thumbnails()) {
        const QPointF centre = thumbnail->mapRectToScene(displayBounds(thumbnail)).center();
        if (centre.x() > 100 && centre.x() < W - 100 && main().stage()->itemAt(centre) == thumbnail)
            return centre + QPointF(dx, 0);
    }
    return {};
}

// Worked out from the arrow as it stands now, so the result changes after a resize: a fifteenth of
// the arrow's displayed width to its left, at half its height.
QPointF TestPagesMenu::arrowHintPosition() const
{
    QQuickItem *arrow = child(menuPage(), QStringLiteral("fleche_droite"));
    return QPointF(arrow->x() - displayWidth(arrow) / 15, arrow->y() + displayHeight(arrow) / 2);
}

void TestPagesMenu::rangeOpens()
{
    QVERIFY(start());
    DebugLogCapture log;
    tap(QLatin1String(RangeBlade));

    GUI_PageMenu *page = menuPage();
    QVERIFY(page->isVisible());
    QVERIFY(page->opacity() < 0.5);
    QVERIFY(!main().isMenuUpdating());
    QVERIFY(main().objetClique.isNull());
    QVERIFY(log.lines().contains(QStringLiteral("affiche pale menu")));
    QCOMPARE(main().MenuEnCours.size(), 3);
    QCOMPARE(page->miniatures_instance->images_minis,
             QStringList({"ressources/menus/mini0.png", "ressources/menus/mini1.png", "ressources/menus/mini2.png"}));
    QCOMPARE(page->Array_Maxis,
             QStringList({"ressources/menus/maxi0.png", "ressources/menus/maxi1.png", "ressources/menus/maxi2.png"}));
    QCOMPARE(page->Array_Ronds.size(), 3);
    QCOMPARE(page->FindRondActif(), 1u);

    // The active option's hot points, placed for the window, each sharing its record's entries.
    const QList<GUI_HotPoint *> points = hotPointsOf(page);
    // Comes before the loop because equal lists also mean equal counts, which keeps records.at(k)
    // in range.
    QCOMPARE(positionsOf(page), expectedPositions(1));
    const QList<HotPoint> &records = main().MenuEnCours.at(1).produit.Hp_Array;
    // Addresses are compared, not texts: a hot point refers to the entries of the record held by
    // MenuEnCours, so that record has to outlive it.
    for (int k = 0; k < points.size(); ++k)
        QCOMPARE(points.at(k)->images, &records.at(k).images);
    QCOMPARE(main().HotPointsDisplayed, points);

    TestClock::instance()->step(1000);
    QCOMPARE(page->opacity(), 1.0);
    QVERIFY(settle());
    QVERIFY(page->familyPicture());
    QCOMPARE(static_cast<Bitmap *>(page->maxiPicture())->image().size(), pictureSize("ressources/menus/maxi1.png"));
    QVERIFY(!points.first()->childItems().isEmpty());
}

void TestPagesMenu::rangeWithoutHotPointsIsLaidOut()
{
    QVERIFY(start());
    tap(QLatin1String(BareRangeBlade));
    GUI_PageMenu *page = menuPage();
    QVERIFY(hotPointsOf(page).isEmpty());
    // Dots above the band and the carousel at the frame, as a layout puts them.
    const qreal T = 0.74 * H;
    QCOMPARE(page->Array_Ronds.size(), 2);
    // The band starts at T = 444; a dot 20 high would have to sit at 444 - 40 = 404.
    for (const rond_selection *rond : page->Array_Ronds)
        QVERIFY(qAbs(rond->y() - (T - 2 * displayHeight(rond))) < 1e-3);
    const miniatures_menu *carousel = page->miniatures_instance;
    // Seven thirds of an image width are taken off the frame's place plus the page's offset: with
    // images 90 wide, 210.
    const qreal x
        = child(page, QStringLiteral("cadre_mini"))->x() + page->minitatures_x - 7.0 / 3 * carousel->image_width;
    QVERIFY2(qAbs(carousel->x() - x) < 1e-3, qPrintable(QString::number(carousel->x())));
    QVERIFY(qAbs(carousel->y() - T) < 1e-3);
}

// Every row starts from option 1. A swipe to the right goes back to 0 and one to the left goes on
// to 2; the landing column counts for the arrow rows alone.
void TestPagesMenu::selectionRenewsHotPoints_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("landing");
    QTest::addColumn<int>("swipe");
    QTest::addColumn<int>("option");
    QTest::newRow("right arrow") << "fleche_droite" << int(OnTheArrow) << 0 << 2;
    QTest::newRow("left arrow") << "fleche_gauche" << int(OnTheArrow) << 0 << 0;
    QTest::newRow("right arrow, released off it") << "fleche_droite" << int(OffTheArrow) << 0 << 2;
    QTest::newRow("left arrow, released on a hot point it left") << "fleche_gauche" << int(OnAnOldHotPoint) << 0 << 0;
    QTest::newRow("swipe to the right") << QString() << 0 << 40 << 0;
    QTest::newRow("swipe to the left") << QString() << 0 << -40 << 2;
    QTest::newRow("tap on the carousel") << QString() << 0 << 0 << 1;
}

void TestPagesMenu::selectionRenewsHotPoints()
{
    QFETCH(QString, arrow);
    QFETCH(int, landing);
    QFETCH(int, swipe);
    QFETCH(int, option);
    QVERIFY(openRange());
    // Option 1 has two hot points. The QPointers turn null when the points are destroyed, which is
    // how the renewal is proved below.
    const QList<QPointer<GUI_HotPoint>> before = {hotPointsOf(menuPage()).at(0), hotPointsOf(menuPage()).at(1)};
    DebugLogCapture log;

    if (!arrow.isEmpty()) {
        // A finger that slides off the arrow before it lifts: the selection moved on the press.
        const QPointF at = centreOf(child(menuPage(), arrow));
        // Read before the press, because the press itself replaces the hot points.
        const QPointF oldHotPoint = centreOfIcon(before.first());
        press(at);
        release(landing == OnTheArrow ? at : landing == OffTheArrow ? at + QPointF(0, -80) : oldHotPoint);
        // The release must not count as a click on a hot point. The loader is asked as well, since
        // a product page stays hidden until its background has come.
        QVERIFY(!main().LoaderBGProduit->isLoading());
        QVERIFY(!main().gui->page_produit_instance()->isVisible());
    } else {
        const QPointF from = onThumbnail();
        QVERIFY(!from.isNull());
        press(from);
        release(from + QPointF(swipe, 0));
    }
    QCOMPARE(menuPage()->FindRondActif(), unsigned(option));
    QCOMPARE(positionsOf(menuPage()), expectedPositions(option));
    QCOMPARE(main().HotPointsDisplayed, hotPointsOf(menuPage()));
    // One line per gesture: the press on an arrow moves the selection and the release must not
    // move it again. The plain tap also logs its line, with option 1, and renews the hot points.
    QCOMPARE(log.lines().count(QStringLiteral("clic flèche : %1").arg(option)), 1);
    QVERIFY(settle());
    for (const QPointer<GUI_HotPoint> &old : before)
        QVERIFY(!old);
    // The big picture moved with them.
    TestClock::instance()->step(500);
    QVERIFY(settle());
    QCOMPARE(static_cast<Bitmap *>(menuPage()->maxiPicture())->image().size(),
             pictureSize(QStringLiteral("ressources/menus/maxi%1.png").arg(option)));
}

// The band column is the text expected on the product page: the first entry of the chosen hot
// point if it has any, otherwise the caption of the background.
void TestPagesMenu::hotPointOpensItsProductOverTheRange_data()
{
    QTest::addColumn<int>("swipe");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("band");
    QTest::newRow("after a swipe, a hot point with entries") << 40 << 0 << 0 << "Option zero, first entry";
    // Its product's background is a caption key: the caption stays.
    QTest::newRow("a hot point without entries")
        << 0 << 1 << 0 << Main::captionFor("ressources/moteurs/dunet/maxi_dunet.png");
    QTest::newRow("a hot point with an entry over a caption") << 0 << 1 << 1 << "Dunet entry";
}

void TestPagesMenu::hotPointOpensItsProductOverTheRange()
{
    QFETCH(int, swipe);
    QFETCH(int, option);
    QFETCH(int, index);
    QFETCH(QString, band);
    QVERIFY(openRange());
    if (swipe) {
        const QPointF from = onThumbnail();
        press(from);
        release(from + QPointF(swipe, 0));
        TestClock::instance()->step(500);
        QVERIFY(settle());
    }
    QCOMPARE(menuPage()->FindRondActif(), unsigned(option));
    GUI_HotPoint *hp = hotPointsOf(menuPage()).at(index);
    const QPointF at = centreOfIcon(hp);
    QCOMPARE(main().stage()->itemAt(at), hp->childItems().value(0));

    // A press on it released elsewhere opens nothing.
    press(at);
    release(at + QPointF(0, -100));
    GUI_PageProduit *product = main().gui->page_produit_instance();
    // A hidden page alone proves little, since it stays hidden while its background loads; an idle
    // loader shows that no product was asked for.
    QVERIFY(!main().LoaderBGProduit->isLoading());

    QVERIFY(!product->isVisible());
    PointerInput::click(m_app->window.get(), at);
    QCOMPARE(product->HPenCours.data(), hp);
    QVERIFY(settle());
    QVERIFY(product->isVisible());
    QVERIFY(menuPage()->isVisible());
    const PageProduit &record = main().MenuEnCours.at(option).produit;
    QCOMPARE(product->backgroundPicture()->image().size(), pictureSize(record.BackgroundImage));
    QCOMPARE(positionsOf(product), expectedPositions(option));
    QCOMPARE(TextField::of(child(product, QStringLiteral("TextePopUp1")))->text(), band);
    QVERIFY(child(product, QStringLiteral("TextePopUp1"))->isVisible());

    // Closed, it leaves the range as it was.
    const QList<GUI_HotPoint *> range = hotPointsOf(menuPage());
    TestClock::instance()->step(1000);
    click(child(product, QStringLiteral("close_instance")));
    QVERIFY(!product->isVisible());
    QVERIFY(menuPage()->isVisible());
    QCOMPARE(menuPage()->FindRondActif(), unsigned(option));
    // The same pointers as before closing: the range's hot points were left alone, not built
    // again.
    QCOMPARE(hotPointsOf(menuPage()), range);
}

void TestPagesMenu::rangeHintPulsesUntilAPress_data()
{
    // Milliseconds after the tap, or -1 for no press. The hint appears at 1000, is full at 2000
    // and faded again at 3000, so 500 falls before it, 1500 on its rise and 2500 on its fall.
    QTest::addColumn<int>("pressAt");
    QTest::newRow("no press") << -1;
    QTest::newRow("press in the first second") << 500;
    QTest::newRow("press while it pulses") << 1500;
    QTest::newRow("press in its second cycle") << 2500;
}

void TestPagesMenu::rangeHintPulsesUntilAPress()
{
    QFETCH(int, pressAt);
    QVERIFY(start());
    tap(QLatin1String(RangeBlade));
    QQuickItem *helper = main().gui->helper();
    QVERIFY(!helper->isVisible());
    TestClock *clock = TestClock::instance();
    if (pressAt >= 0) {
        clock->step(pressAt);
        // On the page's background, away from every control.
        PointerInput::click(m_app->window.get(), QPointF(W / 2.0, 30));
        clock->step(4000);
        QVERIFY(!helper->isVisible());
        return;
    }
    clock->step(999);
    QVERIFY(!helper->isVisible());
    clock->step(1);
    QVERIFY(helper->isVisible());
    QCOMPARE(helper->position(), arrowHintPosition());
    QVERIFY(helper->opacity() < 0.05);
    clock->step(1000);
    QVERIFY(helper->opacity() > 0.95);
    clock->step(1000);
    QVERIFY(helper->opacity() < 0.05);
    // Now 3500 ms after the tap, half a second into the second pulse, which shows that the hint
    // repeats.
    clock->step(500);
    QVERIFY(helper->isVisible());
    QVERIFY(helper->opacity() > 0.2);
}

void TestPagesMenu::rangeHintFollowsTheArrowFromItsNextCycle()
{
    QVERIFY(start());
    tap(QLatin1String(RangeBlade));
    QQuickItem *helper = main().gui->helper();
    TestClock::instance()->step(1000);
    const QPointF first = helper->position();
    QCOMPARE(first, arrowHintPosition());

    resizeWindow(QSize(1000, 700));
    // Without this the checks below would pass even if the hint ignored the arrow.
    QVERIFY(arrowHintPosition() != first);
    TestClock::instance()->step(500);
    QCOMPARE(helper->position(), first);
    // The pulse's animations start one frame after the step that ends the one before.
    TestClock::instance()->step(1500 + 4 * TestClock::FrameMs);
    QCOMPARE(helper->position(), arrowHintPosition());
}

VANTREL_TEST_MAIN(TestPagesMenu)
#include "tst_pages_menu.moc"
