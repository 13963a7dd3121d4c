/*
 * Damages one kind of shipped file per data row, then takes the application as far as that damage
 * allows. The damage falls between prepare(), which makes the copy, and start(), which reads it.
 * When the scene cannot be read the start screen must hold against presses; otherwise each blade
 * is opened and closed in turn. Both paths end with the same check that the application still
 * answers.
 */
#include "Main.h"
#include "appdriver.h"
#include "debuglog.h"
#include "fakesoundbackend.h"
#include "testmain.h"

#include <QQuickWindow>

namespace {

// Missing deletes the file, Garbage replaces its whole content, and Truncated keeps the first
// half, so the file still begins correctly and fails further in.
enum class Damage { Missing, Garbage, Truncated };

// Starts the way a PNG does and goes on as plain text, so a reader that looks only at the first
// bytes is misled. The same bytes are written over each kind of file, whatever its extension.
const QByteArray Garbage("\x89PNG\r\n\x1a\n this is not what the name says \xff\xd8\xff\x00\x01", 40);

} // namespace

Q_DECLARE_METATYPE(Damage)

// Each resource kind missing, then damaged, in turn: the application starts, every blade's page opens
// and closes, it stays responsive, comes back to the rotor, and says what it could not read.
class TestFaultsResources : public AppDriver
{
    Q_OBJECT

private slots:
    void init()
    {
        // setUp() creates the fake sound backend, so it has to run before the reset that takes it
        // away.
        setUp();
        // The real sound backend checks the files (and stays silent without an audio device).
        m_sound.reset();
    }
    // tearDown() destroys the application before the folder it reads from is deleted.
    void cleanup() { tearDown(); m_shipped.reset(); }

    // Each row gives the file patterns, the damage, whether the scene should still load, and a
    // piece of text the log must contain. An empty piece leaves the log unchecked for that row.
    void everyPageWithOneResourceDamaged_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("sceneReads");
        QTest::addColumn<QString>("logPart");
        const QStringList scene {QStringLiteral("turbine_mix_36.glb")};
        const QStringList content {QStringLiteral("Content.xml")};
        const QStringList stations {QStringLiteral("Stations.xml")};
        const QStringList png {QStringLiteral("*.png")};
        const QStringList jpg {QStringLiteral("*.jpg")};
        const QStringList sounds {QStringLiteral("*.mp3")};
        // Each question mark stands for exactly one character: "h012.jpg" matches, "h12.jpg" does
        // not. These files also fall under "*.jpg", so the photo rows damage them too.
        const QStringList tiles {QStringLiteral("h???.jpg")};
        const QStringList videos {QStringLiteral("*.mp4")};
        QTest::newRow("scene missing") << scene << Damage::Missing << false << "cannot load";
        QTest::newRow("scene garbage") << scene << Damage::Garbage << false << "cannot load";
        QTest::newRow("scene truncated") << scene << Damage::Truncated << false << "cannot load";
        QTest::newRow("Content.xml missing") << content << Damage::Missing << true << "Content.xml";
        QTest::newRow("Content.xml garbage") << content << Damage::Garbage << true << "Content.xml";
        QTest::newRow("Content.xml truncated") << content << Damage::Truncated << true << "Content.xml";
        QTest::newRow("Stations.xml missing") << stations << Damage::Missing << true << "";
        QTest::newRow("Stations.xml garbage") << stations << Damage::Garbage << true << "";
        QTest::newRow("pictures missing") << png << Damage::Missing << true << ".png";
        QTest::newRow("pictures garbage") << png << Damage::Garbage << true << ".png";
        QTest::newRow("pictures truncated") << png << Damage::Truncated << true << ".png";
        QTest::newRow("photos missing") << jpg << Damage::Missing << true << "";
        QTest::newRow("photos garbage") << jpg << Damage::Garbage << true << "";
        QTest::newRow("sounds missing") << sounds << Damage::Missing << true << "cannot load";
        QTest::newRow("sounds garbage") << sounds << Damage::Garbage << true << "";
        QTest::newRow("videos missing") << videos << Damage::Missing << true << "";
        QTest::newRow("videos garbage") << videos << Damage::Garbage << true << "";
        QTest::newRow("tiles missing") << tiles << Damage::Missing << true << "";
        QTest::newRow("tiles garbage") << tiles << Damage::Garbage << true << "";
    }

    void everyPageWithOneResourceDamaged()
    {
        QFETCH(QStringList, patterns);
        QFETCH(Damage, damage);
        QFETCH(bool, sceneReads);
        QFETCH(QString, logPart);
        // The real media pipeline meets the damaged videos.
        if (patterns.contains(QStringLiteral("*.mp4")))
            VideoStream::setFactory({});
        QVERIFY(prepare());
        int changed = 0;
        switch (damage) {
        case Damage::Missing:
            changed = m_shipped->remove(patterns);
            break;
        case Damage::Garbage:
            changed = m_shipped->overwrite(patterns, Garbage);
            break;
        case Damage::Truncated:
            changed = m_shipped->truncate(patterns);
            break;
        }
        // A pattern that matches nothing would leave the resources whole and let the row pass
        // without testing anything.
        QVERIFY2(changed > 0, qPrintable(patterns.join(' ')));

        // Capturing starts before the application does, because the scene and content are read
        // during start-up.
        DebugLogCapture log;
        QVERIFY(start(QSize(1024, 768)));
        // start() also succeeds when the scene is found unreadable, so the outcome is compared
        // separately with what the row expects.
        QCOMPARE(sceneLoaded(), sceneReads);
        if (!sceneReads) {
            // The start screen stays and says why; presses change nothing.
            QVERIFY(debugTextOf(*m_app->main).startsWith(QLatin1String("error :")));
            tapWindow();
            // Gives the tap half a second of clock time to take effect before checking that it had
            // none.
            settle(500);
            QVERIFY(m_app->main->isVideoPlaying);
            QVERIFY(overlayChild(*m_app->main, QStringLiteral("logo_instance"))->isVisible());
        } else {
            QVERIFY(enterMenu());
            // The names come from the content that was read. If damaged content yields none, the
            // loop does nothing and the row rests on the log and responsiveness checks.
            const QStringList blades = bladeNames();
            for (const QString &blade : blades) {
                open(blade);
                // The number of pages closed is not checked here; what counts is that the menu
                // turns again before the next blade is tried.
                closeOpenPages();
                QVERIFY2(onRotor(), qPrintable(blade + QLatin1String(": ") + whatIsOpen()));
            }
        }
        QVERIFY(responsive());
        if (!logPart.isEmpty())
            QVERIFY2(log.contains(logPart), qPrintable(log.lines().join('\n')));
    }
};

VANTREL_TEST_MAIN(TestFaultsResources)
#include "tst_faults_resources.moc"
