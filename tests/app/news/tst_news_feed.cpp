/*
 * Tests the press-release reader against a loopback HTTP server: loading, parsing, dates, the size
 * limit and the opening of links. For each test `init` starts a server, puts its address into the
 * settings and only then creates the `Page_Events` object, which takes its address from there.
 * `serve` sets the answer, and `read` runs one request to its outcome, after which the tests look
 * at the records in `ArrayRSS`. The time zone and the settings are shared by the whole process, so
 * `cleanup` puts them back after each test.
 */
#include "ItemRSS.h"
#include "Page_Events.h"
#include "RssDate.h"
#include "RssFeedParser.h"
#include "Settings.h"
#include "debuglogcapture.h"
#include "loopbackhttpserver.h"
#include "newsfixture.h"
#include "recordingbrowser.h"
#include "testmain.h"
#include "testsettings.h"
#include "textloader.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <ctime>
#include <memory>

namespace {

// The device's zone, as the C library and Qt's local time read it.
void setZone(const QByteArray &zone)
{
    // Changing the variable is not enough by itself: tzset makes the C library take over the new
    // zone.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

// The press-release feed: read over HTTP from the setting's address into ItemRSS records in feed
// order, with the day of each release in the device's zone; every failure leaves the list as it was.
class TestNewsFeed : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<Page_Events> m_feed;
    // TZ as it was before the first `init` changed it; null stands for a variable that was not
    // set.
    QByteArray m_zone;

    void serve(const QByteArray &body, int status = 200)
    {
        m_server->setResponse(FeedPath, status, body, "application/rss+xml; charset=UTF-8");
    }

    // Requests the feed and waits for its outcome; returns whether it was read.
    bool read()
    {
        // Both spies have to be connected before the request starts, or an early signal would be
        // missed.
        QSignalSpy loaded(m_feed.get(), &Page_Events::RSSLoaded);
        QSignalSpy failed(m_feed.get(), &Page_Events::RSSFailed);
        m_feed->loadRSS();
        if (!QTest::qWaitFor([&] { return loaded.size() + failed.size() > 0; }))
            qWarning("the feed request never ended");
        // A timeout leaves both spies empty and so gives false, as do a failure and a second
        // RSSLoaded.
        return loaded.size() == 1 && failed.isEmpty();
    }

    QStringList titles() const
    {
        QStringList list;
        for (const ItemRSS &item : m_feed->ArrayRSS)
            list << item.title;
        return list;
    }

private slots:
    void initTestCase() { m_zone = qgetenv("TZ"); }

    void init()
    {
        setZone("UTC0");
        m_server = std::make_unique<LoopbackHttpServer>();
        Settings settings = Settings::current();
        settings.pressFeedAddress = m_server->url(FeedPath);
        Settings::setCurrent(settings);
        // Created after the settings are in place: a later change of the setting is not what the
        // tests rely on, and those needing another address write ADRESSE_RSS directly.
        m_feed = std::make_unique<Page_Events>();
    }

    void cleanup()
    {
        // The feed object goes first, so that no request of its own is left when the server
        // disappears.
        m_feed.reset();
        m_server.reset();
        TestSettings::installLoopback();
        // An unset variable is removed again instead of being left behind as an empty one, which
        // the C library can read differently.
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    void addressIsTheSetting()
    {
        QCOMPARE(m_feed->ADRESSE_RSS, m_server->url(FeedPath));
        QVERIFY(m_feed->ArrayRSS.isEmpty());
        serve(newsFixture(QStringLiteral("three.xml")));
        QVERIFY(read());
        // One request after one `read` shows that creating the object does not fetch anything by
        // itself.
        QCOMPARE(m_server->requestCount(FeedPath), 1);
    }

    void itemsInFeedOrder()
    {
        serve(newsFixture(QStringLiteral("twelve.xml")));
        QVERIFY(read());
        // Twelve items, none dropped: the page shows eight, the list keeps every one.
        QCOMPARE(m_feed->ArrayRSS.size(), 12);
        const ItemRSS &first = m_feed->ArrayRSS.first();
        QCOMPARE(first.date, QStringLiteral("12-01-2026"));
        QCOMPARE(first.title, QStringLiteral("Vantrel opens a service centre in Singapore"));
        QCOMPARE(first.link, QStringLiteral("https://www.vantrel.com/press-releases/00"));
        // The entity is decoded; the page removes what is left of it.
        QCOMPARE(m_feed->ArrayRSS.at(2).title, QStringLiteral("Vantrel & partners sign a support agreement"));
        const ItemRSS &last = m_feed->ArrayRSS.last();
        QCOMPARE(last.date, QStringLiteral("10-29-2026"));
        QCOMPARE(last.title, QStringLiteral("Spare parts now shipped within 24 hours"));
        QCOMPARE(last.link, QStringLiteral("https://www.vantrel.com/press-releases/11"));
        // The number is padded to two digits, so item 7 has to end in "/07"; this ties each record
        // to its place in the feed.
        for (int i = 0; i < 12; ++i)
            QVERIFY(m_feed->ArrayRSS.at(i).link.endsWith(QStringLiteral("/%1").arg(i, 2, 10, QLatin1Char('0'))));
    }

    void loadReturnsAtOnceAndFillsInOneStep()
    {
        serve(newsFixture(QStringLiteral("three.xml")));
        // The answer is held back so that the state between request and reply can be examined.
        m_server->hold(FeedPath);
        QSignalSpy loaded(m_feed.get(), &Page_Events::RSSLoaded);
        m_feed->loadRSS();
        QVERIFY(m_feed->ArrayRSS.isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return m_server->waitingCount(FeedPath) == 1; }));
        // One more turn of the event loop, with the request already waiting at the server, would
        // bring out a list filled too early.
        QCoreApplication::processEvents();
        QVERIFY(m_feed->ArrayRSS.isEmpty());
        QCOMPARE(loaded.size(), 0);

        m_server->release(FeedPath);
        QVERIFY(loaded.wait());
        // One signal comes with all three records, so a listener does not see a partly filled
        // list.
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(m_feed->ArrayRSS.size(), 3);
    }

    void whichElementsCount()
    {
        serve(newsFixture(QStringLiteral("structure.xml")));
        QVERIFY(read());
        // Only items of a channel under the root, in no namespace, in document order over both channels.
        QCOMPARE(
            titles(),
            QStringList({"First of channel one", "", "Vantrel <b>Belmo</b> & Arcos",
                         "Escaped &lt;i&gt;markup&lt;/i&gt; stays", "Markup <b class=\"x\">inside</b> the title"}));
        // An item that lacks a title, link or date still takes its place, so indexes match the
        // feed. openLink_data() counts on these same positions.
        const QList<ItemRSS> &items = m_feed->ArrayRSS;
        QCOMPARE(items.at(0).link, QStringLiteral("https://www.vantrel.com/press-releases/a"));
        QCOMPARE(items.at(0).date, QStringLiteral("12-10-2026"));
        // Missing elements give empty texts; an unreadable or empty date, an empty date text.
        QCOMPARE(items.at(1).link, QStringLiteral("https://www.vantrel.com/press-releases/no-title"));
        QCOMPARE(items.at(1).date, QString());
        QCOMPARE(items.at(2).link, QString());
        QCOMPARE(items.at(2).date, QString());
        QCOMPARE(items.at(3).date, QString());
        QCOMPARE(items.at(4).link, QStringLiteral("https://www.vantrel.com/press-releases/c"));
    }

    void documentsWithoutItems_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("channel without items") << "no_items.xml";
        QTest::newRow("Atom document, no RSS channel") << "no_channel.xml";
    }

    void documentsWithoutItems()
    {
        QFETCH(QString, file);
        serve(newsFixture(file));
        // Both documents are well formed, so reading succeeds with nothing to add, unlike the
        // feeds of unreadableFeeds().
        QVERIFY(read());
        QVERIFY(m_feed->ArrayRSS.isEmpty());
    }

    void unreadableFeeds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("address");
        const QString feed = QStringLiteral("feed");
        QTest::newRow("404") << QByteArray() << 404 << feed;
        // The body alone would be readable, so it is the status that has to make this one fail.
        QTest::newRow("503 with a feed as its body") << newsFixture(QStringLiteral("three.xml")) << 503 << feed;
        // Nothing listens on the closed port, so the body and the status of this row play no part.
        QTest::newRow("refused connection")
            << QByteArray() << 200
            << QStringLiteral("http://127.0.0.1:%1/press-releases/feed").arg(LoopbackHttpServer::closedPort());
        QTest::newRow("not an address") << QByteArray() << 200 << QStringLiteral("http:///press-releases/feed");
        QTest::newRow("truncated") << newsFixture(QStringLiteral("truncated.xml")) << 200 << feed;
        QTest::newRow("mismatched tags") << newsFixture(QStringLiteral("mismatched.xml")) << 200 << feed;
        QTest::newRow("bare ampersand") << newsFixture(QStringLiteral("bare_ampersand.xml")) << 200 << feed;
        QTest::newRow("HTML error page") << newsFixture(QStringLiteral("error_page.html")) << 200 << feed;
        QTest::newRow("empty body") << QByteArray() << 200 << feed;
        // The length is given because the data ends in three zero bytes, and a plain C string
        // would stop at the first.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << 200 << feed;
    }

    void unreadableFeeds()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, address);
        // The 404 row gives the server no answer for the path at all.
        if (status != 404)
            serve(body, status);
        // The object already holds the address from `init`, so the other one is written into it
        // directly.
        if (address != QLatin1String("feed"))
            m_feed->ADRESSE_RSS = address;

        DebugLogCapture log;
        QVERIFY(!read());
        QVERIFY(m_feed->ArrayRSS.isEmpty());
        // `read` is false for a request that never ends too; the log line shows that the feed was
        // really turned down.
        QVERIFY2(log.contains(QStringLiteral("not read")), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }

    void failureKeepsWhatWasRead()
    {
        serve(newsFixture(QStringLiteral("three.xml")));
        QVERIFY(read());
        const QStringList before = titles();
        QCOMPARE(before.size(), 3);

        // The complete item ahead of the break is not taken either: a document counts whole or not at all.
        serve(newsFixture(QStringLiteral("truncated.xml")));
        QVERIFY(!read());
        QCOMPARE(titles(), before);

        // A failure of the transfer has to spare the list just as a broken document does.
        m_server->setResponse(FeedPath, 404, QByteArray());
        QVERIFY(!read());
        QCOMPARE(titles(), before);
    }

    void itemDates_data()
    {
        QTest::addColumn<QString>("pubDate");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("day");
        // The instant is shown as the day it is in the device's zone.
        QTest::newRow("late evening in New York, device in UTC")
            << "Mon, 05 Jan 2026 23:30:00 -0500" << QByteArray("UTC0") << "01-06-2026";
        // In these zone texts the number counts hours west of UTC. The release is at 04:30 UTC on
        // 6 January, which "EST5" turns back into 23:30 on the 5th.
        QTest::newRow("late evening in New York, device there")
            << "Mon, 05 Jan 2026 23:30:00 -0500" << QByteArray("EST5") << "01-05-2026";
        // A negative number lies east: 16:00 UTC plus nine hours is 01:00 on the 11th.
        QTest::newRow("early morning UTC, device in Tokyo")
            << "Tue, 10 Jun 2003 16:00:00 +0000" << QByteArray("JST-9") << "06-11-2003";
        // The text is month, day, year: 2 March has to give 03-02 and not 02-03.
        QTest::newRow("two-digit month and day")
            << "Fri, 02 Mar 2029 12:00:00 +0100" << QByteArray("UTC0") << "03-02-2029";
        // Forms of RFC 822 that feeds use and Qt does not read by itself.
        QTest::newRow("GMT") << "Tue, 10 Jun 2003 04:00:00 GMT" << QByteArray("UTC0") << "06-10-2003";
        QTest::newRow("UT") << "Tue, 10 Jun 2003 04:00:00 UT" << QByteArray("UTC0") << "06-10-2003";
        // PST is eight hours behind UTC, so 20:00 becomes 04:00 of the next day, here also in the
        // next year.
        QTest::newRow("PST, no seconds") << "Sat, 31 Dec 2022 20:00 PST" << QByteArray("UTC0") << "01-01-2023";
        // EDT is four hours behind, which makes 22:00 on the 1st 02:00 on the 2nd.
        QTest::newRow("EDT") << "Thu, 01 Jan 2026 22:00:00 EDT" << QByteArray("UTC0") << "01-02-2026";
        QTest::newRow("two-digit year") << "10 Jun 03 04:00:00 +0000" << QByteArray("UTC0") << "06-10-2003";
        QTest::newRow("one-digit day") << "Sun, 1 Jun 2003 12:00:00 +0000" << QByteArray("UTC0") << "06-01-2003";
        // That day was a Tuesday; the date wins over the weekday given with it.
        QTest::newRow("weekday that does not match")
            << "Wed, 10 Jun 2003 04:00:00 +0000" << QByteArray("UTC0") << "06-10-2003";
        QTest::newRow("surrounding blanks") << "\n   Tue, 10 Jun 2003 04:00:00 +0000 \n"
                                            << QByteArray("UTC0") << "06-10-2003";
        // What cannot be read as RFC 822 gives an empty date text.
        QTest::newRow("empty") << "" << QByteArray("UTC0") << "";
        QTest::newRow("words") << "sometime next week" << QByteArray("UTC0") << "";
        QTest::newRow("ISO 8601") << "2003-06-10T04:00:00Z" << QByteArray("UTC0") << "";
        // A day outside the calendar is refused, not carried over into March; hour 25 below is
        // likewise not carried into the next day.
        QTest::newRow("31 February") << "31 Feb 2003 04:00:00 +0000" << QByteArray("UTC0") << "";
        QTest::newRow("hour 25") << "Tue, 10 Jun 2003 25:00:00 +0000" << QByteArray("UTC0") << "";
        QTest::newRow("unknown zone") << "Tue, 10 Jun 2003 04:00:00 XYZ" << QByteArray("UTC0") << "";
        QTest::newRow("unknown month") << "Tue, 10 Foo 2003 04:00:00 +0000" << QByteArray("UTC0") << "";
    }

    void itemDates()
    {
        QFETCH(QString, pubDate);
        QFETCH(QByteArray, zone);
        QFETCH(QString, day);
        setZone(zone);
        QCOMPARE(RssDate::dayText(pubDate), day);

        // The same through a feed, as the record holds it.
        QString escaped = pubDate.toHtmlEscaped();
        // The date is escaped so that no character of it can break the document around it.
        serve(QStringLiteral("<rss version=\"2.0\"><channel><item><title>T</title><pubDate>%1</pubDate></item>"
                             "</channel></rss>")
                  .arg(escaped)
                  .toUtf8());
        QVERIFY(read());
        // The item is kept even when its date cannot be read; only the date text stays empty.
        QCOMPARE(m_feed->ArrayRSS.size(), 1);
        QCOMPARE(m_feed->ArrayRSS.first().date, day);
        QCOMPARE(m_feed->ArrayRSS.first().title, QStringLiteral("T"));
    }

    void dayFollowsTheDeviceZone()
    {
        serve(newsFixture(QStringLiteral("late_evening.xml")));
        setZone("CET-1");
        QVERIFY(read());
        setZone("PST8");
        QVERIFY(read());
        // Read twice: the list is appended to, never cleared.
        QCOMPARE(m_feed->ArrayRSS.size(), 2);
        // Both records come from the same release. The day is fixed when the feed is read, so the
        // first keeps its date although the zone has changed since.
        QCOMPARE(m_feed->ArrayRSS.at(0).date, QStringLiteral("01-06-2026"));
        QCOMPARE(m_feed->ArrayRSS.at(1).date, QStringLiteral("01-05-2026"));
    }

    void rowOfAPart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::newRow("date3") << "date3" << 3;
        QTest::newRow("info3") << "info3" << 3;
        QTest::newRow("lien3") << "lien3" << 3;
        QTest::newRow("lien0") << "lien0" << 0;
        QTest::newRow("info7") << "info7" << 7;
        // A part's row is a single digit, so "date12" gives 2 and not 12.
        QTest::newRow("only the last character counts") << "date12" << 2;
        QTest::newRow("no digit") << "youtube_channel_instance" << -1;
        QTest::newRow("no name") << "" << -1;
    }

    void rowOfAPart()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        // A bare item with an object name is enough, as the row is taken from the name alone.
        QQuickItem part;
        part.setObjectName(name);
        QCOMPARE(Page_Events::rowOf(&part), row);
        QCOMPARE(Page_Events::rowOf(nullptr), -1);
    }

    void openLink_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("first") << 0 << QStringList {"https://www.vantrel.com/press-releases/a"};
        QTest::newRow("item without a link") << 2 << QStringList();
        QTest::newRow("last") << 4 << QStringList {"https://www.vantrel.com/press-releases/c"};
        // The fixture has five items, so 5 is the first index past the end; -1 below is what
        // `rowOf` gives for a part without a row.
        QTest::newRow("past the list") << 5 << QStringList();
        QTest::newRow("no row") << -1 << QStringList();
    }

    void openLink()
    {
        QFETCH(int, index);
        QFETCH(QStringList, opened);
        serve(newsFixture(QStringLiteral("structure.xml")));
        QVERIFY(read());
        RecordingBrowser browser;
        // The return value has to agree with the browser: true only when an address was handed
        // over.
        QCOMPARE(m_feed->openLink(index), !opened.isEmpty());
        QCOMPARE(browser.opened, opened);
    }

    void onlyWebLinksReachTheBrowser()
    {
        // The records are added by hand, past the parser, so the refusal has to come from
        // `openLink` itself.
        m_feed->ArrayRSS.append(
            ItemRSS(QStringLiteral("12-01-2026"), QStringLiteral("T"), QStringLiteral("javascript:alert(1)")));
        m_feed->ArrayRSS.append(
            ItemRSS(QStringLiteral("12-01-2026"), QStringLiteral("T"), QStringLiteral("file:///etc/passwd")));
        RecordingBrowser browser;
        QVERIFY(!m_feed->openLink(0));
        QVERIFY(!m_feed->openLink(1));
        QVERIFY(browser.opened.isEmpty());
    }

    void openChannel()
    {
        RecordingBrowser browser;
        QVERIFY(Page_Events::openChannel());
        QCOMPARE(browser.opened, QStringList {Settings::current().channelAddress});
        // The channel in the test settings is a loopback address as well.
        QVERIFY(browser.opened.first().startsWith(QStringLiteral("http://127.0.0.1:")));
    }

    void oversizedFeeds_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::newRow("announced length over the limit") << false;
        // With no length announced, the excess can only be noticed while the bytes arrive.
        QTest::newRow("endless answer without a length") << true;
    }

    void oversizedFeeds()
    {
        QFETCH(bool, endless);
        serve(newsFixture(QStringLiteral("three.xml")));
        // A good feed is read first, so that there are records the oversized one could damage.
        QVERIFY(read());
        const QStringList before = titles();

        // Well-formed items all the way: only the size makes it unreadable.
        const QByteArray item = "<item><title>More news</title><link>https://www.vantrel.com/p</link></item>";
        if (endless) {
            m_server->setEndless(FeedPath, "<rss version=\"2.0\"><channel>" + item.repeated(100));
        } else {
            QByteArray body = "<rss version=\"2.0\"><channel>";
            // The division rounds down, so one more item takes the items alone past the limit.
            // They are 75 bytes each: for a limit of 1000, 13 + 1 items would make 1050.
            body += item.repeated(int(Page_Events::RSS_MAX_BYTES / item.size()) + 1);
            body += "</channel></rss>";
            QVERIFY(body.size() > Page_Events::RSS_MAX_BYTES);
            serve(body);
        }
        DebugLogCapture log;
        QVERIFY(!read());
        QCOMPARE(titles(), before);
        QVERIFY2(log.contains(QStringLiteral("larger than %1 bytes").arg(Page_Events::RSS_MAX_BYTES)),
                 qPrintable(log.lines().join(QLatin1Char('\n'))));
        // The transfer has to be cut off, not just ignored; the factor leaves room for bytes
        // already buffered on the way.
        if (endless)
            QVERIFY(m_server->endlessBytesWritten() < 4 * Page_Events::RSS_MAX_BYTES);
    }

    void feedAtTheLimitIsRead()
    {
        QByteArray body = newsFixture(QStringLiteral("three.xml"));
        // Padding in a comment brings the document to the limit exactly.
        const qsizetype end = body.lastIndexOf("</rss>");
        QVERIFY(end > 0);
        // The 7 is the length of the comment's own marks, four in front and three behind, so
        // padding and marks together fill exactly what the fixture leaves free.
        const QByteArray padding = "<!--" + QByteArray(Page_Events::RSS_MAX_BYTES - body.size() - 7, ' ') + "-->";
        // Placed ahead of the closing tag, the comment stays inside the root element.
        body.insert(end, padding);
        QCOMPARE(body.size(), Page_Events::RSS_MAX_BYTES);
        serve(body);
        // The limit is inclusive: a document of exactly that size is still read.
        QVERIFY(read());
        QCOMPARE(m_feed->ArrayRSS.size(), 3);
    }

    // The longest the event thread can be held by a feed: one at the size limit, of small items.
    void parsingAFeedAtTheLimit()
    {
        const QByteArray item = "<item><title>Release</title><link>https://www.vantrel.com/p</link>"
                                "<pubDate>Tue, 01 Dec 2026 10:00:00 +0000</pubDate></item>";
        QByteArray body = "<rss version=\"2.0\"><channel>";
        // Of the 64 bytes kept free, the tags around the items take 44, so the whole body stays
        // within the limit.
        body += item.repeated(int((Page_Events::RSS_MAX_BYTES - 64) / item.size()));
        body += "</channel></rss>";
        QVERIFY(body.size() <= Page_Events::RSS_MAX_BYTES);
        QList<ItemRSS> items;
        // The block runs a single time, so the list holds the result of one parse and can be
        // counted afterwards.
        QBENCHMARK_ONCE
        {
            QVERIFY(RssFeedParser::parse(body, &items));
        }
        // The same expression as the repeat count above, so not one item may be lost.
        QCOMPARE(items.size(), int((Page_Events::RSS_MAX_BYTES - 64) / item.size()));
    }

    void bytesDroppedOnceRead()
    {
        serve(newsFixture(QStringLiteral("twelve.xml")));
        QVERIFY(read());
        // The loader remains as a child of the feed object after reading, so its buffers would
        // stay in memory if they were not emptied.
        const QList<TextLoader *> loaders = m_feed->findChildren<TextLoader *>();
        QCOMPARE(loaders.size(), 1);
        QVERIFY(loaders.first()->data().isEmpty());
        QVERIFY(loaders.first()->text().isEmpty());
        // The records do not depend on the dropped bytes.
        QCOMPARE(m_feed->ArrayRSS.size(), 12);
    }
};

VANTREL_TEST_MAIN(TestNewsFeed)
#include "tst_news_feed.moc"
