/*
 * Drives a fresh configurator page with clicks on its controls and compares what it then shows and
 * stores with expected values. The data-driven tests take their rows from a _data slot: prepare()
 * writes the row's state, a click or a redraw follows, and small readers fetch weight, limit,
 * passengers, lamps, bar and alert. Weights are numbers in the unit on show, so prepare() has to
 * choose the unit before it writes them. Clicks are counted from a baseline that prepare() takes
 * last, so a test that reads newClicks() must call prepare() first.
 */
#include "GUI_PageConfig.h"
#include "bulle_moteur.h"
#include "configfixture.h"
#include "displaylist.h"
#include "pointerinput.h"
#include "radio_button_off.h"
#include "testmain.h"
#include "textfield.h"
#include "window_alert.h"

using namespace DisplayList;

// The configurator's rules on its real artwork, driven by clicks on its controls: weight and
// passenger steps with the class they lead to, engines, the unit switch, the redraw and the alert.
class TestGuiConfigRules : public QObject, private ConfigFixture
{
    Q_OBJECT

private:
    // Borrowed from the fixture: init() fetches it after create() and cleanup() clears it after
    // destroy(), so it can be used only between the two.
    GUI_PageConfig *m_page = nullptr;
    // Value of clicks() at the end of the last prepare(), which newClicks() subtracts.
    int m_clicksBefore = 0;

    // Puts the page in a state as an opening would (weight and class written, then the redraw),
    // with the bubble shown as after a validation.
    void prepare(bool kg, const QString &type, bool twin, int weight, int pax)
    {
        // init() gives a page in kilograms, so one switch is enough to reach pounds. It comes
        // before the weight is written because the switch converts the number on show: 2200
        // written first would become 4840.
        if (!kg)
            m_page->onSwitchUnite();
        // Class and engine flag are set directly, with no class rule applied, so a row can start
        // from any combination, even from a name that is no class.
        m_page->typeHelico = type;
        m_page->isTwinEngine = twin;
        setText("bandeau", "current_weight", QString::number(weight));
        setText("fenetre_pax", "current_pax", QString::number(pax));
        // The redraw brings weight and passengers inside the range of the class, so a row starts
        // from its own numbers only if they already fit. A Heavy page given 5000 starts at 10000.
        m_page->updateScreen();
        // updateScreen() hides the bubble, so it is shown only afterwards. Otherwise a test that
        // expects it to disappear would pass whatever the click did.
        m_page->bulle()->setVisible(true);
        // Taken last, so that whatever the setup added to the count is left out.
        m_clicksBefore = clicks();
    }

    int newClicks() const { return clicks() - m_clicksBefore; }
    QString weight() const { return text("bandeau", "current_weight"); }
    QString maximum() const { return text("bandeau", "max_weight"); }
    QString pax() const { return text("fenetre_pax", "current_pax"); }
    QString alertText() const { return TextField::of(m_page->alert()->alert_text())->text(); }
    bool lit(const char *name) const { return m_page->radio(QLatin1String(name))->isActive(); }
    // Filled share of the gauge as a ratio of two displayed widths, so the window's scale cancels
    // out. It runs from the floor of the class to its maximum: a single-engine MedLight at 3100
    // gives (3100 - 3000) / (6000 - 3000). For Light it starts from 0 and not from the minimum of
    // 1000, so 1500 gives 0.5.
    qreal barFraction() const
    {
        return displayWidth(item("bandeau", "barre_weight")) / displayWidth(item("bandeau", "cadre_weight"));
    }

    // The one helicopter picture and rotor overlay shown, as "light", "medlight"...
    QString shownClass() const
    {
        // A list and not the first match: two classes shown at once give a text such as
        // "light,heavy", which equals no single class name.
        QStringList shown;
        for (const char *c : {"light", "medlight", "medheavy", "heavy"}) {
            QQuickItem *picture = item(qPrintable(QStringLiteral("holder_%1").arg(QLatin1String(c))));
            QQuickItem *rotor = item(qPrintable(QStringLiteral("helice_%1_instance").arg(QLatin1String(c))));
            // A picture and its rotor must appear together. A mismatch returns a sentence in place
            // of a class name, so the caller's QCOMPARE fails and prints which class differs.
            if (picture->isVisible() != rotor->isVisible())
                return QStringLiteral("picture and rotor differ for ") + QLatin1String(c);
            if (picture->isVisible())
                shown << QLatin1String(c);
        }
        return shown.join(QLatin1Char(','));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // begins with a new page in kilograms. A failed check here keeps the test body from running.
    void init()
    {
        QVERIFY(create());
        m_page = page();
        QVERIFY(m_page->alert());
        QVERIFY(m_page->radio(QStringLiteral("single_engine")));
        QVERIFY(m_page->radio(QStringLiteral("twin_engine")));
    }

    // Runs after a failed test as well, so no page is carried over to the next one.
    void cleanup()
    {
        destroy();
        m_page = nullptr;
    }

    void setUpStartsInKilogramsLightSingle()
    {
        QCOMPARE(m_page->typeHelico, QStringLiteral("Light"));
        QVERIFY(m_page->isKg);
        QCOMPARE(m_page->coef, 1.0);
        QVERIFY(!m_page->isTwinEngine);
        // The start weight is also the lowest allowed, so a first step down is refused, as in the
        // row "minimum refused".
        QCOMPARE(weight(), QStringLiteral("1000"));
        QCOMPARE(maximum(), QStringLiteral("3000"));
        QCOMPARE(text("bandeau", "unit_weight"), QStringLiteral("Kg"));
        QCOMPARE(text("fenetre_weight", "text_add100"), QStringLiteral(" 500 kg"));
        QCOMPARE(text("fenetre_weight", "text_add10"), QStringLiteral(" 100 kg"));
        QCOMPARE(pax(), QStringLiteral("0"));
        QCOMPARE(text("fenetre_pax", "max_pax"), QStringLiteral("/8"));
        QVERIFY(lit("single_engine"));
        QVERIFY(!lit("twin_engine"));
        QVERIFY(!m_page->alert()->isVisible());
        QCOMPARE(shownClass(), QStringLiteral("light"));
    }

    // The plus10 and moins10 buttons move the weight by 100 kg or 220 lbs, plus100 and moins100 by
    // 500 kg or 1100 lbs. An empty wantAlert means that the step is accepted.
    void weightStep_data()
    {
        QTest::addColumn<bool>("kg");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("twin");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("wantType");
        QTest::addColumn<int>("wantWeight");
        QTest::addColumn<int>("wantMax");
        QTest::addColumn<QString>("wantAlert");
        // The rows write these values with a double operand, because 1000 / 3000 in whole numbers
        // would be 0.
        QTest::addColumn<qreal>("wantBar");

        const QString none;
        const QString low = GUI_PageConfig::ERROR_MIN_POIDS;
        const QString high = GUI_PageConfig::ERROR_MAX_POIDS;
        QTest::newRow("minimum refused") << true << "Light" << false << 1000 << "moins10"
                                         << "Light" << 1000 << 3000 << low << 1000 / 3000.0;
        QTest::newRow("maximum refused") << true << "Heavy" << false << 15000 << "plus10"
                                         << "Heavy" << 15000 << 15000 << high << 1.0;
        // 14600 + 500 = 15100 passes the maximum, so the whole step is refused and the weight
        // stays at 14600 instead of being cut to 15000. The bar is (14600 - 10000) / (15000 -
        // 10000).
        QTest::newRow("500 over never cut") << true << "Heavy" << false << 14600 << "plus100"
                                            << "Heavy" << 14600 << 15000 << high << 4600 / 5000.0;
        QTest::newRow("light single up") << true << "Light" << false << 3000 << "plus10"
                                         << "MedLight" << 3100 << 6000 << none << 100 / 3000.0;
        // With two engines the border between Light and MedLight is 2700 and not 3000, so 2800 is
        // already MedLight. The bar then spans 2700 to 6000, which makes the 3300.
        QTest::newRow("light twin up") << true << "Light" << true << 2700 << "plus10"
                                       << "MedLight" << 2800 << 6000 << none << 100 / 3300.0;
        // 2800 - 100 = 2700 lands on the twin border, which belongs to Light. The bar is 2700 /
        // 3000, since Light keeps 3000 as its maximum with two engines.
        QTest::newRow("medlight twin down") << true << "MedLight" << true << 2800 << "moins10"
                                            << "Light" << 2700 << 3000 << none << 0.9;
        QTest::newRow("medlight single down") << true << "MedLight" << false << 3100 << "moins10"
                                              << "Light" << 3000 << 3000 << none << 1.0;
        // A border weight belongs to the lower class: 6000 is still MedLight, while 6100 in the
        // next row is MedHeavy. The rows that come down to 6000 and 10000 check the same rule from
        // above.
        QTest::newRow("medlight boundary stays") << true << "MedLight" << false << 5900 << "plus10"
                                                 << "MedLight" << 6000 << 6000 << none << 1.0;
        QTest::newRow("medlight up") << true << "MedLight" << false << 6000 << "plus10"
                                     << "MedHeavy" << 6100 << 10000 << none << 100 / 4000.0;
        QTest::newRow("medheavy down") << true << "MedHeavy" << false << 6500 << "moins100"
                                       << "MedLight" << 6000 << 6000 << none << 1.0;
        QTest::newRow("heavy down") << true << "Heavy" << false << 10500 << "moins100"
                                    << "MedHeavy" << 10000 << 10000 << none << 1.0;
        QTest::newRow("medheavy up") << true << "MedHeavy" << false << 9600 << "plus100"
                                     << "Heavy" << 10100 << 15000 << none << 100 / 5000.0;
        // The pound rows use the kilogram limits times 2.2: the minimum is 2200, Light ends at
        // 6600, MedLight at 13200 and Heavy at 33000.
        QTest::newRow("pounds minimum refused") << false << "Light" << false << 2200 << "moins10"
                                                << "Light" << 2200 << 6600 << low << 2200 / 6600.0;
        QTest::newRow("pounds down to minimum") << false << "Light" << false << 2420 << "moins10"
                                                << "Light" << 2200 << 6600 << none << 2200 / 6600.0;
        QTest::newRow("pounds 500 step") << false << "Light" << false << 2200 << "plus100"
                                         << "Light" << 3300 << 6600 << none << 0.5;
        // 6600 + 220 = 6820 enters MedLight, and the bar starts from 6600: 220 / (13200 - 6600).
        QTest::newRow("pounds light up") << false << "Light" << false << 6600 << "plus10"
                                         << "MedLight" << 6820 << 13200 << none << 220 / 6600.0;
        QTest::newRow("pounds maximum refused") << false << "Heavy" << false << 33000 << "plus10"
                                                << "Heavy" << 33000 << 33000 << high << 1.0;
    }

    void weightStep()
    {
        QFETCH(bool, kg);
        QFETCH(QString, type);
        QFETCH(bool, twin);
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(QString, wantType);
        QFETCH(int, wantWeight);
        QFETCH(int, wantMax);
        QFETCH(QString, wantAlert);
        QFETCH(qreal, wantBar);
        prepare(kg, type, twin, start, 0);

        QVERIFY(click(item("fenetre_weight", qPrintable(button))));

        QCOMPARE(m_page->typeHelico, wantType);
        QCOMPARE(weight(), QString::number(wantWeight));
        QCOMPARE(maximum(), QString::number(wantMax));
        QCOMPARE(m_page->alert()->isVisible(), !wantAlert.isEmpty());
        if (!wantAlert.isEmpty())
            QCOMPARE(alertText(), wantAlert);
        // A refused step leaves the bubble; an accepted one takes the recommendation off.
        QCOMPARE(m_page->bulle()->isVisible(), !wantAlert.isEmpty());
        QVERIFY(qAbs(barFraction() - wantBar) < 1e-6);
        // A refused weight step still counts as a click, unlike a refused passenger step, which
        // adds none.
        QCOMPARE(newClicks(), 1);
        // A weight step may change the class but must leave the number of engines alone.
        QCOMPARE(m_page->isTwinEngine, twin);
    }

    // A passenger step can move the helicopter to another class, and the weight is then raised to
    // the new floor if it lies below. wantClicks counts one for an accepted step and one for a
    // change of class, so it runs from 0 to 2.
    void passengerStep_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("twin");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("startPax");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("wantType");
        QTest::addColumn<int>("wantWeight");
        QTest::addColumn<int>("wantPax");
        QTest::addColumn<QString>("wantMaxPax");
        QTest::addColumn<int>("wantClicks");

        // 17 passengers exceed the 16 of MedHeavy, so the class becomes Heavy and 8000 is raised
        // to its floor of 10000.
        QTest::newRow("medheavy to heavy") << "MedHeavy" << false << 8000 << 16 << "plus"
                                           << "Heavy" << 10000 << 17 << "/19" << 2;
        QTest::newRow("heavy back to medheavy") << "Heavy" << false << 10000 << 17 << "moins"
                                                << "MedHeavy" << 10000 << 16 << "/16" << 2;
        // 16 passengers would fit MedHeavy, but 10500 is over its maximum of 10000, so the class
        // stays. At exactly 10000, in the row above, it drops.
        QTest::newRow("heavy over 10000 stays") << "Heavy" << false << 10500 << 17 << "moins"
                                                << "Heavy" << 10500 << 16 << "/19" << 1;
        QTest::newRow("light to medlight single") << "Light" << false << 1500 << 8 << "plus"
                                                  << "MedLight" << 3000 << 9 << "/12" << 2;
        QTest::newRow("light to medlight twin") << "Light" << true << 1500 << 8 << "plus"
                                                << "MedLight" << 2700 << 9 << "/12" << 2;
        // Adding a passenger can lower the class: 1 passenger and 2800 both fit Light, whose limit
        // in this rule is 3000 even with two engines. The weight step uses 2700 instead.
        QTest::newRow("medlight twin to light") << "MedLight" << true << 2800 << 0 << "plus"
                                                << "Light" << 2800 << 1 << "/8" << 2;
        QTest::newRow("medlight to medheavy") << "MedLight" << false << 4000 << 12 << "plus"
                                              << "MedHeavy" << 6000 << 13 << "/16" << 2;
        QTest::newRow("19 is the most") << "Heavy" << false << 12000 << 19 << "plus"
                                        << "Heavy" << 12000 << 19 << "/19" << 0;
        QTest::newRow("0 is the least") << "Light" << false << 1000 << 0 << "moins"
                                        << "Light" << 1000 << 0 << "/8" << 0;
        // The count is read as a signed number: a negative text stays below every passenger limit.
        QTest::newRow("negative count read signed") << "Light" << false << 1500 << -2 << "plus"
                                                    << "Light" << 1500 << -2 << "/8" << 0;
        // The step below 0 is refused, yet the class is still worked out again, and 3000 with 0
        // passengers fits Light. The one click counted comes from that change of class.
        QTest::newRow("refused still lowers class") << "MedLight" << false << 3000 << 0 << "moins"
                                                    << "Light" << 3000 << 0 << "/8" << 1;
    }

    void passengerStep()
    {
        QFETCH(QString, type);
        QFETCH(bool, twin);
        QFETCH(int, start);
        QFETCH(int, startPax);
        QFETCH(QString, button);
        QFETCH(QString, wantType);
        QFETCH(int, wantWeight);
        QFETCH(int, wantPax);
        QFETCH(QString, wantMaxPax);
        QFETCH(int, wantClicks);
        prepare(true, type, twin, start, startPax);

        QVERIFY(click(item("fenetre_pax", qPrintable(button))));

        QCOMPARE(m_page->typeHelico, wantType);
        QCOMPARE(weight(), QString::number(wantWeight));
        QCOMPARE(pax(), QString::number(wantPax));
        QCOMPARE(text("fenetre_pax", "max_pax"), wantMaxPax);
        QCOMPARE(newClicks(), wantClicks);
        // Here a refused step takes the bubble off too: the rows that expect 0 clicks also go
        // through this check.
        QVERIFY(!m_page->bulle()->isVisible());
        QCOMPARE(m_page->isTwinEngine, twin);
        // The lamps follow the class here and not isTwinEngine: "medlight twin to light" ends with
        // the flag still true and single_engine lit.
        QCOMPARE(lit("single_engine"), wantType == QLatin1String("Light"));
        QCOMPARE(lit("twin_engine"), wantType != QLatin1String("Light"));
    }

    void twinLightFollowsTwinLimitAfterPassengerDrop()
    {
        prepare(true, QStringLiteral("MedLight"), true, 2800, 0);
        QVERIFY(click(item("fenetre_pax", "plus")));
        QCOMPARE(m_page->typeHelico, QStringLiteral("Light"));

        // 2800 + 100 = 2900 is still below the Light maximum of 3000, so only the 2700 border for
        // two engines can turn the class into MedLight.
        QVERIFY(click(item("fenetre_weight", "plus10")));

        QCOMPARE(m_page->typeHelico, QStringLiteral("MedLight"));
        QCOMPARE(weight(), QStringLiteral("2900"));
    }

    // single_engine leads to Light and cuts weight and passengers to its limits. twin_engine keeps
    // the class and, for a Light below 2700 kg, sets the weight to 2500.
    void engines_data()
    {
        QTest::addColumn<bool>("kg");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("twin");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("startPax");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("wantType");
        QTest::addColumn<int>("wantWeight");
        QTest::addColumn<int>("wantMax");
        QTest::addColumn<int>("wantPax");
        QTest::addColumn<bool>("singleLit");

        QTest::newRow("single on heavy") << true << "Heavy" << true << 15000 << 19 << "single_engine"
                                         << "Light" << 3000 << 3000 << 8 << true;
        QTest::newRow("single on light") << true << "Light" << true << 2800 << 3 << "single_engine"
                                         << "Light" << 2800 << 3000 << 3 << true;
        QTest::newRow("twin at 1000") << true << "Light" << false << 1000 << 2 << "twin_engine"
                                      << "Light" << 2500 << 3000 << 2 << false;
        // One below the border, so the weight is set to 2500 and goes down, while 2700 in the next
        // row is kept.
        QTest::newRow("twin at 2699") << true << "Light" << false << 2699 << 2 << "twin_engine"
                                      << "Light" << 2500 << 3000 << 2 << false;
        QTest::newRow("twin at 2700") << true << "Light" << false << 2700 << 2 << "twin_engine"
                                      << "Light" << 2700 << 3000 << 2 << false;
        QTest::newRow("twin at 3000") << true << "Light" << false << 3000 << 2 << "twin_engine"
                                      << "Light" << 3000 << 3000 << 2 << false;
        QTest::newRow("twin on medlight") << true << "MedLight" << false << 4000 << 2 << "twin_engine"
                                          << "MedLight" << 4000 << 6000 << 2 << false;
        // 2200 lbs is under the border of 5940 lbs, so the weight becomes 2500 * 2.2 = 5500.
        QTest::newRow("twin in pounds") << false << "Light" << false << 2200 << 0 << "twin_engine"
                                        << "Light" << 5500 << 6600 << 0 << false;
        // 2700 kg shown in pounds compares as the whole number 5940, as 2700 does in kilograms.
        QTest::newRow("twin at 5940 lbs") << false << "Light" << false << 5940 << 0 << "twin_engine"
                                          << "Light" << 5940 << 6600 << 0 << false;
        QTest::newRow("twin at 5939 lbs") << false << "Light" << false << 5939 << 0 << "twin_engine"
                                          << "Light" << 5500 << 6600 << 0 << false;
    }

    void engines()
    {
        QFETCH(bool, kg);
        QFETCH(QString, type);
        QFETCH(bool, twin);
        QFETCH(int, start);
        QFETCH(int, startPax);
        QFETCH(QString, button);
        QFETCH(QString, wantType);
        QFETCH(int, wantWeight);
        QFETCH(int, wantMax);
        QFETCH(int, wantPax);
        QFETCH(bool, singleLit);
        prepare(kg, type, twin, start, startPax);

        QVERIFY(click(item("fenetre_power", qPrintable(button))));

        QCOMPARE(m_page->isTwinEngine, button == QLatin1String("twin_engine"));
        QCOMPARE(m_page->typeHelico, wantType);
        QCOMPARE(weight(), QString::number(wantWeight));
        QCOMPARE(maximum(), QString::number(wantMax));
        QCOMPARE(pax(), QString::number(wantPax));
        // After a click on an engine button the lamps follow that button: a Light with two engines
        // shows twin_engine lit, which a redraw would not give.
        QCOMPARE(lit("single_engine"), singleLit);
        QCOMPARE(lit("twin_engine"), !singleLit);
        QVERIFY(!m_page->bulle()->isVisible());
        QCOMPARE(newClicks(), 1);
    }

    void unitSwitch_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kilograms");
        QTest::addColumn<int>("pounds");
        QTest::addColumn<int>("poundsMax");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("backMax");

        QTest::newRow("sar start") << "MedLight" << 3300 << 7260 << 13200 << 3300 << 6000;
        QTest::newRow("light minimum") << "Light" << 1000 << 2200 << 6600 << 1000 << 3000;
        QTest::newRow("heavy maximum") << "Heavy" << 15000 << 33000 << 33000 << 15000 << 15000;
        // 1234 * 2.2 = 2714.8 is shown as 2715, and 2715 / 2.2 = 1234.09 returns to 1234, so
        // rounding twice does not shift the weight.
        QTest::newRow("rounded halves") << "Light" << 1234 << 2715 << 6600 << 1234 << 3000;
    }

    void unitSwitch()
    {
        QFETCH(QString, type);
        QFETCH(int, kilograms);
        QFETCH(int, pounds);
        QFETCH(int, poundsMax);
        QFETCH(int, back);
        QFETCH(int, backMax);
        prepare(true, type, false, kilograms, 5);
        // Read before the switch: weight and limit are converted together, so the bar must be back
        // at the same share after the round trip.
        const qreal bar = barFraction();
        QQuickItem *button = item("bandeau", "switch_unite");

        QVERIFY(click(button));
        QVERIFY(!m_page->isKg);
        QCOMPARE(m_page->coef, GUI_PageConfig::COEF_KG_LBS);
        QCOMPARE(weight(), QString::number(pounds));
        QCOMPARE(maximum(), QString::number(poundsMax));
        QCOMPARE(text("bandeau", "unit_weight"), QStringLiteral("Lbs"));
        QCOMPARE(text("fenetre_weight", "text_add100"), QStringLiteral("1100 Lbs"));
        QCOMPARE(text("fenetre_weight", "text_add10"), QStringLiteral("220 Lbs"));

        QVERIFY(click(button));
        QVERIFY(m_page->isKg);
        QCOMPARE(m_page->coef, 1.0);
        QCOMPARE(weight(), QString::number(back));
        QCOMPARE(maximum(), QString::number(backMax));
        QCOMPARE(text("bandeau", "unit_weight"), QStringLiteral("Kg"));
        QCOMPARE(text("fenetre_weight", "text_add100"), QStringLiteral(" 500 kg"));
        QCOMPARE(text("fenetre_weight", "text_add10"), QStringLiteral(" 100 kg"));

        QCOMPARE(m_page->typeHelico, type);
        QCOMPARE(pax(), QStringLiteral("5"));
        // A change of unit alters no choice, so the recommendation stays on show, unlike after an
        // accepted step.
        QVERIFY(m_page->bulle()->isVisible());
        QCOMPARE(barFraction(), bar);
        QCOMPARE(newClicks(), 2);
    }

    void switchWithoutEventIsSilent()
    {
        prepare(true, QStringLiteral("Light"), false, 1000, 0);
        // A direct call passes no event, and the count must stay put although the weight is
        // converted. A click on the button, as in unitSwitch(), adds one.
        m_page->onSwitchUnite();
        QCOMPARE(weight(), QStringLiteral("2200"));
        QCOMPARE(newClicks(), 0);
    }

    // A redraw keeps the class it is given and moves the numbers to fit it, whereas a step may
    // change the class to fit the numbers.
    void redraw_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("twin");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("startPax");
        QTest::addColumn<QString>("wantShown");
        QTest::addColumn<int>("wantWeight");
        QTest::addColumn<int>("wantMax");
        QTest::addColumn<int>("wantPax");
        QTest::addColumn<QString>("wantMaxPax");
        QTest::addColumn<qreal>("wantBar");

        QTest::newRow("heavy raises to floor")
            << "Heavy" << false << 5000 << 19 << "heavy" << 10000 << 15000 << 19 << "/19" << 0.0;
        // Both values are cut to the limits of MedHeavy: 12000 to 10000 and 19 to 16.
        QTest::newRow("medheavy cuts") << "MedHeavy" << false << 12000 << 19 << "medheavy" << 10000 << 10000 << 16
                                       << "/16" << 1.0;
        QTest::newRow("medlight twin floor")
            << "MedLight" << true << 1000 << 0 << "medlight" << 2700 << 6000 << 0 << "/12" << 0.0;
        QTest::newRow("medlight single floor")
            << "MedLight" << false << 1000 << 0 << "medlight" << 3000 << 6000 << 0 << "/12" << 0.0;
        QTest::newRow("light cuts") << "Light" << false << 9000 << 12 << "light" << 3000 << 3000 << 8 << "/8" << 1.0;
        // Light accepts 3000 with two engines as well: a redraw does not apply the 2700 border to
        // it.
        QTest::newRow("light twin keeps 3000")
            << "Light" << true << 3000 << 0 << "light" << 3000 << 3000 << 0 << "/8" << 1.0;
        QTest::newRow("light half bar") << "Light" << false << 1500 << 0 << "light" << 1500 << 3000 << 0 << "/8" << 0.5;
        QTest::newRow("unknown class as light")
            << "Medium" << false << 4000 << 9 << "light" << 3000 << 3000 << 8 << "/8" << 1.0;
    }

    void redraw()
    {
        QFETCH(QString, type);
        QFETCH(bool, twin);
        QFETCH(int, start);
        QFETCH(int, startPax);
        QFETCH(QString, wantShown);
        QFETCH(int, wantWeight);
        QFETCH(int, wantMax);
        QFETCH(int, wantPax);
        QFETCH(QString, wantMaxPax);
        QFETCH(qreal, wantBar);
        // prepare() already redraws once, so the second redraw below starts from numbers that fit
        // and must leave them as they are.
        prepare(true, type, twin, start, startPax);
        QQuickItem *picture = item(qPrintable(QStringLiteral("holder_") + wantShown));
        // Lets the fade started by prepare() finish, so that the opacity of 0 after the next
        // updateScreen() proves a new start.
        TestClock::instance()->step(600);
        QCOMPARE(picture->opacity(), 1.0);

        m_page->updateScreen();

        QCOMPARE(shownClass(), wantShown);
        QCOMPARE(picture->opacity(), 0.0);
        // At 250 ms the picture must be partly visible, and after 250 ms more, with three frames
        // of margin, fully.
        TestClock::instance()->step(250);
        QVERIFY(picture->opacity() > 0 && picture->opacity() < 1);
        TestClock::instance()->step(250 + 3 * TestClock::FrameMs);
        QCOMPARE(picture->opacity(), 1.0);
        QCOMPARE(weight(), QString::number(wantWeight));
        QCOMPARE(maximum(), QString::number(wantMax));
        QCOMPARE(pax(), QString::number(wantPax));
        QCOMPARE(text("fenetre_pax", "max_pax"), wantMaxPax);
        // An absolute tolerance is needed because some rows expect 0.0, where the relative
        // comparison QCOMPARE makes for doubles leaves no room for rounding.
        QVERIFY(qAbs(barFraction() - wantBar) < 1e-6);
        QCOMPARE(lit("single_engine"), wantShown == QLatin1String("light"));
        QCOMPARE(lit("twin_engine"), wantShown != QLatin1String("light"));
        QVERIFY(!m_page->bulle()->isVisible());
        QCOMPARE(m_page->isTwinEngine, twin);
        QCOMPARE(newClicks(), 0);
    }

    void unknownClassChangesNoClass()
    {
        // 3000 and 8 are the limits of Light, as which an unknown name is drawn, so the redraw
        // leaves them. Both steps then go past those limits, to 3100 and 9, and the name must
        // stay.
        prepare(true, QStringLiteral("Medium"), false, 3000, 8);
        QVERIFY(click(item("fenetre_weight", "plus10")));
        QVERIFY(click(item("fenetre_pax", "plus")));
        QCOMPARE(m_page->typeHelico, QStringLiteral("Medium"));
        QCOMPARE(weight(), QStringLiteral("3100"));
        QCOMPARE(pax(), QStringLiteral("9"));
    }

    void alertCoversWindowUntilOk()
    {
        prepare(true, QStringLiteral("Light"), false, 1000, 0);
        // 1000 - 500 is under the minimum, which raises the alert.
        QVERIFY(click(item("fenetre_weight", "moins100")));
        window_alert *alert = m_page->alert();
        QVERIFY(alert->isVisible());
        QCOMPARE(displayWidth(alert), qreal(window()->width()));
        QCOMPARE(displayHeight(alert), qreal(window()->height()));

        // Over the alert, the controls under it take no click.
        QVERIFY(!click(item("fenetre_weight", "plus100")));
        clickThrough(item("fenetre_weight", "plus100"));
        QCOMPARE(weight(), QStringLiteral("1000"));

        // A second message while the alert is open replaces the text and leaves it on show.
        m_page->setAlert(GUI_PageConfig::ERROR_MAX_POIDS);
        QCOMPARE(alertText(), GUI_PageConfig::ERROR_MAX_POIDS);
        QVERIFY(alert->isVisible());

        QVERIFY(click(alert->alert_ok()));
        QVERIFY(!alert->isVisible());
        // The same button works again once the alert is gone. 1000 + 500 = 1500 also shows that
        // the clicks tried before were not kept for later.
        QVERIFY(click(item("fenetre_weight", "plus100")));
        QCOMPARE(weight(), QStringLiteral("1500"));
    }
};

VANTREL_TEST_MAIN(TestGuiConfigRules)
#include "tst_gui_configrules.moc"
