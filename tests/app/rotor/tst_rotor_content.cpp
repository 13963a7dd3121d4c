/*
 * Starts the menu on a fixture Content.xml and checks what the load leaves behind: the record
 * lists, the press handlers on the scene's nodes and the log. init() has to put the fixture into
 * m_folder before startWithContent() starts the application. The tests then read m_app->main
 * directly, and bladesBoundOnce() adds a press and a release, so that a handler bound twice would
 * show.
 */
#include "rotorsuite.h"

#include "Main.h"
#include "debuglogcapture.h"
#include "testmain.h"

#include <QFile>
#include <QTest>

// The content's binding: each blade named in Content.xml that the scene holds answers presses.
class TestRotorContent : public RotorSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { tearDown(); }

    void listsFilled();
    void bladesBoundOnce_data();
    void bladesBoundOnce();
    void missingBladeLogged();

private:
    bool startWithContent();
};

void TestRotorContent::init()
{
    setUp();
    m_folder = std::make_unique<AppFolder>();
    const QString content = m_folder->path() + QStringLiteral("/ressources/Content.xml");
    // QFile::copy() refuses to overwrite, so a Content.xml already in the folder has to go first.
    QFile::remove(content);
    QVERIFY(QFile::copy(QStringLiteral(VANTREL_FIXTURES_DIR "/rotor/Content.xml"), content));
}

// Pale_Array may still be empty when startMenu() returns, so the event loop runs until it has an
// entry; a timeout gives false and fails the caller's QVERIFY.
bool TestRotorContent::startWithContent()
{
    if (!startMenu(QSize(1024, 768)))
        return false;
    return QTest::qWaitFor([this] { return !m_app->main->Pale_Array.isEmpty(); });
}

void TestRotorContent::listsFilled()
{
    QVERIFY(startWithContent());
    const Main &main = *m_app->main;
    QCOMPARE(main.Pale_Array.size(), 4);
    QStringList blades;
    for (const auto &pale : main.Pale_Array)
        blades.append(pale->getModele());
    // The order and the repeats of the document are kept: loose_blade stands twice, and
    // missing_blade keeps its record though the scene has no such node.
    QCOMPARE(blades,
             QStringList({"ressources/loose_blade", "ressources/etage_1_pale_a", "ressources/missing_blade",
                          "ressources/loose_blade"}));
    QCOMPARE(main.Pale_Services_Array.size(), 1);
    QCOMPARE(main.Pale_Services_Array.first().pale, QStringLiteral("etage_2_pale_a"));
    QCOMPARE(main.Pale_Services_Image_Array.size(), 1);
    QCOMPARE(main.Pale_Services_Image_Array.first().pale, QStringLiteral("etage_3_pale_a"));
}

void TestRotorContent::bladesBoundOnce_data()
{
    QTest::addColumn<QString>("blade");
    QTest::addColumn<QString>("floor");
    // Named twice in the document, under no floor.
    QTest::newRow("loose blade") << "loose_blade"
                                 << "";
    // Already bound with its floor when the scene loaded.
    QTest::newRow("blade of floor 1") << "etage_1_pale_a"
                                      << "etage_1";
}

void TestRotorContent::bladesBoundOnce()
{
    QFETCH(QString, blade);
    QFETCH(QString, floor);
    DebugLogCapture log;
    QVERIFY(startWithContent());
    Main &main = *m_app->main;
    // A second binding for the repeated loose_blade, or for a blade bound with its floor, would
    // raise this above 2.
    QCOMPARE(main.scene->pressHandlerCount(node(blade)), 2);
    // The other blades keep what the scene's loading gave them; the floor hint has none.
    QCOMPARE(main.scene->pressHandlerCount(node("etage_4_pale_a")), 2);
    QCOMPARE(main.scene->pressHandlerCount(node("Helper")), 0);

    // A press runs each handler once: one candidate, one selection.
    const QPointF at = pointOf(blade);
    log.clear();
    press(at);
    QCOMPARE(countOf(log, "over name : " + blade), 1);
    QCOMPARE(main.objetClique, blade);
    QCOMPARE(main.Etage_select ? main.Etage_select->modele.name() : QString(), floor);
    release(at);
    QCOMPARE(countOf(log, "tap : " + blade), 1);
}

void TestRotorContent::missingBladeLogged()
{
    // Created before the start, because the messages are written while the content loads.
    DebugLogCapture log;
    QVERIFY(startWithContent());
    QVERIFY(log.contains(QStringLiteral("ERROR  : missing_blade n'est pas dans la scene 3D")));
    QCOMPARE(countOf(log, "XML Loaded"), 1);
}

VANTREL_TEST_MAIN(TestRotorContent)
#include "tst_rotor_content.moc"
