/*
 * Measures the configurator's layout, fades and take-off on its real artwork. Each test gets a new
 * page in a 1024 x 768 window from init(), loads pictures through loadInto where a holder needs
 * one, runs the page's layout or transition code, then compares positions, displayed sizes and
 * opacities. Animations are moved on by stepping TestClock, so a test can stop at a chosen
 * millisecond, whereas picture loads are waited for in real time.
 */
#include "GUI_PageConfig.h"
#include "bulle_moteur.h"
#include "configfixture.h"
#include "displaylist.h"
#include "displaytransform.h"
#include "holder_fixe.h"
#include "imageloader.h"
#include "testclock.h"
#include "testmain.h"
#include "textfield.h"
#include "tween.h"

#include <QDir>

using namespace DisplayList;

// The configurator's presentation on its real artwork: where the layout puts its windows, bubble and
// title for the window's size, how the holders fit and fade their pictures, the page's own fades and
// the take-off of the current class's helicopter.
class TestGuiConfigLayout : public QObject, private ConfigFixture
{
    Q_OBJECT

private:
    // The page under its own type, valid between init() and cleanup(); the fixture keeps a
    // separate pointer to it as a PageScreen.
    GUI_PageConfig *m_page = nullptr;

    holder_fixe *holder(const char *name) const { return m_page->holder(QLatin1String(name)); }
    QQuickItem *rotor(const char *weightClass) const
    {
        // rotor("heavy") finds helice_heavy_instance. The characters qPrintable points to live
        // until the end of the full expression, so they are used within the call and never stored.
        return item(qPrintable(QStringLiteral("helice_%1_instance").arg(QLatin1String(weightClass))));
    }
    void setTitle(const QString &mission)
    {
        // The page's own shrink rule goes by this title, so a test can make title and picture
        // agree or disagree.
        TextField::of(item("text_mission"))->setText(QStringLiteral("YOUR MISSION : ") + mission);
    }
    // Requests a picture of the design space's size into a holder and waits for it.
    bool loadInto(holder_fixe *target, const QString &path, const QSize &size = QSize(2048, 1536))
    {
        // The folder has to exist first: writePicture does not create it, and a failed save gives
        // no more than a warning.
        QDir().mkpath(QFileInfo(filePath(path)).path());
        writePicture(path, size, QColor(30, 90, 160));
        target->loadImage(path);
        // The end of loading does not by itself mean success, so the holder must also have its
        // image.
        return QTest::qWaitFor([target] { return !target->loader->isLoading(); }, 5000) && target->image;
    }

private slots:
    void init()
    {
        // When a check fails in init(), Qt Test skips the test function, so the tests use m_page
        // without a null check.
        QVERIFY(create());
        m_page = page();
    }

    void cleanup()
    {
        destroy();
        m_page = nullptr;
    }

    void layoutFollowsTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("margin");
        QTest::addColumn<qreal>("bubbleX");
        QTest::addColumn<qreal>("bubbleY");

        // The margin is 2 % of the window's height: 0.02 * 540 = 10.8. The bubble's scales are the
        // window's size over the 2048 x 1536 design space: 960 / 2048 = 0.46875 and 540 / 1536 =
        // 0.3515625. The first window has the design's proportions and gives equal scales, so it
        // takes the second row to show width and height being mixed up.
        QTest::newRow("1024 x 768") << 1024 << 768 << 15.36 << 0.5 << 0.5;
        QTest::newRow("960 x 540") << 960 << 540 << 10.8 << 0.46875 << 0.3515625;
    }

    void layoutFollowsTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qreal, margin);
        QFETCH(qreal, bubbleX);
        QFETCH(qreal, bubbleY);
        resize(width, height);
        m_page->onWindowResize();

        QQuickItem *weight = item("fenetre_weight");
        COMPARE_NEAR(displayWidth(weight), 0.3 * width);
        COMPARE_NEAR(displayHeight(weight), 0.22 * height);
        // The gap between the panel's right edge and the window's.
        COMPARE_NEAR(width - (weight->x() + displayWidth(weight)), margin);
        COMPARE_NEAR(weight->y(), 0.75 * height);
        bulle_moteur *bubble = m_page->bulle();
        COMPARE_NEAR(displayWidth(bubble), bubble->this_width * bubbleX);
        COMPARE_NEAR(displayHeight(bubble), bubble->this_height * bubbleY);
        // The title is 48 at the design width, so 24 at 1024 and 22.5 at 960. A format without a
        // size reads as 0 and fails the comparison.
        COMPARE_NEAR(TextField::of(item("text_mission"))->defaultFormat().size.value_or(0), 48.0 * width / 2048);
    }

    void bubbleStandsOnTheHeavyHelicopter()
    {
        QVERIFY(loadInto(holder("holder_heavy"), QStringLiteral("ressources/missions/vip/vip_heavy_Main.1.png")));
        m_page->onWindowResize();

        QQuickItem *heavy = rotor("heavy");
        // The 2048 x 1536 picture fills the 1024 x 768 window exactly, and the rotor must take the
        // same place and size. The bubble then stands at half the width, 512, and at the height
        // divided by 3.5, about 219.4.
        COMPARE_NEAR(heavy->x(), holder("holder_heavy")->x());
        COMPARE_NEAR(displayWidth(heavy), 1024);
        COMPARE_NEAR(displayHeight(heavy), 768);
        COMPARE_NEAR(m_page->bulle()->x(), 512);
        COMPARE_NEAR(m_page->bulle()->y(), 768 / 3.5);
    }

    void pictureFitsTheWindow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("holderName");
        QTest::addColumn<QSizeF>("fitted");

        // In a 1000 x 600 window the height decides: 600 / 1536 is smaller than 1000 / 2048, which
        // gives 800 x 600. The medium-light picture of "sar" is shrunk by its holder to 0.88 of
        // that, 704 x 528.
        QTest::newRow("heavy") << "ressources/missions/vip/vip_heavy_Main.1.png"
                               << "holder_heavy" << QSizeF(800, 600);
        QTest::newRow("medlight of sar") << "ressources/missions/sar/sar_mediumlight_Main.1.png"
                                         << "holder_medlight" << QSizeF(704, 528);
    }

    void pictureFitsTheWindow()
    {
        QFETCH(QString, path);
        QFETCH(QString, holderName);
        QFETCH(QSizeF, fitted);
        resize(1000, 600);
        holder_fixe *target = holder(qPrintable(holderName));

        QVERIFY(loadInto(target, path));

        COMPARE_NEAR(displayWidth(target), fitted.width());
        COMPARE_NEAR(displayHeight(target), fitted.height());
    }

    // The medium-light helicopter shows at 0.88 of its fit once title and picture name the same
    // mission: through the page's rule for "vip", through the holder's own for "sar", never both.
    void mediumLightShrinksOnce_data()
    {
        QTest::addColumn<QString>("mission");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qreal>("factor");

        QTest::newRow("vip") << "vip" << "VIP" << 0.88;
        QTest::newRow("sar") << "sar" << "SAR" << 0.88;
        // With title and picture at odds the two rules stop excluding each other. Here both apply,
        // 0.88 * 0.88 = 0.7744, so about 793 of 1024; in the next row neither does.
        QTest::newRow("sar picture, vip title") << "sar" << "VIP" << 0.88 * 0.88;
        QTest::newRow("vip picture, sar title") << "vip" << "SAR" << 1.0;
    }

    void mediumLightShrinksOnce()
    {
        QFETCH(QString, mission);
        QFETCH(QString, title);
        QFETCH(qreal, factor);
        holder_fixe *medlight = holder("holder_medlight");
        QVERIFY(loadInto(medlight, QStringLiteral("ressources/missions/%1/%1_mediumlight_Main.1.png").arg(mission)));
        setTitle(title);

        // Run last, once the picture and the title that decide the size are both in place.
        m_page->onWindowResize();

        COMPARE_NEAR(displayWidth(medlight), 1024 * factor);
        COMPARE_NEAR(displayHeight(medlight), 768 * factor);
        COMPARE_NEAR(displayWidth(rotor("medlight")), 1024 * factor);
    }

    // A holder notes its own flag at the request: one shown on a hidden page fades its picture in.
    void holderFadesInOnlyWhenShown_data()
    {
        QTest::addColumn<bool>("pageShown");
        QTest::addColumn<bool>("holderShown");

        QTest::newRow("shown on a shown page") << true << true;
        QTest::newRow("shown on a hidden page") << false << true;
        QTest::newRow("hidden") << true << false;
    }

    void holderFadesInOnlyWhenShown()
    {
        QFETCH(bool, pageShown);
        QFETCH(bool, holderShown);
        holder_fixe *light = holder("holder_light");
        m_page->setVisible(pageShown);
        // setShown and isShown deal with the holder's own flag. QQuickItem::isVisible() would not
        // do here, as it is false for any item on a hidden page.
        setShown(light, holderShown);

        QVERIFY(loadInto(light, QStringLiteral("ressources/missions/vip/vip_light_Main.1.png")));

        QCOMPARE(isShown(light), holderShown);
        if (!holderShown)
            return;
        // The wait for the picture ran in real time and left TestClock where it was, so the fade
        // is still at its first frame. It lasts 500 ms; the halfway check is a wide range that
        // does not depend on the exact easing.
        QCOMPARE(light->opacity(), 0.0);
        TestClock::instance()->step(250);
        QVERIFY(light->opacity() > 0.2 && light->opacity() < 1);
        TestClock::instance()->step(250);
        QCOMPARE(light->opacity(), 1.0);
    }

    void fadeInRestartsUnlessOpaque()
    {
        QQuickItem *title = item("text_mission");
        // A half-way opacity shows that the fade starts over from 0 instead of going on from where
        // it was.
        title->setOpacity(0.5);
        GUI_PageConfig::FadeIn(title, 1);
        QCOMPARE(title->opacity(), 0.0);
        TestClock::instance()->step(1000);
        QCOMPARE(title->opacity(), 1.0);

        // On an item already opaque the call must start no tween, or the title would blink.
        GUI_PageConfig::FadeIn(title, 1);
        QCOMPARE(title->opacity(), 1.0);
        QVERIFY(!Tween::isTweening(title));
    }

    void closeTurnsHelicoptersTransparentAtOnce()
    {
        m_page->bulle()->setVisible(true);
        TestClock::instance()->step(500);
        QQuickItem *close = item("close_instance");

        // Closing acts on the press, so the release waits until the end of the test.
        press(close);

        // The clock has not moved since the press, so the bubble and the helicopters must be gone
        // without any fade. The page is still visible at this point and is hidden once its own
        // fade has run, within 1000 ms.
        QVERIFY(!m_page->bulle()->isVisible());
        for (const char *c : {"light", "medlight", "medheavy", "heavy"}) {
            QCOMPARE(holder(qPrintable(QStringLiteral("holder_%1").arg(QLatin1String(c))))->opacity(), 0.0);
            QCOMPARE(rotor(c)->opacity(), 0.0);
        }
        QVERIFY(m_page->isVisible());
        TestClock::instance()->step(1000);
        QVERIFY(!m_page->isVisible());
        release(close);
    }

    void takeOffTiltsFliesOutAndComesBack()
    {
        // The heavy picture is loaded for its width, which enters the flight distance checked
        // below.
        QVERIFY(loadInto(holder("holder_heavy"), QStringLiteral("ressources/missions/vip/vip_heavy_Main.1.png")));
        QVERIFY(loadInto(holder("holder_medlight"), QStringLiteral("ressources/missions/vip/vip_mediumlight_Main.1.png")));
        m_page->typeHelico = QStringLiteral("MedLight");
        m_page->updateScreen();
        // Lets the 500 ms fade-in of the new pictures finish before the resting position and size
        // are noted.
        TestClock::instance()->step(500);
        holder_fixe *picture = holder("holder_medlight");
        QQuickItem *overlay = rotor("medlight");
        const QPointF home = picture->position();
        const QSizeF size(displayWidth(picture), displayHeight(picture));
        const qreal heavyWidth = displayWidth(holder("holder_heavy"));
        m_page->bulle()->setVisible(true);

        m_page->TakeOff();
        QVERIFY(!m_page->bulle()->isVisible());
        // The tilt takes 750 ms and must not move the picture; the rotor tilts with it.
        TestClock::instance()->step(750);
        QCOMPARE(rotation(picture), -5.0);
        QCOMPARE(rotation(overlay), -5.0);
        QCOMPARE(picture->position(), home);

        // Half of the 1250 ms flight. The full way leads from home to one heavy picture's width
        // left of the window's edge. An exponential ease-in has covered about 2^-5 of it by now,
        // some 3 %, well under the tenth allowed.
        TestClock::instance()->step(625);
        // The exponential ease-in has hardly left home halfway through the flight.
        QVERIFY(picture->x() < home.x() && picture->x() > home.x() - 0.1 * (home.x() + heavyWidth));
        COMPARE_NEAR(overlay->x(), picture->x());

        // Each phase starts from the frame that ends the previous one.
        TestClock::instance()->step(700);
        // At 750 + 625 + 700 = 2075 ms the flight has been over for 75 ms: position, tilt and size
        // are restored at once, while the picture and the title have just begun to fade back in.
        QCOMPARE(picture->position(), home);
        QCOMPARE(rotation(picture), 0.0);
        QCOMPARE(rotation(overlay), 0.0);
        COMPARE_NEAR(displayWidth(picture), size.width());
        COMPARE_NEAR(displayHeight(picture), size.height());
        QVERIFY(picture->opacity() < 0.5);
        QVERIFY(item("text_mission")->isVisible());
        QVERIFY(item("text_mission")->opacity() < 0.5);

        TestClock::instance()->step(750);
        // The list needs a single element type, hence the cast of the holder.
        for (QQuickItem *each : {static_cast<QQuickItem *>(picture), overlay, item("text_mission"), item("phrase_mission")})
            QCOMPARE(each->opacity(), 1.0);
        QVERIFY(static_cast<QQuickItem *>(picture)->isVisible());
        // The bubble stays hidden after the return; the take-off does not bring it back.
        QVERIFY(!m_page->bulle()->isVisible());
    }
};

VANTREL_TEST_MAIN(TestGuiConfigLayout)
#include "tst_gui_configlayout.moc"
