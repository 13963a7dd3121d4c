/*
 * Hands object names straight to Main::routeTap() and checks what opens, with RoutingContent as
 * the document. Some of its names fit several rules, which shows their order: an image set is
 * taken before a blade, a text set or the map prefix, and a text set comes after blades and after
 * the map and news prefixes. Opening a page pauses the menu and clears objetClique, while a name
 * that no rule takes leaves both as they were. Records are matched from the lists that XMLLoaded()
 * fills, so startWithContent() comes before the first routed name in nearly all tests.
 */
#include "mainsuite.h"

#include "GUI.h"
#include "GUI_PageConfig.h"
#include "GUI_PageEvents.h"
#include "GUI_PageServices.h"
#include "GUI_PageGeoloc.h"
#include "GUI_Page_Etage1.h"
#include "Main.h"
#include "displaylist.h"
#include "testclock.h"
#include "testmain.h"
#include "textfield.h"
#include "titre_services.h"
#include "tween.h"

#include <QFile>
#include <QTest>

namespace {

// Names chosen so that several rules could take them: the table order must decide.
const char *const RoutingContent = R"(<xml>
  <Service_Image pale="etage_1_pale_key_figures" titre="Key Figures">
    <page><sousTitre text="In numbers"/><corps text1="a" text2="b"/><image src="x.png"/></page>
  </Service_Image>
  <Service_Image pale="etage_1_pale_innovation" titre="Innovation">
    <page><sousTitre text="Lab"/><corps text1="c" text2="d"/><image src="y.png"/></page>
  </Service_Image>
  <Service_Image pale="etage_2_pale_services_12" titre="Shared">
    <page><sousTitre text="Image first"/><corps text1="e" text2="f"/><image src="z.png"/></page>
  </Service_Image>
  <Service pale="etage_2_pale_support" titre="Support">
    <page><sousTitre text="Round the clock"/><corps text="Always\nthere"/><catchphrase text="Call us"/></page>
  </Service>
  <Service pale="etage_1_pale_company_story" titre="Never opened">
    <page><sousTitre text="s"/><corps text="t"/><catchphrase text="c"/></page>
  </Service>
  <Service pale="etage_3_pale_range" titre="Never opened either">
    <page><sousTitre text="s"/><corps text="t"/><catchphrase text="c"/></page>
  </Service>
  <Service pale="etage_2_pale_services_1_network" titre="Behind the map blade">
    <page><sousTitre text="s"/><corps text="t"/><catchphrase text="c"/></page>
  </Service>
  <Service pale="etage_2_pale_services_12" titre="Behind the image set">
    <page><sousTitre text="s"/><corps text="t"/><catchphrase text="c"/></page>
  </Service>
  <Pale modele="etage_3_pale_range" type="produit"><Page_Produit backgroundimage="a.png"/></Pale>
  <Pale modele="etage_1_pale_innovation" type="produit"><Page_Produit backgroundimage="b.png"/></Pale>
</xml>)";

} // namespace

// What a tap on each kind of scene object opens, and the order of the rules between names that
// several of them match.
class TestRouting : public MainSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void startsWithIsExactPrefix_data();
    void startsWithIsExactPrefix();
    void missionName_data();
    void missionName();
    void imagePageOpens_data();
    void imagePageOpens();
    void keyFiguresLeftAlignedOthersJustified();
    void textPageOpens();
    void namesTakenByAnEarlierRuleOpenNothingHere_data();
    void namesTakenByAnEarlierRuleOpenNothingHere();
    void textSetNamedLikeABladeOpensTheBlade();
    void mapBladeOpensMapPage_data();
    void mapBladeOpensMapPage();
    void newsBladeOpensNewsPage_data();
    void newsBladeOpensNewsPage();
    void missionBladeOpensTheConfigurator_data();
    void missionBladeOpensTheConfigurator();
    void imagePageLaidOutOnOpening();
    void tapBeforeContentOpensNothing_data();
    void tapBeforeContentOpensNothing();
    void floorTitlesRunTheHintAndKeepTheMenu();

private:
    Main &startWithContent();
    bool anyTextPageShown(Main &main) const;
};

// XMLLoaded() is called directly and has stored the records when it returns, so a test can route a
// name at once without waiting for the event loop.
Main &TestRouting::startWithContent()
{
    // On failure QVERIFY leaves its function with a plain return, which does not compile in a
    // function that returns Main &. The lambda returns void and so can hold it.
    [&] {
        QVERIFY(startApp(QSize(1024, 768)));
    }();
    Main &main = *m_app->main;
    tapWindow();
    main.XMLLoaded(QString::fromUtf8(RoutingContent));
    return main;
}

// Looks at the image page and the text page only; a false here says nothing about the map, news
// and configurator pages.
bool TestRouting::anyTextPageShown(Main &main) const
{
    return main.gui->page_service_image()->isVisible() || main.gui->pageservices_instance()->isVisible();
}

void TestRouting::startsWithIsExactPrefix_data()
{
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("result");
    QTest::newRow("prefix") << "etage_2_pale_services_1_network"
                            << "etage_2_pale_services_1" << true;
    // The match ends with the needle and ignores what follows, so a name ending in 12 counts as
    // starting with the one ending in 1. Image sets have to be tried before the map prefix for
    // such a name to reach its own page.
    QTest::newRow("further digit") << "etage_2_pale_services_12"
                                   << "etage_2_pale_services_1" << true;
    QTest::newRow("equal") << "etage_1_pale_company"
                           << "etage_1_pale_company" << true;
    QTest::newRow("other case") << "Etage_1_pale_company_news"
                                << "etage_1_pale_company" << false;
    QTest::newRow("inside, not at start") << "x_etage_1_pale_company"
                                          << "etage_1_pale_company" << false;
    QTest::newRow("none") << QString() << "etage" << false;
}

void TestRouting::startsWithIsExactPrefix()
{
    QFETCH(QString, haystack);
    QFETCH(QString, needle);
    QFETCH(bool, result);
    QCOMPARE(Main::startsWith(haystack, needle), result);
}

void TestRouting::missionName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mission");
    QTest::newRow("upper case") << "etage_4_pale_SAR"
                                << "sar";
    QTest::newRow("mixed case") << "etage_4_pale_Tourism"
                                << "tourism";
    // Cut at etage_4_pale_, the name falls into an empty piece, vip_ and army. The mission is the
    // second piece, with its underscore kept.
    QTest::newRow("cut at the next occurrence") << "etage_4_pale_vip_etage_4_pale_army"
                                                << "vip_";
    // Without the last underscore there is no separator and the result is null; a separator with
    // nothing behind it gives an empty string that is not null.
    QTest::newRow("no separator") << "etage_4_pale" << QString();
    QTest::newRow("nothing after it") << "etage_4_pale_"
                                      << "";
}

void TestRouting::missionName()
{
    QFETCH(QString, name);
    QFETCH(QString, mission);
    // QString compares null and empty as equal, so the next check alone could not tell the last
    // two rows apart.
    QCOMPARE(Main::missionName(name).isNull(), mission.isNull());
    QCOMPARE(Main::missionName(name), mission);
}

void TestRouting::imagePageOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("image set") << "etage_1_pale_key_figures"
                               << "Key Figures";
    QTest::newRow("image set before a blade of that name") << "etage_1_pale_innovation"
                                                           << "Innovation";
    // A text set has this name too, and it begins with the map prefix etage_2_pale_services_1, so
    // the title Shared tells which rule took the tap.
    QTest::newRow("image set before the map prefix and a text set") << "etage_2_pale_services_12"
                                                                    << "Shared";
}

void TestRouting::imagePageOpens()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    Main &main = startWithContent();
    QVERIFY(main.isMenuUpdating());
    // Set as a press would leave it, so that the null check further down shows routeTap() clearing
    // it.
    main.objetClique = name;
    main.routeTap(name);

    GUI_Page_Etage1 *page = main.gui->page_service_image();
    QVERIFY(page->isVisible());
    QVERIFY(!main.gui->pageservices_instance()->isVisible());
    QCOMPARE(page->titre->texte->text(), title);
    QCOMPARE(page->num_txt, 0u);
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(main.objetClique.isNull());
    // The page fades in over one second and is laid out over the window.
    QVERIFY(page->opacity() < 0.5);
    // The fade runs on the test clock, so it stays near its start until this step carries it
    // through the whole second.
    TestClock::instance()->step(1000);
    QCOMPARE(page->opacity(), 1.0);
    QCOMPARE(qRound(DisplayList::displayWidth(page)), 1024);
    QCOMPARE(qRound(DisplayList::displayHeight(page)), 768);
}

void TestRouting::keyFiguresLeftAlignedOthersJustified()
{
    Main &main = startWithContent();
    GUI_Page_Etage1 *page = main.gui->page_service_image();
    // The three taps reuse one page object. Going back to the key figures shows that the alignment
    // is set at each opening and is not left over from the one before.
    const QStringList order = {"etage_1_pale_key_figures", "etage_1_pale_innovation", "etage_1_pale_key_figures"};
    for (const QString &name : order) {
        main.routeTap(name);
        const Qt::Alignment expected
            = name == QLatin1String("etage_1_pale_key_figures") ? Qt::AlignLeft : Qt::AlignJustify;
        // An alignment that was never set becomes an empty Qt::Alignment, which equals neither
        // expected value and so fails the check.
        QCOMPARE(page->myTextFormat.align.value_or(Qt::Alignment()), expected);
        QCOMPARE(page->texte1->format().align.value_or(Qt::Alignment()), expected);
        QCOMPARE(page->texte2->format().align.value_or(Qt::Alignment()), expected);
    }
}

void TestRouting::textPageOpens()
{
    Main &main = startWithContent();
    main.objetClique = QStringLiteral("etage_2_pale_support");
    main.routeTap(main.objetClique);

    // The check of textes further down compares addresses: the page points into the first record
    // of Pale_Services_Array, so that record has to stay in place for as long as the page uses the
    // pointer.
    GUI_PageServices *page = main.gui->pageservices_instance();
    QVERIFY(page->isVisible());
    QCOMPARE(page->titre->texte->text(), QStringLiteral("Support"));
    QCOMPARE(page->sousTitre->text(), QStringLiteral("Round the clock"));
    // The page shows the record's own lists.
    QCOMPARE(page->textes, &main.Pale_Services_Array.at(0).textes);
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(main.objetClique.isNull());
}

void TestRouting::namesTakenByAnEarlierRuleOpenNothingHere_data()
{
    QTest::addColumn<QString>("name");
    // missionName() gives null here, as the underscore after pale is missing, so there is no
    // mission to open the configurator with.
    QTest::newRow("ground floor blade without mission") << "etage_4_pale";
    QTest::newRow("floor node") << "etage_3";
    QTest::newRow("background") << "background";
    // Names are matched with their case: the content has etage_2_pale_support in lower case, so
    // this one finds no record.
    QTest::newRow("unknown") << "etage_2_pale_SUPPORT";
}

void TestRouting::namesTakenByAnEarlierRuleOpenNothingHere()
{
    QFETCH(QString, name);
    Main &main = startWithContent();
    main.routeTap(name);
    QVERIFY(!anyTextPageShown(main));
    // The map, news and configurator pages pause the menu when they open, so a running menu rules
    // them out as well.
    QVERIFY(main.isMenuUpdating());
}

// The name belongs to both a text set and a blade record. The paused menu and the cleared
// objetClique show that the tap was taken, and the hidden text page shows that the text set did
// not take it.
void TestRouting::textSetNamedLikeABladeOpensTheBlade()
{
    Main &main = startWithContent();
    main.objetClique = QStringLiteral("etage_3_pale_range");
    main.routeTap(main.objetClique);
    QVERIFY(!anyTextPageShown(main));
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(main.objetClique.isNull());
}

void TestRouting::mapBladeOpensMapPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("map blade") << "etage_2_pale_services_1";
    // A text set carries this very name, yet the map prefix is tried first and the set stays
    // closed.
    QTest::newRow("longer name under the prefix") << "etage_2_pale_services_1_network";
}

void TestRouting::mapBladeOpensMapPage()
{
    QFETCH(QString, name);
    Main &main = startWithContent();
    main.objetClique = name;
    main.routeTap(name);
    QVERIFY(main.gui->page_geoloc_instance()->isVisible());
    QVERIFY(main.map);
    QVERIFY(!anyTextPageShown(main));
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(main.objetClique.isNull());
}

void TestRouting::newsBladeOpensNewsPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("news blade") << "etage_1_pale_company_news";
    // The name begins with etage_1_pale_company, so the news rule takes it before its text set is
    // looked up.
    QTest::newRow("text set under the news prefix") << "etage_1_pale_company_story";
}

void TestRouting::newsBladeOpensNewsPage()
{
    QFETCH(QString, name);
    Main &main = startWithContent();
    main.objetClique = name;
    main.routeTap(name);
    QVERIFY(main.gui->page_event_instance()->isVisible());
    QVERIFY(!anyTextPageShown(main));
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(main.objetClique.isNull());
}

void TestRouting::missionBladeOpensTheConfigurator_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mission");
    QTest::newRow("lower case") << "etage_4_pale_vip"
                                << "vip";
    QTest::newRow("upper case") << "etage_4_pale_SAR"
                                << "sar";
    // Cut at the separator, the name gives Police and then x; the first of them, in lower case, is
    // the mission.
    QTest::newRow("repeated separator") << "etage_4_pale_Policeetage_4_pale_x"
                                        << "police";
}

void TestRouting::missionBladeOpensTheConfigurator()
{
    QFETCH(QString, name);
    QFETCH(QString, mission);
    Main &main = startWithContent();
    main.objetClique = name;
    main.routeTap(name);
    QVERIFY(main.gui->page_config_instance()->isVisible());
    QCOMPARE(main.mission_en_cours, mission);
    QVERIFY(!anyTextPageShown(main));
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(main.objetClique.isNull());
}

void TestRouting::imagePageLaidOutOnOpening()
{
    Main &main = startWithContent();
    GUI_Page_Etage1 *page = main.gui->page_service_image();
    // Left at another size since the last layout: the opening lays it out again, at once.
    DisplayList::setDisplayWidth(page, 300);
    DisplayList::setDisplayHeight(page, 200);
    // No clock step follows, so the size has to be right as soon as routeTap() returns, while the
    // page is still fading in.
    main.routeTap(QStringLiteral("etage_1_pale_innovation"));
    QVERIFY(page->isVisible());
    QCOMPARE(qRound(DisplayList::displayWidth(page)), 1024);
    QCOMPARE(qRound(DisplayList::displayHeight(page)), 768);
}

void TestRouting::tapBeforeContentOpensNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("text set") << "etage_2_pale_support";
    QTest::newRow("image set") << "etage_1_pale_key_figures";
    QTest::newRow("product blade") << "etage_3_pale_range";
}

void TestRouting::tapBeforeContentOpensNothing()
{
    QFETCH(QString, name);
    // No Content.xml in the folder: the lists stay empty until the test hands the content over.
    m_folder = std::make_unique<AppFolder>();
    // QFile::remove() gives false when there is no file, so this also checks that a new AppFolder
    // brings a Content.xml of its own.
    QVERIFY(QFile::remove(m_folder->path() + QStringLiteral("/ressources/Content.xml")));
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    tapWindow();
    QVERIFY(main.Pale_Services_Array.isEmpty() && main.Pale_Services_Image_Array.isEmpty()
            && main.Pale_Array.isEmpty());
    main.objetClique = name;
    main.routeTap(name);
    QVERIFY(!anyTextPageShown(main));
    QVERIFY(main.isMenuUpdating());
    // An unanswered tap leaves objetClique as the press set it; clearing it belongs to the opening
    // of a page.
    QCOMPARE(main.objetClique, name);

    main.XMLLoaded(QString::fromUtf8(RoutingContent));
    main.routeTap(name);
    // The product blade opens neither of the two pages, so on its row the paused menu and the
    // cleared objetClique are what show that the second tap was taken.
    QCOMPARE(anyTextPageShown(main), name != QLatin1String("etage_3_pale_range"));
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(main.objetClique.isNull());
}

void TestRouting::floorTitlesRunTheHintAndKeepTheMenu()
{
    Main &main = startWithContent();
    // Each title starts the hint at the height of its floor; the same title again restarts it.
    const QList<QPair<QString, float>> titles = {{"menu_1", 2.7f},
                                                 {"menu_2", 1.3f},
                                                 {"polymsh_detached1", -0.5f},
                                                 {"patch_titres_menu", -2.f},
                                                 {"menu_2", 1.3f}};
    for (const auto &[title, height] : titles) {
        // Half a second takes the previous hint past its fade-in and along its slide, away from x
        // = -7, so from the second title on the position checks show a new start and not a
        // leftover.
        TestClock::instance()->step(500);
        main.routeTap(title);
        QCOMPARE(main.pivot_helper.position().y(), height);
        QCOMPARE(main.pivot_helper.position().x(), -7.f);
        QVERIFY2(Tween::isTweening(main.pivot_helper.object()), qPrintable(title));
        // Unlike a name that opens a page, a title leaves the menu updating.
        QVERIFY(main.isMenuUpdating());
        QVERIFY(!anyTextPageShown(main));
    }
}

VANTREL_TEST_MAIN(TestRouting)
#include "tst_routing.moc"
