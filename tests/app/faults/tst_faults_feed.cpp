/*
 * Runs the news page against a loopback server that plays one kind of fault per data row. The feed
 * address and the server's answer are set before start(), because the feed is requested during
 * start-up, before the page is opened. Log capture also begins before start(), so the final check
 * on the row's log text covers the whole run. The page is opened and closed twice, the second time
 * over whatever the first round brought in.
 */
#include "Main.h"
#include "Page_Events.h"
#include "Settings.h"
#include "appdriver.h"
#include "debuglog.h"
#include "loopbackhttpserver.h"
#include "testmain.h"
#include "testsettings.h"

#include <QFile>
#include <memory>

namespace {

// Refuses uses a port nobody listens on; Stalls and Slow both withhold the answer, but only Slow
// gets it later; the rest answer at once with bad or oversized bodies.
enum class Server { Refuses, Stalls, Slow, Garbage, HugeGarbage, HugeFeed };

const QString FeedPath = QStringLiteral("/press-releases/feed");

// Builds a well-formed feed of `count` items. At roughly 126 bytes an item, 20000 items make about
// 2.5 MB.
QByteArray manyItems(int count)
{
    QByteArray feed = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>t</title>";
    for (int i = 0; i < count; ++i) {
        feed += "<item><title>Release " + QByteArray::number(i)
            + "</title><link>http://www.example.com/r</link><pubDate>Tue, 29 Dec 2026 10:00:00 GMT</pubDate></item>";
    }
    return feed + "</channel></rss>";
}

} // namespace

Q_DECLARE_METATYPE(Server)

// The news feed's server misbehaving in every way we know: the application starts, the news page
// opens and closes, the rotor comes back, the application answers, and the log says what happened.
class TestFaultsFeed : public AppDriver
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup()
    {
        // The application goes first, while the folder and server it uses still exist. The
        // loopback settings are then installed again, so the address set by this test does not
        // reach the next one.
        tearDown();
        m_shipped.reset();
        m_server.reset();
        TestSettings::installLoopback();
    }

    void newsPageWithAMisbehavingServer_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<QString>("logPart");
        QTest::newRow("refuses") << Server::Refuses << "not read";
        QTest::newRow("stalls") << Server::Stalls << "news feed requested";
        QTest::newRow("slow") << Server::Slow << "news feed read: 3 items";
        QTest::newRow("garbage") << Server::Garbage << "not read";
        // The huge rows ask only that the log mentions the news feed, without fixing whether it
        // was read.
        QTest::newRow("huge garbage") << Server::HugeGarbage << "news feed";
        QTest::newRow("huge feed") << Server::HugeFeed << "news feed";
    }

    void newsPageWithAMisbehavingServer()
    {
        QFETCH(Server, server);
        QFETCH(QString, logPart);
        m_server = std::make_unique<LoopbackHttpServer>();
        Settings settings = Settings::current();
        // The refusing case bypasses m_server altogether and aims at a closed port on the same
        // host.
        settings.pressFeedAddress = server == Server::Refuses
            ? QStringLiteral("http://127.0.0.1:%1%2").arg(LoopbackHttpServer::closedPort()).arg(FeedPath)
            : m_server->url(FeedPath);
        Settings::setCurrent(settings);
        switch (server) {
        case Server::Refuses:
            break;
        case Server::Stalls:
        case Server::Slow:
            m_server->setResponse(FeedPath, 200, feed(QStringLiteral("three.xml")), "application/rss+xml");
            // The answer is prepared but held back until release(), which only the slow row calls.
            m_server->hold(FeedPath);
            break;
        case Server::Garbage:
            // The length is given because the data starts with a NUL, where a plain C string would
            // end.
            m_server->setResponse(FeedPath, 200, QByteArray("\0\1\2<rss><<<&&&", 15), "application/rss+xml");
            break;
        case Server::HugeGarbage:
            // 48 << 20 is 50331648 bytes, that is 48 MiB of opening brackets.
            m_server->setResponse(FeedPath, 200, QByteArray(48 << 20, '<'), "application/rss+xml");
            break;
        case Server::HugeFeed:
            m_server->setResponse(FeedPath, 200, manyItems(20000), "application/rss+xml");
            break;
        }

        DebugLogCapture log;
        QVERIFY(prepare());
        QVERIFY(start(QSize(1024, 768)));
        QVERIFY(enterMenu());
        // A refused connection never reaches m_server, so waiting for its request count would time
        // out.
        if (server != Server::Refuses)
            QTRY_VERIFY(m_server->requestCount(FeedPath) > 0);
        open(QStringLiteral("etage_1_pale_company"));
        QVERIFY(!openPages().isEmpty());
        // The slow answer is let go only once the page is open, so the items arrive under an open
        // page. The stalled row is not waited for, since its answer never comes.
        if (server == Server::Slow) {
            m_server->release(FeedPath);
            QTRY_VERIFY(log.contains(QStringLiteral("news feed read")));
        } else if (server != Server::Stalls) {
            QTRY_VERIFY(log.contains(QStringLiteral("news feed read")) || log.contains(QStringLiteral("not read")));
        }
        QVERIFY(responsive());
        QCOMPARE(closeOpenPages(), 1);
        QVERIFY2(onRotor(), qPrintable(whatIsOpen()));
        // The page opens again over whatever came in meanwhile.
        open(QStringLiteral("etage_1_pale_company"));
        QCOMPARE(closeOpenPages(), 1);
        QVERIFY2(onRotor(), qPrintable(whatIsOpen()));
        QVERIFY(responsive());
        QVERIFY2(log.contains(logPart), qPrintable(log.lines().mid(0, 40).join('\n')));
    }

private:
    // An unreadable fixture gives empty bytes and raises no failure here.
    static QByteArray feed(const QString &name)
    {
        QFile file(QStringLiteral(VANTREL_FIXTURES_DIR "/news/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<LoopbackHttpServer> m_server;
};

VANTREL_TEST_MAIN(TestFaultsFeed)
#include "tst_faults_feed.moc"
