/*
 * Checks the news page against its real artwork in a 1024 x 768 window, a size at which the page
 * is not stretched. For each test init() loads the page and creates an empty Page_Events feed and
 * a RecordingBrowser. Tests then put records into ArrayRSS, call setRows() to copy them into the
 * rows of page_news, and read the named parts back. Clicks are sent at the place where a part is
 * drawn, and ReleaseRecorder notes which of the parts it listens on were reached.
 */
#include "GUI_PageEvents.h"
#include "Page_Events.h"
#include "Settings.h"
#include "displayevents.h"
#include "displaylist.h"
#include "nearcompare.h"
#include "page_news.h"
#include "pointerinput.h"
#include "recordingbrowser.h"
#include "stage.h"
#include "testmain.h"
#include "testsettings.h"
#include "testwindow.h"
#include "textfield.h"

#include <memory>

using namespace DisplayList;

namespace {

// Records the rows whose parts took a release, as the controller's handler finds them.
class ReleaseRecorder : public QObject
{
public:
    void listen(QQuickItem *part)
    {
        DisplayEvents::addListener(part, PointerEvent::Release, this, &ReleaseRecorder::record);
    }
    // Notes the name of the event's current item, which the tests expect to be the part given to
    // listen().
    void record(PointerEvent &e) { released.append(e.currentItem()->objectName()); }

    // Holds one entry per release in order of arrival. Tests compare the whole list, so a missing,
    // doubled or misplaced release fails them.
    QStringList released;
};

// Every index gives a different date, title and link, so a record in the wrong row is noticed. The
// day is i + 1 padded to two digits: item(0) is dated 12-01-2026 and item(11) 12-12-2026. The
// titles are short and free of markup, so they reach the row unchanged.
ItemRSS item(int i)
{
    return ItemRSS(QStringLiteral("12-%1-2026").arg(i + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("Release %1").arg(i),
                   QStringLiteral("https://www.vantrel.com/press-releases/%1").arg(i));
}

} // namespace

// The news page on its real artwork: rows filled from the feed's records with cleaned and cut titles,
// blank rows, links and the channel opened through the browser, close and the stretched layout.
class TestGuiNewsPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWindow> m_window;
    // This pointer and m_news refer to items loaded through the window, so they are valid only as
    // long as it is and are cleared just before it goes.
    GUI_PageEvents *m_page = nullptr;
    page_news *m_news = nullptr;
    std::unique_ptr<Page_Events> m_feed;
    std::unique_ptr<RecordingBrowser> m_browser;

    // Appends to whatever the feed holds. The records start at item(0) because init() makes a new,
    // empty feed for each test.
    void fillFeed(int count)
    {
        for (int i = 0; i < count; ++i)
            m_feed->ArrayRSS.append(item(i));
    }

    QQuickItem *part(const QString &name) const { return child(m_news, name); }
    // Reads the text from the artwork item itself and not through the row's field object, so it
    // shows what the item really holds. The name must exist in the artwork, as the item is used
    // unchecked.
    QString shown(const QString &name) const { return part(name)->property("text").toString(); }

    static QPointF centreOf(const QQuickItem *item)
    {
        // displayBounds() is expressed in the coordinates of the item's parent, so the mapping to
        // the scene goes through the parent; the item must have one.
        return item->parentItem()->mapToScene(displayBounds(item).center());
    }

    void click(const QQuickItem *item) { PointerInput::click(m_window.get(), centreOf(item)); }

    void resize(int width, int height)
    {
        m_window->resizeTo(width, height);
        // A window takes its new size asynchronously. The layout is asked for only once the stage
        // reports both dimensions, otherwise it would be computed from the old ones.
        QTRY_COMPARE(m_window->stage()->width(), qreal(width));
        QTRY_COMPARE(m_window->stage()->height(), qreal(height));
        m_page->onWindowResize();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<TestWindow>(1024, 768);
        QVERIFY(m_window->showAndWait());
        QQuickItem *root
            = m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/PageEvents.qml")));
        QVERIFY2(root, qPrintable(m_window->errors()));
        m_page = qobject_cast<GUI_PageEvents *>(root);
        QVERIFY(m_page);
        m_news = m_page->news_instance;
        QVERIFY(m_news);
        // Pending events are run before the stage's width is checked. Laid out at 1024 x 768 the
        // page has a factor of 1 on both axes, which stretchedToTheWindow() relies on when it
        // measures the parts before resizing.
        QCoreApplication::processEvents();
        QCOMPARE(m_window->stage()->width(), 1024.0);
        m_page->onWindowResize();
        m_feed = std::make_unique<Page_Events>();
        m_browser = std::make_unique<RecordingBrowser>();
    }

    void cleanup()
    {
        // The browser and the feed, created last, go first, while the page still exists; the
        // window is released after them.
        m_browser.reset();
        m_feed.reset();
        m_news = nullptr;
        m_page = nullptr;
        m_window.reset();
        TestSettings::installLoopback();
    }

    void artworkHasEveryPart()
    {
        QCOMPARE(m_news, qobject_cast<page_news *>(child(m_page, QStringLiteral("news_instance"))));
        QCOMPARE(m_page->close_instance, child(m_page, QStringLiteral("close_instance")));
        QVERIFY(DisplayEvents::buttonMode(m_page->close_instance));
        for (int i = 0; i < page_news::ROWS; ++i) {
            // rowParts() lists a row's parts in a fixed order: date, title, link button. The first
            // two must be texts, and the third must act as a button.
            const QList<QQuickItem *> parts = m_news->rowParts(i);
            QCOMPARE(parts.size(), 3);
            QVERIFY(isText(parts.at(0)) && isText(parts.at(1)));
            QVERIFY(m_news->dateField(i) && m_news->infoField(i));
            QVERIFY(DisplayEvents::buttonMode(parts.at(2)));
        }
        QVERIFY(m_news->youtube_channel_instance());
        QVERIFY(DisplayEvents::buttonMode(m_news->youtube_channel_instance()));
    }

    // Three rules meet here: the first & is dropped, tags are removed whether written with < > or
    // as lt; gt;, and what is left is cut to 48 units. The dots depend on the length before
    // cleaning, from 48 up, so a title of exactly 48 loses nothing and still gets them.
    void titles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("html");
        const QString a47(47, QLatin1Char('a'));
        const QString b60 = QString(48, QLatin1Char('b')) + QString(12, QLatin1Char('c'));
        QTest::newRow("47 characters, whole") << a47 << a47;
        QTest::newRow("48 characters, whole then dots") << a47 + "z" << a47 + "z...";
        QTest::newRow("60 characters, cut at 48") << b60 << QString(48, QLatin1Char('b')) + "...";
        // The length as received decides: nothing of what is left is cut, yet the dots follow.
        QTest::newRow("50 characters holding a 10-character tag")
            << QString(20, QLatin1Char('x')) + "<font s=1>" + QString(20, QLatin1Char('y'))
            << QString(20, QLatin1Char('x')) + QString(20, QLatin1Char('y')) + "...";
        QTest::newRow("tags") << "<b>Belmo</b> certified"
                              << "Belmo certified";
        // The match starts at the first < and takes in the second one, so "< b <c>" goes as a
        // whole and the spaces on either side of it both stay.
        QTest::newRow("a tag runs to the nearest >") << "a < b <c> d"
                                                     << "a  d";
        QTest::newRow("a tag does not cross a line break") << "Line <one\ntwo> end"
                                                           << "Line <one\ntwo> end";
        QTest::newRow("two &, the first goes") << "R&D & more"
                                               << "RD & more";
        QTest::newRow("the only & opens an escaped tag") << "A &lt;b gt; B"
                                                         << "A  B";
        // Dropping the first & leaves "lt;b&gt;", which goes as a tag with the & inside it. The &
        // before the closing tag stands outside the match "lt;/b&gt;", so it survives after
        // "Bold".
        QTest::newRow("escaped tags leave their later &") << "&lt;b&gt;Bold&lt;/b&gt; news"
                                                          << "Bold& news";
        QTest::newRow("an escaped tag does not cross a line break") << "a lt;x\ny gt; b"
                                                                    << "a lt;x\ny gt; b";
        // Length is counted in UTF-16 units, as QString does: the emoji takes two, so 46 + 2
        // reaches 48 and brings the dots, and the cut does not split the pair.
        QTest::newRow("46 letters and an emoji are 48 units")
            << QString(46, QLatin1Char('e')) + QString::fromUtf8("\xF0\x9F\x9A\x81")
            << QString(46, QLatin1Char('e')) + QString::fromUtf8("\xF0\x9F\x9A\x81") + "...";
        QTest::newRow("empty") << ""
                               << "";
    }

    void titles()
    {
        QFETCH(QString, title);
        QFETCH(QString, html);
        QCOMPARE(page_news::shownTitle(title), html);
        // The same title goes through a row as well, to show that setInfos() applies shownTitle()
        // to what it displays. The title is set as HTML, the date as plain text.
        m_news->setInfos(5, QStringLiteral("07-04-2026"), title, QStringLiteral("https://unused"));
        QVERIFY(m_news->infoField(5)->isHtml());
        QCOMPARE(m_news->infoField(5)->htmlText(), html);
        QCOMPARE(m_news->dateField(5)->text(), QStringLiteral("07-04-2026"));
        QVERIFY(!m_news->dateField(5)->isHtml());
    }

    // The page has eight rows, so twelve records fill them all and the last four are left out.
    // setRows() returns the number of rows filled from a record, not the number of records.
    void rowsFilledFromTheFeed_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("shownRows");
        QTest::newRow("twelve items: the first eight") << 12 << 8;
        QTest::newRow("eight items") << 8 << 8;
        QTest::newRow("three items, then blank rows") << 3 << 3;
        QTest::newRow("no feed: every row blank") << 0 << 0;
    }

    void rowsFilledFromTheFeed()
    {
        QFETCH(int, items);
        QFETCH(int, shownRows);
        // Texts left from an earlier opening must go where there is no item now.
        for (int i = 0; i < page_news::ROWS; ++i)
            m_news->setInfos(i, QStringLiteral("01-01-2025"), QStringLiteral("Old"), QString());
        fillFeed(items);
        QCOMPARE(m_feed->setRows(m_news), shownRows);
        for (int i = 0; i < page_news::ROWS; ++i) {
            const QString date = i < shownRows ? item(i).date : QString();
            const QString title = i < shownRows ? item(i).title : QString();
            QCOMPARE(shown(QStringLiteral("date%1").arg(i)), date);
            QCOMPARE(shown(QStringLiteral("info%1").arg(i)), title);
            // The text is read both from the artwork item and through the field object, and the
            // two must agree.
            QCOMPARE(m_news->infoField(i)->text(), title);
            QCOMPARE(part(QStringLiteral("lien%1").arg(i))->isVisible(), i < shownRows);
        }
    }

    void linkButtonOnlyOnRowsWithAnItem_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("link");
        QTest::newRow("full item") << "07-04-2026"
                                   << "Release"
                                   << "https://www.vantrel.com/press-releases/6";
        QTest::newRow("no title, unreadable date") << ""
                                                   << ""
                                                   << "https://www.vantrel.com/press-releases/6";
        QTest::newRow("a title that cleans to nothing") << ""
                                                        << "<br>"
                                                        << "https://www.vantrel.com/press-releases/6";
        QTest::newRow("nothing at all") << ""
                                        << ""
                                        << "";
    }

    void linkButtonOnlyOnRowsWithAnItem()
    {
        QFETCH(QString, date);
        QFETCH(QString, title);
        QFETCH(QString, link);
        fillFeed(6);
        // Comes after six ordinary records, so it lands in row 6 and leaves row 7 without one.
        m_feed->ArrayRSS.append(ItemRSS(date, title, link));
        // The count is 7 even when all three strings are empty: being in ArrayRSS makes a row, not
        // having content.
        QCOMPARE(m_feed->setRows(m_news), 7);
        QCOMPARE(shown(QStringLiteral("date6")), date);
        QCOMPARE(shown(QStringLiteral("info6")), page_news::shownTitle(title));
        // A row with an item keeps its button, however little the item holds; the row after it has none.
        QVERIFY(part(QStringLiteral("lien6"))->isVisible());
        QVERIFY(!part(QStringLiteral("lien7"))->isVisible());

        // Emptied by a shorter list at the next opening.
        m_feed->ArrayRSS.removeLast();
        QCOMPARE(m_feed->setRows(m_news), 6);
        QVERIFY(shown(QStringLiteral("date6")).isEmpty());
        QVERIFY(!part(QStringLiteral("lien6"))->isVisible());
        QVERIFY(part(QStringLiteral("lien5"))->isVisible());
    }

    void rowPartsTakeTheRelease_data()
    {
        QTest::addColumn<QString>("partName");
        QTest::newRow("date") << "date3";
        QTest::newRow("title") << "info3";
        QTest::newRow("link button") << "lien3";
        QTest::newRow("channel button") << "youtube_channel_instance";
    }

    void rowPartsTakeTheRelease()
    {
        QFETCH(QString, partName);
        fillFeed(8);
        m_feed->setRows(m_news);
        ReleaseRecorder recorder;
        recorder.listen(part(partName));
        click(part(partName));
        QCOMPARE(recorder.released, QStringList {partName});
        // rowOf() gives the row a part belongs to, or -1 for a part outside the rows. The row
        // parts in the data all come from row 3, and the channel button is the one name that does
        // not end in a digit.
        QCOMPARE(Page_Events::rowOf(part(partName)), partName.back().isDigit() ? 3 : -1);
    }

    void closeHidesAtOnce()
    {
        m_page->setVisible(true);
        // Closing must work from a partly transparent page too. The check follows the click
        // directly, with no wait, so a page that faded out before hiding would fail it.
        m_page->setOpacity(0.5);
        click(m_page->close_instance);
        QVERIFY(!m_page->isVisible());
        QVERIFY(m_browser->opened.isEmpty());
    }

    void stretchedToTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1024 x 768") << 1024 << 768;
        QTest::newRow("wide 1600 x 900") << 1600 << 900;
        QTest::newRow("tall 600 x 800") << 600 << 800;
    }

    void stretchedToTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QQuickItem *button = m_news->youtube_channel_instance();
        // Measured before the resize, while the page is at its design size, to serve as the
        // reference for both axes. The rectangles are in each button's own coordinates, so the
        // scene mapping carries every scale above it.
        const QRectF channel = button->mapRectToScene(QRectF(0, 0, 300, 52));
        const QRectF row7 = part(QStringLiteral("lien7"))->mapRectToScene(QRectF(0, 0, 96, 40));
        resize(width, height);
        COMPARE_NEAR(displayWidth(m_page), width);
        COMPARE_NEAR(displayHeight(m_page), height);
        // Drawn at (604, 664) in the list, which stands at x = 60 in the page.
        COMPARE_NEAR(channel.x(), 664);
        COMPARE_NEAR(channel.y(), 664);
        COMPARE_NEAR(channel.right(), 964);
        // The two factors are independent: 1600 x 900 gives 1.5625 across and 1.171875 down, so
        // the channel button moves from (664, 664) to (1037.5, 778.125) and widens from 300 to
        // 468.75. At 600 x 800 the page shrinks across and grows down.
        const qreal sx = width / 1024.0;
        const qreal sy = height / 768.0;
        // Everything keeps its place in the page, stretched on each axis by its own factor.
        const QRectF channelNow = button->mapRectToScene(QRectF(0, 0, 300, 52));
        COMPARE_NEAR(channelNow.x(), channel.x() * sx);
        COMPARE_NEAR(channelNow.y(), channel.y() * sy);
        COMPARE_NEAR(channelNow.width(), channel.width() * sx);
        COMPARE_NEAR(channelNow.height(), channel.height() * sy);
        const QRectF row7Now = part(QStringLiteral("lien7"))->mapRectToScene(QRectF(0, 0, 96, 40));
        COMPARE_NEAR(row7Now.right(), row7.right() * sx);
        COMPARE_NEAR(row7Now.bottom(), row7.bottom() * sy);
        // The buttons still take the pointer where they are drawn.
        fillFeed(8);
        m_feed->setRows(m_news);
        // One recorder listens on both buttons, so the order of the names also shows that each
        // click reached its own button and not the other.
        ReleaseRecorder recorder;
        recorder.listen(part(QStringLiteral("lien7")));
        recorder.listen(button);
        click(part(QStringLiteral("lien7")));
        click(button);
        QCOMPARE(recorder.released, QStringList({"lien7", "youtube_channel_instance"}));
    }
};

VANTREL_TEST_MAIN(TestGuiNewsPage)
#include "tst_gui_newspage.moc"
