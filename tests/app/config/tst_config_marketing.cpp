/*
 * Clicks through the engine bubble, the marketing page's close button and its take-off button, and
 * checks what is visible, how opaque it is and where it stands. Time advances by explicit steps of
 * the test clock, so expected values belong to the sum of the steps since the click. Qt Test runs
 * init() and cleanup() around each test slot, so each test reaches its own starting page through
 * startConfig() or openMarketing().
 */
#include "configsuite.h"

#include "GUI.h"
#include "GUI_PageConfig.h"
#include "GUI_PageMarketing.h"
#include "Main.h"
#include "bitmap.h"
#include "bulle_moteur.h"
#include "displaylist.h"
#include "fakesoundbackend.h"
#include "imageloader.h"
#include "testclock.h"
#include "testmain.h"
#include "textfield.h"

#include <QTest>

using namespace DisplayList;

// From the engine bubble to the marketing page and back, and the take-off that the marketing page
// starts: the helicopter's flight, the page's fade-out after 2 s, and a close in between.
class TestConfigMarketing : public ConfigSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void bubbleOpensTheMarketingPage();
    void closeReturnsToTheConfigurator();
    void takeOffFliesOutAndBack();
    void closeBeforeTheFadeOut();
    void validationShowsTheBackdropAgain();

private:
    QQuickItem *marketingItem(const char *name) const { return child(marketing(), QLatin1String(name)); }
    // Tests take this count just before an action and compare the difference, so click sounds made
    // on the way there do not matter.
    int clicks() const { return int(m_sound->playsOf(QStringLiteral("sons/clic.mp3")).size()); }
};

void TestConfigMarketing::bubbleOpensTheMarketingPage()
{
    QVERIFY(startConfig());
    open(QStringLiteral("sar"));
    TestClock::instance()->step(1000);
    setConfigText("bandeau", "current_weight", QStringLiteral("4500"));
    main().onValidateConfig();
    QVERIFY(settle());
    TestClock::instance()->step(500);
    const int before = clicks();

    click(config()->bulle());

    QVERIFY(marketing()->isVisible());
    QCOMPARE(marketing()->opacity(), 1.0);
    QCOMPARE(clicks(), before + 1);
    QVERIFY(!config()->bulle()->isVisible());
    QVERIFY(!configItem("text_mission")->isVisible());
    QVERIFY(!configItem("phrase_mission")->isVisible());
    QCOMPARE(marketing()->Titre_Mission->text(), QStringLiteral("YOUR MISSION : SAR"));
    QCOMPARE(marketing()->infos->text(), marketing()->infos_mission.at(4));
    // The texts are checked straight after the click, but the pictures only once settle() has
    // succeeded, because they may arrive later.
    QVERIFY(settle());
    QVERIFY(marketing()->moteurPicture());
    QVERIFY(marketing()->logoPicture());
    QCOMPARE(marketing()->loaderImage->source(), QStringLiteral("ressources/moteurs/dunet/maxi_dunet.png"));
    QCOMPARE(marketing()->loader->source(), QStringLiteral("ressources/moteurs/dunet/logo_dunet_w.png"));
}

void TestConfigMarketing::closeReturnsToTheConfigurator()
{
    QVERIFY(openMarketing(QStringLiteral("vip")));
    const int before = clicks();

    click(marketing()->close_instance);

    QVERIFY(!marketing()->isVisible());
    QCOMPARE(clicks(), before + 1);
    QVERIFY(configItem("text_mission")->isVisible());
    QVERIFY(configItem("phrase_mission")->isVisible());
    QVERIFY(config()->isVisible());
    QVERIFY(!main().isMenuUpdating());
}

void TestConfigMarketing::takeOffFliesOutAndBack()
{
    QVERIFY(openMarketing(QStringLiteral("vip")));
    QQuickItem *picture = configItem("holder_light");
    QQuickItem *rotor = configItem("helice_light_instance");
    const QPointF home = picture->position();
    const int before = clicks();

    click(marketing()->take_off_instance);

    QCOMPARE(clicks(), before);
    QVERIFY(!marketingItem("bg")->isVisible());
    QVERIFY(!marketing()->moteur_holder->isVisible());
    QVERIFY(marketing()->Titre_Mission->item()->isVisible());
    // At 750 ms the helicopter and its rotor overlay must have the same tilt, or the two pictures
    // would come apart in flight.
    TestClock::instance()->step(750);
    QCOMPARE(rotation(picture), -5.0);
    QCOMPARE(rotation(rotor), -5.0);
    // 750 + 1200 = 1950 ms, just short of the 2 s at which the fade begins: the helicopter is far
    // to the left and the page is still fully opaque.
    TestClock::instance()->step(1200);
    QVERIFY(picture->x() < -displayWidth(configItem("holder_heavy")) / 2);
    QCOMPARE(marketing()->opacity(), 1.0);

    // Each phase starts from the frame that ends the previous one.
    TestClock::instance()->step(100);
    QCOMPARE(picture->position(), home);
    QCOMPARE(rotor->position(), home);
    // Now 2500 ms after the click: the page is fading out while the helicopter, back at its place,
    // fades in.
    TestClock::instance()->step(450);
    QVERIFY(marketing()->isVisible());
    QVERIFY(marketing()->opacity() < 0.9 && marketing()->opacity() > 0);
    QVERIFY(picture->opacity() > 0.5 && picture->opacity() < 1);
    TestClock::instance()->step(300);
    QCOMPARE(picture->opacity(), 1.0);
    QCOMPARE(rotor->opacity(), 1.0);
    QCOMPARE(configItem("text_mission")->opacity(), 1.0);
    QVERIFY(configItem("text_mission")->isVisible());
    // At 3050 ms the page is hidden, and its opacity is already back at 1 so that the next opening
    // does not show a transparent page.
    TestClock::instance()->step(250);
    QVERIFY(!marketing()->isVisible());
    QCOMPARE(marketing()->opacity(), 1.0);
    QVERIFY(!config()->bulle()->isVisible());
    QVERIFY(config()->isVisible());
}

// The close comes at 1000 ms and the clock then runs on to 3000 ms, past the start of the fade. A
// fade still pending would leave the page or the helicopter partly transparent.
void TestConfigMarketing::closeBeforeTheFadeOut()
{
    QVERIFY(openMarketing(QStringLiteral("vip")));
    click(marketing()->take_off_instance);
    TestClock::instance()->step(1000);

    click(marketing()->close_instance);
    QVERIFY(!marketing()->isVisible());
    TestClock::instance()->step(2000);

    QVERIFY(!marketing()->isVisible());
    QCOMPARE(marketing()->opacity(), 1.0);
    QCOMPARE(configItem("holder_light")->opacity(), 1.0);
}

void TestConfigMarketing::validationShowsTheBackdropAgain()
{
    QVERIFY(openMarketing(QStringLiteral("vip")));
    click(marketing()->take_off_instance);
    TestClock::instance()->step(3000);
    QVERIFY(!marketingItem("bg")->isVisible());

    main().onValidateConfig();

    // Qt Quick's isVisible() is false for a child of a hidden parent, and the page is closed here,
    // so these two items are asked through isShown().
    QVERIFY(isShown(marketingItem("bg")));
    QVERIFY(isShown(marketing()->moteur_holder));
    QVERIFY(!marketing()->isVisible());
}

VANTREL_TEST_MAIN(TestConfigMarketing)
#include "tst_config_marketing.moc"
