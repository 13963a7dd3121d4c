#include "mainsuite.h"

#include "GUI.h"
#include "GUI_PageEvents.h"
#include "Main.h"
#include "Page_Events.h"
#include "Settings.h"
#include "debuglog.h"
#include "displaylist.h"
#include "loopbackhttpserver.h"
#include "newsfixture.h"
#include "page_news.h"
#include "pointerinput.h"
#include "recordingbrowser.h"
#include "testclock.h"
#include "testmain.h"
#include "testsettings.h"
#include "textfield.h"

#include <QQuickWindow>
#include <QTest>

namespace {

const QString NewsBlade = QStringLiteral("etage_1_pale_company_news");

} // namespace

// The news page of the running application: `Main` reads a loopback feed at start-up, fills and
// wires the rows when the company-news blade is tapped, and opens links and the channel in the
// browser; hostile titles are drawn as text and load nothing.
class TestNewsMain : public MainSuite
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<RecordingBrowser> m_browser;

    Main &main() const { return *m_app->main; }
    page_news *news() const { return main().gui->page_event_instance()->news_instance; }
    QQuickItem *part(const QString &name) const { return DisplayList::child(news(), name); }
    void click(QQuickItem *item) { PointerInput::click(m_app->window.get(), centreOf(item)); }

    void serve(const QByteArray &body)
    {
        m_server->setResponse(FeedPath, 200, body, "application/rss+xml; charset=UTF-8");
    }

    // Starts the application, ends its intro and waits until the feed has been read.
    bool startWithFeed(int items)
    {
        if (!startApp(QSize(1024, 768)))
            return false;
        tapWindow();
        return QTest::qWaitFor([&] { return main().PageEvent->ArrayRSS.size() == items; });
    }

    void openNews()
    {
        main().objetClique = NewsBlade;
        main().routeTap(NewsBlade);
        TestClock::instance()->step(1000);
    }

    void closeNews()
    {
        click(main().gui->page_event_instance()->close_instance);
        QVERIFY(!main().gui->page_event_instance()->isVisible());
        QVERIFY(main().isMenuUpdating());
    }

    QString link(int i) const { return main().PageEvent->ArrayRSS.at(i).link; }

    // Once the page has drawn, a request of the test's own: a picture a title had asked for would
    // have arrived before it.
    void roundTrip()
    {
        m_app->window->grabWindow();
        QVERIFY(m_server->roundTrip());
    }

private slots:
    void init()
    {
        setUp();
        m_server = std::make_unique<LoopbackHttpServer>();
        Settings settings = Settings::current();
        settings.pressFeedAddress = m_server->url(FeedPath);
        Settings::setCurrent(settings);
        m_browser = std::make_unique<RecordingBrowser>();
    }

    void cleanup()
    {
        tearDown();
        m_browser.reset();
        m_server.reset();
        TestSettings::installLoopback();
    }

    void rowsOfAFilledFeedOpenTheirLinks()
    {
        serve(newsFixture(QStringLiteral("three.xml")));
        QVERIFY(startWithFeed(3));
        QCOMPARE(m_server->requestCount(FeedPath), 1);
        openNews();
        QVERIFY(main().gui->page_event_instance()->isVisible());
        QCOMPARE(main().gui->page_event_instance()->opacity(), 1.0);
        QVERIFY(!main().isMenuUpdating());
        QCOMPARE(news()->dateField(1)->text(), QStringLiteral("11-28-2026"));
        QCOMPARE(news()->infoField(2)->text(), QStringLiteral("Vantrel partners sign a support agreement"));

        // The date, the title and the button of a row all open its item.
        click(part(QStringLiteral("date0")));
        click(part(QStringLiteral("info1")));
        click(part(QStringLiteral("lien2")));
        QCOMPARE(m_browser->opened, QStringList({link(0), link(1), link(2)}));

        // Rows without an item show nothing and open nothing.
        m_browser->opened.clear();
        for (int i = 3; i < page_news::ROWS; ++i) {
            QVERIFY(news()->infoField(i)->text().isEmpty());
            QVERIFY(!part(QStringLiteral("lien%1").arg(i))->isVisible());
            click(part(QStringLiteral("date%1").arg(i)));
            click(part(QStringLiteral("info%1").arg(i)));
        }
        QVERIFY(m_browser->opened.isEmpty());
    }

    void channelButtonOpensTheChannel()
    {
        // Also with no feed at all.
        m_server->setResponse(FeedPath, 503, QByteArray());
        QVERIFY(startApp(QSize(1024, 768)));
        tapWindow();
        QTRY_COMPARE(m_server->requestCount(FeedPath), 1);
        openNews();
        click(news()->youtube_channel_instance());
        QCOMPARE(m_browser->opened, QStringList {Settings::current().channelAddress});
    }

    void secondOpeningOpensEachLinkOnce()
    {
        serve(newsFixture(QStringLiteral("twelve.xml")));
        QVERIFY(startWithFeed(12));
        openNews();
        closeNews();
        openNews();
        QVERIFY(main().gui->page_event_instance()->isVisible());
        QCOMPARE(news()->infoField(7)->text(), main().PageEvent->ArrayRSS.at(7).title);
        click(part(QStringLiteral("lien7")));
        click(part(QStringLiteral("info0")));
        click(news()->youtube_channel_instance());
        QCOMPARE(m_browser->opened, QStringList({link(7), link(0), Settings::current().channelAddress}));
    }

    void pageOpenedBeforeTheFeedArrives()
    {
        serve(newsFixture(QStringLiteral("three.xml")));
        m_server->hold(FeedPath);
        QVERIFY(startApp(QSize(1024, 768)));
        tapWindow();
        QTRY_COMPARE(m_server->waitingCount(FeedPath), 1);
        openNews();
        for (int i = 0; i < page_news::ROWS; ++i)
            QVERIFY(news()->infoField(i)->text().isEmpty());
        click(part(QStringLiteral("info0")));
        QVERIFY(m_browser->opened.isEmpty());

        // The open page is not refilled when the feed arrives, and its rows stay inert.
        m_server->release(FeedPath);
        QTRY_COMPARE(main().PageEvent->ArrayRSS.size(), 3);
        QVERIFY(news()->infoField(0)->text().isEmpty());
        click(part(QStringLiteral("info0")));
        QVERIFY(m_browser->opened.isEmpty());

        closeNews();
        openNews();
        QCOMPARE(news()->infoField(0)->text(), main().PageEvent->ArrayRSS.at(0).title);
        click(part(QStringLiteral("info0")));
        QCOMPARE(m_browser->opened, QStringList {link(0)});
    }

    void hostileTitlesAreDrawnAsTextAndLoadNothing()
    {
        QByteArray feed = newsFixture(QStringLiteral("hostile.xml"));
        feed.replace("LOOPBACK", QStringLiteral("127.0.0.1:%1").arg(m_server->port()).toUtf8());
        serve(feed);
        QVERIFY(startWithFeed(6));
        openNews();
        roundTrip();
        QCOMPARE(m_server->requestLog(), QStringList({FeedPath, LoopbackHttpServer::RoundTripPath}));

        // What each title leaves once cleaned and cut, drawn as plain text where it names a picture:
        // a whole tag split by a line break, a tag left open by the cut, a background, entities.
        const QString port = QString::number(m_server->port());
        const QString cut = QStringLiteral("Cut <img src=\"http://127.0.0.1:%1/cut.png and the words").arg(port);
        const QList<QPair<QString, bool>> shown = {
            {QStringLiteral("E  ok"), true},
            {QStringLiteral("Cut "), true},
            {QString(), true},
            {QStringLiteral("Belmo 2 amp; &more&..."), false},
            {QStringLiteral("ok"), true},
            {QString(), false},
        };
        QCOMPARE(news()->infoField(1)->htmlText(), cut.left(page_news::TITLE_MAX) + QStringLiteral("..."));
        for (int i = 0; i < shown.size(); ++i) {
            TextField *field = news()->infoField(i);
            QCOMPARE(field->text(), shown.at(i).first);
            const int textFormat = field->item()->property("textFormat").toInt();
            QVERIFY2(textFormat == (shown.at(i).second ? 0 : 1), qPrintable(field->htmlText()));
        }

        // An item without a title and with an unreadable date keeps its button, which opens its link.
        QVERIFY(news()->dateField(5)->text().isEmpty());
        QVERIFY(part(QStringLiteral("lien5"))->isVisible());
        click(part(QStringLiteral("lien5")));
        QCOMPARE(m_browser->opened, QStringList {link(5)});
        QVERIFY(!part(QStringLiteral("lien6"))->isVisible());
    }

    void endlessFeedLeavesTheRowsEmpty()
    {
        m_server->setEndless(FeedPath, "<rss version=\"2.0\"><channel><item><title>Again</title></item>");
        DebugLogCapture log;
        QVERIFY(startApp(QSize(1024, 768)));
        tapWindow();
        // The feed is refused once past the limit: the stream stops and the list stays empty.
        QTRY_VERIFY(log.contains(QStringLiteral("larger than %1 bytes").arg(Page_Events::RSS_MAX_BYTES)));
        roundTrip();
        QVERIFY(m_server->endlessBytesWritten() < 4 * Page_Events::RSS_MAX_BYTES);
        QVERIFY(main().PageEvent->ArrayRSS.isEmpty());
        openNews();
        QVERIFY(main().gui->page_event_instance()->isVisible());
        for (int i = 0; i < page_news::ROWS; ++i)
            QVERIFY(news()->infoField(i)->text().isEmpty());
    }
};

VANTREL_TEST_MAIN(TestNewsMain)
#include "tst_news_main.moc"
