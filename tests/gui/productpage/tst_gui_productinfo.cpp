/*
 * Clicks hot point widgets that carry a picture path and checks how the product page swaps its
 * product view for the information view and back. A click hides the hot points at once, but the
 * picture is loaded in the background, so the tests poll with the QTRY macros until it shows. The
 * tests about late pictures have a loopback server hold the answer back, change the view, and only
 * then release it. Each test runs on a fresh page that init() makes and cleanup() destroys.
 */
#include "GUI_HotPoint.h"
#include "GUI_PageProduit.h"
#include "bitmap.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "productfixture.h"
#include "testmain.h"
#include "textfield.h"

#include <QBuffer>
#include <QSignalSpy>

using namespace DisplayList;

// The product page's information view on its real artwork: the picture fitted and centred, kept
// through resizes, a picture that cannot load, and pictures that arrive for a view already left.
class TestGuiProductInfo : public QObject, private ProductFixture
{
    Q_OBJECT

private:
    // Borrowed from the fixture: valid from create() in init() until destroy() in cleanup().
    GUI_PageProduit *m_page = nullptr;

    // Tells by its top left pixel which of the differently coloured pictures is shown. Without a
    // picture the colour is invalid and equals none of the expected ones, so QTRY_COMPARE keeps
    // polling until the picture has come.
    QColor infoColour() const
    {
        Bitmap *picture = m_page->infoPicture();
        return picture && picture->hasImage() ? picture->image().pixelColor(0, 0) : QColor();
    }

private slots:
    void init()
    {
        // A failed check here makes Qt Test skip the test function, so the tests can use m_page
        // without checking it.
        QVERIFY(create());
        m_page = page();
        m_page->setVisible(true);
    }

    void cleanup()
    {
        destroy();
        m_page = nullptr;
    }

    void informationView_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("with an entry") << QStringList {"Inside the engine"};
        QTest::newRow("without entries") << QStringList {};
    }

    void informationView()
    {
        QFETCH(QStringList, entries);
        const QString info = writePicture(QStringLiteral("ressources/produits/coupe.png"), QSize(400, 200), Qt::red);
        m_page->setCaption(QStringLiteral("Caption"));
        GUI_HotPoint *hp = addHotPoint(entries, info);
        click(hp);
        QVERIFY(item("other_back")->isVisible());
        QVERIFY(!item("hp_holder_instance")->isVisible());
        QTRY_VERIFY(item("info_holder_instance")->isVisible());
        QVERIFY(!item("bg_holder_instance")->isVisible());
        // With an entry the band shows that entry; with an empty list value() falls back to
        // "Caption", the page's own caption set above.
        QCOMPARE(band()->text(), entries.value(0, QStringLiteral("Caption")));
        QCOMPARE(item("TextePopUp1")->isVisible(), !entries.isEmpty());
        QCOMPARE(infoColour(), QColor(Qt::red));
        QVERIFY(m_page->infoPicture()->smooth());
        // Fitted to 2/3 of the window (it grows), centred, its top on the product picture's.
        QQuickItem *holder = item("info_holder_instance");
        // The 400 x 200 picture is limited by the width: 2/3 of 1024 is 682.7, which gives a
        // height of 341.3, well under 2/3 of 768, which is 512.
        COMPARE_NEAR(displayWidth(holder), 1024 * 2.0 / 3);
        COMPARE_NEAR(displayHeight(holder), 1024 * 2.0 / 3 / 2);
        COMPARE_NEAR(holder->x(), 512 - displayWidth(holder) / 2);
        COMPARE_NEAR(holder->y(), item("bg_holder_instance")->y());

        // The back button lies over the close button.
        QVERIFY(reachable(item("other_back")));
        // The counter is compared with its value just before, because the click on the hot point
        // came earlier in the same test.
        const int before = clicks();
        click(item("other_back"));
        QCOMPARE(clicks(), before + 1);
        QVERIFY(inProductView());
        QVERIFY(reachable(item("close_instance")));
    }

    void resizeRecentresTheInformationPicture()
    {
        const QString info = writePicture(QStringLiteral("ressources/produits/coupe.png"), QSize(300, 300), Qt::red);
        click(addHotPoint({}, info));
        QTRY_VERIFY(item("info_holder_instance")->isVisible());
        QQuickItem *holder = item("info_holder_instance");
        const QSizeF fitted(displayWidth(holder), displayHeight(holder));
        // A square picture is limited by the height instead: 2/3 of 768 is 512, less than the
        // 682.7 that the width would allow.
        COMPARE_NEAR(fitted.height(), 512);
        resize(1600, 900);
        m_page->onWindowResize();
        // A resize moves the picture but does not fit it again: it stays 512 x 512 in the 1600 x
        // 900 window, so its left edge comes to 800 - 256 = 544 and its top to 0.3 * 0.26 * 900 =
        // 70.2.
        COMPARE_NEAR(displayWidth(holder), fitted.width());
        COMPARE_NEAR(displayHeight(holder), fitted.height());
        COMPARE_NEAR(holder->x(), 800 - fitted.width() / 2);
        COMPARE_NEAR(holder->y(), 0.3 * 0.26 * 900);
    }

    void informationPictureThatCannotLoad()
    {
        DebugLogCapture log;
        click(addHotPoint({"Entry"}, QStringLiteral("ressources/produits/absent.png")));
        // The failure is reported later, not inside the click, so the loader has to come to rest
        // before the checks. The page then stays in the waiting state, and the back button still
        // leads out of it.
        QTRY_VERIFY(!m_page->LoaderImage->isLoading());
        QVERIFY(waitingForInfo());
        QVERIFY(!m_page->infoPicture());
        QVERIFY(log.contains(QStringLiteral("information picture not loaded")));
        click(item("other_back"));
        QVERIFY(inProductView());
    }

    // Each row is another way out of the information view while its picture is still on the way;
    // the same checks must hold after all of them.
    void latePictureOfAViewLeft_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("back button") << "back";
        QTest::newRow("close") << "close";
        QTest::newRow("hot point without picture") << "other hot point";
        QTest::newRow("controller's product view") << "product view";
        QTest::newRow("view reset child by child") << "by hand";
    }

    void latePictureOfAViewLeft()
    {
        QFETCH(QString, leaveBy);
        LoopbackHttpServer server;
        server.setResponse(QStringLiteral("/coupe.png"), 200, pngBytes(QSize(40, 30), Qt::red), "image/png");
        // Holding the answer keeps the load unfinished for as long as the test needs to leave the
        // view.
        server.hold(QStringLiteral("/coupe.png"));
        GUI_HotPoint *slow = addHotPoint({"Slow"}, server.url(QStringLiteral("/coupe.png")));
        GUI_HotPoint *plain = addHotPoint({"Plain"}, QStringLiteral("ressources/"), QPointF(600, 100));
        click(slow);
        // The request must have reached the server before the view is left; otherwise no load
        // would be under way and the test would prove nothing.
        QTRY_COMPARE(server.waitingCount(QStringLiteral("/coupe.png")), 1);
        QVERIFY(waitingForInfo());

        if (leaveBy == QLatin1String("back")) {
            click(item("other_back"));
        } else if (leaveBy == QLatin1String("close")) {
            m_page->Exit();
            QVERIFY(!m_page->isVisible());
        } else if (leaveBy == QLatin1String("other hot point")) {
            m_page->affiche_HP(plain);
        } else if (leaveBy == QLatin1String("product view")) {
            m_page->showProductView();
        } else {
            // Sets the visibility of the four children directly, without calling any method of the
            // page, so no call tells the page that its view was left. The late picture must be
            // turned away all the same.
            item("bg_holder_instance")->setVisible(true);
            item("hp_holder_instance")->setVisible(true);
            item("info_holder_instance")->setVisible(false);
            item("other_back")->setVisible(false);
        }
        server.release(QStringLiteral("/coupe.png"));
        // The checks below expect nothing to show and would also pass if the answer had not
        // arrived yet, so the released answer is drained first.
        drain(server, QStringLiteral("/coupe.png"));
        QVERIFY(!m_page->infoPicture());
        QVERIFY(!item("info_holder_instance")->isVisible());
        // The late picture must not be left in the holder as a child either, where it would turn
        // up the next time the holder is shown.
        QVERIFY(item("info_holder_instance")->childItems().isEmpty());
    }

    void onlyTheLatestHotPointsPictureShows()
    {
        LoopbackHttpServer server;
        server.setResponse(QStringLiteral("/a.png"), 200, pngBytes(QSize(40, 30), Qt::red), "image/png");
        server.hold(QStringLiteral("/a.png"));
        const QString green = writePicture(QStringLiteral("ressources/produits/b.png"), QSize(60, 30), Qt::green);
        const QString blue = writePicture(QStringLiteral("ressources/produits/c.png"), QSize(60, 30), Qt::blue);
        GUI_HotPoint *a = addHotPoint({"A"}, server.url(QStringLiteral("/a.png")));
        GUI_HotPoint *b = addHotPoint({"B"}, green, QPointF(500, 100));
        GUI_HotPoint *c = addHotPoint({"C"}, blue, QPointF(700, 100));
        click(b);
        QTRY_COMPARE(infoColour(), QColor(Qt::green));
        // In the information view the hot points are hidden: another one comes from the controller.
        m_page->affiche_HP(a);
        // Asking for a picture that has not come yet takes the green one off the view at once.
        QVERIFY(waitingForInfo());
        QTRY_COMPARE(server.waitingCount(QStringLiteral("/a.png")), 1);
        // Hot point c is opened while the request of a is still held, so the older request ends
        // after the newer one.
        m_page->affiche_HP(c);
        QTRY_COMPARE(infoColour(), QColor(Qt::blue));
        server.release(QStringLiteral("/a.png"));
        drain(server, QStringLiteral("/a.png"));
        QCOMPARE(infoColour(), QColor(Qt::blue));
        // Green was replaced and red refused: blue is the only child, not the top one of a stack.
        QCOMPARE(item("info_holder_instance")->childItems().size(), 1);
        QCOMPARE(band()->text(), QStringLiteral("C"));
    }

    void closedInTheInformationViewReopensOnTheProduct()
    {
        const QString info = writePicture(QStringLiteral("ressources/produits/coupe.png"), QSize(80, 60), Qt::red);
        click(addHotPoint({"Entry"}, info));
        QTRY_VERIFY(item("info_holder_instance")->isVisible());
        // Exit() is called with the information view open. The product view is then restored and
        // the band hidden while the page is invisible, so it reopens with no trace of the
        // information picture.
        m_page->Exit();
        QVERIFY(!m_page->isVisible());
        m_page->showProductView();
        m_page->hideBand();
        m_page->setVisible(true);
        QVERIFY(inProductView());
        QVERIFY(!item("TextePopUp1")->isVisible());
        QVERIFY(reachable(item("close_instance")));
    }
};

// The class has Q_OBJECT inside a source file, so the generated moc code is included below, where
// the class is already defined.
VANTREL_TEST_MAIN(TestGuiProductInfo)
#include "tst_gui_productinfo.moc"
