/*
 * Exercises the configurator inside the running application: blades are tapped, the test clock is
 * stepped by hand, and the results are read from the display items, the fields of Main, the
 * captured log and the sounds recorded by the fake backend. Each test calls startConfig() itself,
 * because init() only does the common set-up. Checks made before a clock step look at what happens
 * at once, those after it at what the animations lead to.
 */
#include "configsuite.h"

#include "GUI.h"
#include "GUI_PageConfig.h"
#include "GUI_PageMarketing.h"
#include "Main.h"
#include "bulle_moteur.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "fakesoundbackend.h"
#include "holder_fixe.h"
#include "nearcompare.h"
#include "testclock.h"
#include "testmain.h"
#include "textfield.h"
#include "tween.h"

#include <QRegularExpression>
#include <QTest>

using namespace DisplayList;

// The configurator opened from a mission blade: start weight and class, the mission's pictures and
// title, the helicopter loop, the two hints, the engine recommended at validation, and what survives
// a closing.
class TestConfig : public ConfigSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void bladeOpensTheConfigurator_data();
    void bladeOpensTheConfigurator();
    void bladeWithoutMissionOpensNothing();
    void picturesAreRequestedInOrder();
    void titleIsWrittenAfterTheLayout();
    void currentHelicopterFadesInOnOpening();
    void helicopterLoopRestartsAtEachOpening();
    void weightHintIsShownDespiteAPress();
    void bubbleHintIsCancelledByAPress_data();
    void bubbleHintIsCancelledByAPress();
    void recommendation_data();
    void recommendation();
    void validatingTwiceReloadsTheMiniature();
    void reopeningKeepsUnitPassengersAndEngines();
    void closeStopsTheLoopAndResumesTheMenu();

private:
    // Calls the handler directly instead of clicking the button, so validating adds no press of
    // its own to tests that depend on presses.
    void validate() { main().onValidateConfig(); }
    QPointF weightHintPosition() const;
    // Where the bubble's miniature holder stands: its only picture, or none.
    int miniatures() const;
};

// Left of the +500 button by a fifth of its width, level with its middle, where the window shows it.
QPointF TestConfig::weightHintPosition() const
{
    QQuickItem *plus = configItem("fenetre_weight", "plus100");
    // The bounds are mapped through the parent to get scene coordinates. A button from (500, 300)
    // to (600, 340) puts the hint at (480, 320).
    const QRectF box = plus->parentItem()->mapRectToScene(displayBounds(plus));
    return QPointF(box.left() - box.width() / 5, box.top() + box.height() / 2);
}

int TestConfig::miniatures() const
{
    QQuickItem *holder = child(config()->bulle(), QStringLiteral("moteur_holder"));
    int count = 0;
    // Children without content are skipped, so a holder whose picture has not come yet counts 0.
    for (QQuickItem *item : holder->childItems())
        count += hasContent(item) ? 1 : 0;
    return count;
}

void TestConfig::bladeOpensTheConfigurator_data()
{
    // "blade" is the suffix that is tapped, in varying case; "mission" is the lower-case name
    // expected from it. The weights in pounds are the kilogram ones times 2.2: 3300 gives 7260 and
    // 1000 gives 2200.
    QTest::addColumn<QString>("blade");
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<QString>("mission");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("type");

    QTest::newRow("sar in kg") << "SAR" << false << "sar" << "3300" << "MedLight";
    QTest::newRow("offshore in lbs") << "offshore" << true << "offshore" << "7260" << "MedLight";
    QTest::newRow("vip in kg") << "vip" << false << "vip" << "1000" << "Light";
    QTest::newRow("vip in lbs") << "Vip" << true << "vip" << "2200" << "Light";
    QTest::newRow("army in kg") << "army" << false << "army" << "1000" << "Light";
}

void TestConfig::bladeOpensTheConfigurator()
{
    QFETCH(QString, blade);
    QFETCH(bool, pounds);
    QFETCH(QString, mission);
    QFETCH(QString, weight);
    QFETCH(QString, type);
    QVERIFY(startConfig());
    // Switched before the opening, so the opening itself has to write the start weight in pounds.
    if (pounds)
        config()->onSwitchUnite();

    open(blade);

    QVERIFY(config()->isVisible());
    // Visible but still transparent: the fade-in has not been given any clock time yet.
    QCOMPARE(config()->opacity(), 0.0);
    QVERIFY(!main().isMenuUpdating());
    QVERIFY(main().objetClique.isNull());
    QCOMPARE(main().mission_en_cours, mission);
    QCOMPARE(configText("bandeau", "current_weight"), weight);
    QCOMPARE(config()->typeHelico, type);
    QCOMPARE(configText("text_mission"), QStringLiteral("YOUR MISSION : ") + mission.toUpper());
    // The rows expect only these two classes, so two holders are enough here.
    const char *shown = type == QLatin1String("Light") ? "holder_light" : "holder_medlight";
    QVERIFY(isShown(configItem(shown)));
    TestClock::instance()->step(1000);
    QCOMPARE(config()->opacity(), 1.0);
}

void TestConfig::bladeWithoutMissionOpensNothing()
{
    QVERIFY(startConfig());
    // The blade's name without a mission suffix. Its name stays in objetClique, whereas a
    // successful opening leaves that empty.
    tap(QStringLiteral("etage_4_pale"));
    QVERIFY(!config()->isVisible());
    QVERIFY(main().isMenuUpdating());
    QCOMPARE(main().objetClique, QStringLiteral("etage_4_pale"));
}

// A mission without pictures: each request fails, in the order it was made.
void TestConfig::picturesAreRequestedInOrder()
{
    QVERIFY(startConfig());
    // Capturing starts after the application has started, so failures logged during the start
    // cannot get into the list.
    DebugLogCapture log;
    open(QStringLiteral("army"));
    QVERIFY(settle());

    QStringList failed;
    // Captures the path of each failed request, up to the first white space; other log lines are
    // passed over.
    static const QRegularExpression request(QStringLiteral("^loading (\\S+) failed"));
    for (const QString &line : log.lines()) {
        const QRegularExpressionMatch match = request.match(line);
        if (match.hasMatch())
            failed.append(match.captured(1));
    }
    const QString prefix = QStringLiteral("ressources/missions/army/army_");
    QCOMPARE(failed, QStringList({prefix + "light_Main.1.png", prefix + "heavy_Main.1.png",
                                  prefix + "mediumheavy_Main.1.png", prefix + "mediumlight_Main.1.png",
                                  prefix + "background.jpg", prefix + "pax.png"}));
    QCOMPARE(configText("text_mission"), QStringLiteral("YOUR MISSION : ARMY"));
}

// The layout sets the size that the title takes when next written: written after it, the new title
// has the size of the window it opens in.
void TestConfig::titleIsWrittenAfterTheLayout()
{
    QVERIFY(startConfig());
    // The title's size in the initial window, kept for the last check.
    const qreal before = TextField::of(configItem("text_mission"))->format().size.value_or(0);
    resizeWindow(QSize(1024, 768));

    open(QStringLiteral("sar"));

    COMPARE_NEAR(TextField::of(configItem("text_mission"))->format().size.value_or(0), 24.0);
    // Without a clear difference between the two sizes, a title that kept its old size could pass
    // the comparison above.
    QVERIFY(qAbs(before - 24.0) > 1);
}

// The pictures are requested while the page is still hidden: the class's helicopter fades in all the same.
void TestConfig::currentHelicopterFadesInOnOpening()
{
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    auto *light = qobject_cast<holder_fixe *>(configItem("holder_light"));
    // This is a data member of holder_fixe, not QQuickItem::isVisible(). It is already set before
    // the pictures have come.
    QVERIFY(light->isVisible);
    QVERIFY(settle());
    QVERIFY(light->image);
    // The picture is there, but its fade has had no clock time yet and must still be near its
    // start.
    QVERIFY(light->opacity() < 0.1);
    TestClock::instance()->step(500);
    QCOMPARE(light->opacity(), 1.0);
    QVERIFY(!configItem("holder_heavy")->isVisible());
}

void TestConfig::helicopterLoopRestartsAtEachOpening()
{
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    main().onBackToMenu();
    open(QStringLiteral("sar"));

    // One play per opening: the first was stopped on the way, the second is still running.
    const QList<FakeSoundBackend::Play> plays = m_sound->playsOf(QStringLiteral("sons/helico.mp3"));
    QCOMPARE(plays.size(), 2);
    QVERIFY(plays.at(0).stopped);
    QVERIFY(!plays.at(1).stopped);
    QCOMPARE(plays.at(1).loops, 999);
    QCOMPARE(plays.at(1).volume, 0.5);
}

void TestConfig::weightHintIsShownDespiteAPress()
{
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    TestClock::instance()->step(500);
    // This press comes halfway through the 1000 ms before the hint, which must neither show early
    // nor be cancelled by it.
    tapBackdrop();
    QVERIFY(!helper()->isVisible());

    TestClock::instance()->step(500);
    QVERIFY(helper()->isVisible());
    COMPARE_NEAR(helper()->x(), weightHintPosition().x());
    COMPARE_NEAR(helper()->y(), weightHintPosition().y());
    // The computed position is also checked to lie inside the window, since a hint beyond its edge
    // would match it just as well.
    QVERIFY(helper()->x() < W && helper()->y() < H);
    // The pulse is followed through one cycle: fully opaque after 1000, transparent after another
    // 1000, and rising again 500 later.
    TestClock::instance()->step(1000);
    QCOMPARE(helper()->opacity(), 1.0);
    TestClock::instance()->step(1000);
    QCOMPARE(helper()->opacity(), 0.0);
    TestClock::instance()->step(500);
    QVERIFY(helper()->opacity() > 0.2);

    // The next press ends the pulse.
    tapBackdrop();
    // A long step, so that a pulse that was merely paused, or a hint started again, would show up.
    TestClock::instance()->step(3000);
    QVERIFY(!helper()->isVisible());
}

void TestConfig::bubbleHintIsCancelledByAPress_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::newRow("no press") << false;
    QTest::newRow("a press in the first second") << true;
}

void TestConfig::bubbleHintIsCancelledByAPress()
{
    QFETCH(bool, pressed);
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    // Long enough for the weight hint to appear, which the press then ends. A helper seen later in
    // this test is therefore the bubble's.
    TestClock::instance()->step(1200);
    tapBackdrop();

    validate();
    QVERIFY(config()->bulle()->isVisible());
    // The optional press falls at 500, and the next step brings the total to 1100, just past the
    // second after which the hint is due.
    TestClock::instance()->step(500);
    if (pressed)
        tapBackdrop();
    TestClock::instance()->step(600);

    QCOMPARE(helper()->isVisible(), !pressed);
    // Another 2000 shows that the hint stays once shown, and that a cancelled one does not turn up
    // late.
    TestClock::instance()->step(2000);
    QCOMPARE(helper()->isVisible(), !pressed);
    if (!pressed) {
        bulle_moteur *bulle = config()->bulle();
        // Two thirds across and down the bubble: one at (300, 200) measuring 150 by 90 puts the
        // hint at (400, 260).
        QCOMPARE(helper()->position(),
                 QPointF(bulle->x() + displayWidth(bulle) * 2 / 3, bulle->y() + displayHeight(bulle) * 2 / 3));
    }
}

void TestConfig::recommendation_data()
{
    // "weight" is the figure typed in the chosen unit, "kg" the whole kilograms expected in the
    // log, and "entry" the expected engine, counted from 1.
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("twin");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("kg");
    QTest::addColumn<int>("entry");

    // The rows stand on both sides of each limit, so 1999 must give entry 1 and 2000 entry 2. A
    // limit moved by one kilogram, or a changed comparison, makes a row fail.
    QTest::newRow("light 1999") << false << "Light" << false << 1999 << 1999 << 1;
    QTest::newRow("light 2000") << false << "Light" << false << 2000 << 2000 << 2;
    QTest::newRow("light 2499") << false << "Light" << false << 2499 << 2499 << 2;
    QTest::newRow("light 2500") << false << "Light" << false << 2500 << 2500 << 3;
    QTest::newRow("light twin 1000") << false << "Light" << true << 1000 << 1000 << 1;
    // With two engines a light helicopter stays at entry 1 even above 2500, where a single engine
    // already gets entry 3. In the other classes the twin rows follow the same limits as the
    // single ones.
    QTest::newRow("light twin 2800") << false << "Light" << true << 2800 << 2800 << 1;
    QTest::newRow("medlight 3199") << false << "MedLight" << false << 3199 << 3199 << 1;
    QTest::newRow("medlight 3200") << false << "MedLight" << true << 3200 << 3200 << 2;
    QTest::newRow("medlight 4199") << false << "MedLight" << false << 4199 << 4199 << 2;
    QTest::newRow("medlight 4200") << false << "MedLight" << false << 4200 << 4200 << 3;
    QTest::newRow("medlight 5499") << false << "MedLight" << true << 5499 << 5499 << 3;
    QTest::newRow("medlight 5500") << false << "MedLight" << false << 5500 << 5500 << 4;
    QTest::newRow("medheavy 7999") << false << "MedHeavy" << false << 7999 << 7999 << 5;
    QTest::newRow("medheavy 8000") << false << "MedHeavy" << true << 8000 << 8000 << 6;
    QTest::newRow("heavy") << false << "Heavy" << false << 10000 << 10000 << 6;
    // A class name that matches none of the known ones ends at the last entry, whatever the low
    // weight.
    QTest::newRow("any other class") << false << "Gyro" << false << 1000 << 1000 << 6;
    // Pound figures of 2000, 3200 and 8000 kg come back a hair short of them and are cut.
    QTest::newRow("4400 lbs") << true << "Light" << false << 4400 << 1999 << 1;
    QTest::newRow("7040 lbs") << true << "MedLight" << false << 7040 << 3199 << 1;
    QTest::newRow("17600 lbs") << true << "MedHeavy" << false << 17600 << 7999 << 5;
    // These three reach their limit: 5500 lbs gives 2500 kg and so entry 3, not 2.
    QTest::newRow("5500 lbs") << true << "Light" << false << 5500 << 2500 << 3;
    QTest::newRow("9240 lbs") << true << "MedLight" << false << 9240 << 4200 << 3;
    QTest::newRow("12100 lbs") << true << "MedLight" << false << 12100 << 5500 << 4;
    QTest::newRow("lbs cut, not rounded") << true << "Light" << false << 4401 << 2000 << 2;
}

void TestConfig::recommendation()
{
    QFETCH(bool, pounds);
    QFETCH(QString, type);
    QFETCH(bool, twin);
    QFETCH(int, weight);
    QFETCH(int, kg);
    QFETCH(int, entry);
    // The three tables are indexed by entry - 1 and must keep the same order. Entries 4 and 5
    // share family and logo, so only the picture tells them apart.
    static const char *const families[] = {"belmo", "cadro", "dunet", "esmar", "esmar", "zelva"};
    static const char *const pictures[] = {"maxi_belmo_q7x.png", "maxi_cadro_r5.png", "maxi_dunet.png",
                                           "maxi_esmar_1.png",   "maxi_esmar_j4.png", "maxi_zelva_v8_t2.png"};
    static const char *const logos[] = {"logo_belmo_w.png", "logo_cadro_w.png", "logo_dunet_w.png",
                                        "logo_esmar_w.png", "logo_esmar_w.png", "logo_zelva_w44_w.png"};
    QVERIFY(startConfig());
    // The opening writes its own weight and class, so the row's values are set after it; the unit
    // is switched before the weight is typed, so that the figure stands as given.
    open(QStringLiteral("vip"));
    if (pounds)
        config()->onSwitchUnite();
    config()->typeHelico = type;
    config()->isTwinEngine = twin;
    setConfigText("bandeau", "current_weight", QString::number(weight));
    // Starts right before validation, which makes its two messages the first lines captured.
    DebugLogCapture log;

    validate();

    QCOMPARE(log.lines().mid(0, 2),
             QStringList({"validate config", QStringLiteral("Poids actuel : %1kg").arg(kg)}));
    QCOMPARE(main().moteur_famille, QLatin1String(families[entry - 1]));
    QCOMPARE(main().moteur_image, QLatin1String(pictures[entry - 1]));
    QCOMPARE(main().moteur_logo, QLatin1String(logos[entry - 1]));
    // The table lookup is also asked directly with the kilograms, so a wrong conversion and a
    // wrong limit can be told apart.
    QCOMPARE(Main::engineEntryFor(type, twin, kg), unsigned(entry));
}

void TestConfig::validatingTwiceReloadsTheMiniature()
{
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    validate();
    QVERIFY(settle());
    TestClock::instance()->step(500);
    QCOMPARE(miniatures(), 1);

    validate();
    QVERIFY(config()->bulle()->isVisible());
    // The old miniature must be gone before the new one has come. After loading the count is 1
    // again, where a leftover would make it 2.
    QCOMPARE(miniatures(), 0);
    QVERIFY(settle());
    QCOMPARE(miniatures(), 1);
    QQuickItem *holder = child(config()->bulle(), QStringLiteral("moteur_holder"));
    // The new miniature fades in from 0 like the first one, although the holder was already
    // opaque.
    QCOMPARE(holder->opacity(), 0.0);
    TestClock::instance()->step(500);
    QCOMPARE(holder->opacity(), 1.0);
}

void TestConfig::reopeningKeepsUnitPassengersAndEngines()
{
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    // The unit, the passengers and the engine count are all changed from their starting state, so
    // that a reset at the next opening would be noticed.
    config()->onSwitchUnite();
    setConfigText("fenetre_pax", "current_pax", QStringLiteral("3"));
    config()->isTwinEngine = true;
    main().onBackToMenu();

    open(QStringLiteral("sar"));

    QVERIFY(!config()->isKg);
    // The weight itself is not kept: it is the start weight of "sar", 3300 kg, written in the unit
    // that was kept.
    QCOMPARE(configText("bandeau", "current_weight"), QStringLiteral("7260"));
    QCOMPARE(configText("fenetre_pax", "current_pax"), QStringLiteral("3"));
    QVERIFY(config()->isTwinEngine);

    // Back on a light helicopter with two engines: entry 1 at any weight.
    open(QStringLiteral("vip"));
    // 6600 lbs is about 3000 kg, past the 2500 at which a single engine gets entry 3. The picture
    // of entry 1 thus shows that the twin setting still counts.
    setConfigText("bandeau", "current_weight", QStringLiteral("6600"));
    validate();
    QCOMPARE(main().moteur_image, QStringLiteral("maxi_belmo_q7x.png"));
}

void TestConfig::closeStopsTheLoopAndResumesTheMenu()
{
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    TestClock::instance()->step(1000);
    // Earlier taps may already have played this sound, so the test looks for an increase and not
    // for a fixed number.
    const int clicks = m_sound->playsOf(QStringLiteral("sons/clic.mp3")).size();

    click(configItem("close_instance"));

    QVERIFY(main().isMenuUpdating());
    QVERIFY(m_sound->playsOf(QStringLiteral("sons/helico.mp3")).last().stopped);
    QVERIFY(m_sound->playsOf(QStringLiteral("sons/clic.mp3")).size() > clicks);
    // The menu and the loop are checked right after the click, the page's disappearance only after
    // the clock has moved on.
    TestClock::instance()->step(1000);
    QVERIFY(!config()->isVisible());
}

VANTREL_TEST_MAIN(TestConfig)
#include "tst_config.moc"
