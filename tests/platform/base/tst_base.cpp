/*
 * Checks two process-wide helpers: which addresses the browser object agrees to open, and how
 * paths are resolved against the application directory. Both tests change global state, the
 * browser instance or the directory, and reset it near their end so that later code does not meet
 * it.
 */
#include "apppaths.h"
#include "browser.h"
#include "debuglogcapture.h"
#include "recordingbrowser.h"
#include "testmain.h"

class TestBase : public QObject
{
    Q_OBJECT

private slots:
    void browserOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://www.vantrel.com/news/1" << true;
        QTest::newRow("https upper case scheme") << "HTTPS://www.vantrel.com/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "press/1.html" << false;
        QTest::newRow("empty") << "" << false;
    }

    void browserOpensOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        RecordingBrowser fake;
        // The fake lives on this function's stack, so the global pointer is cleared at the end;
        // left set, it would outlast the object.
        Browser::setInstance(&fake);
        DebugLogCapture log;
        QCOMPARE(Browser::instance()->open(address), opened);
        QCOMPARE(fake.opened.size(), opened ? 1 : 0);
        QCOMPARE(log.contains(QStringLiteral("refused")), !opened);
        Browser::setInstance(nullptr);
    }

    void appPathsResolveAgainstAppDir()
    {
        AppPaths::setAppDir(QStringLiteral("/opt/vantrel"));
        QCOMPARE(AppPaths::resolve(QStringLiteral("ressources/Content.xml")),
                 QStringLiteral("/opt/vantrel/ressources/Content.xml"));
        // An absolute path passes through unchanged; joining it would give /opt/vantrel/tmp/x.png.
        QCOMPARE(AppPaths::resolve(QStringLiteral("/tmp/x.png")), QStringLiteral("/tmp/x.png"));
        AppPaths::setAppDir(QString());
        QCOMPARE(AppPaths::appDir(), QCoreApplication::applicationDirPath());
    }
};

VANTREL_TEST_MAIN(TestBase)
#include "tst_base.moc"
