#include "GUI_PageEvents.h"
#include "displaylist.h"
#include "page_news.h"
#include "testmain.h"
#include "testwindow.h"
#include "textfield.h"

#include <QTemporaryDir>

namespace {

const QColor Ink("#0a2342");
const QColor ButtonColour("#0a2342");
const QColor ChannelColour("#2c6fbb");
const QColor RowColour("#ffffff");

bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// The news page drawn in a real window: titles as text in their rows, link buttons on rows with an
// item only, the channel button, all where the stretched layout puts them; a title naming a picture
// from elsewhere draws no picture.
class TestGuiNewsPageRender : public QObject
{
    Q_OBJECT

private:
    QImage m_frame;

    // The part's box on the frame, in device pixels.
    QRect boxOf(const QQuickItem *item) const
    {
        const QRectF box = item->parentItem()->mapRectToScene(DisplayList::displayBounds(item));
        return QRectF(box.topLeft() * m_frame.devicePixelRatio(), box.size() * m_frame.devicePixelRatio())
            .toRect()
            .intersected(m_frame.rect());
    }

    int count(const QRect &box, const std::function<bool(const QColor &)> &test) const
    {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                n += test(m_frame.pixelColor(x, y)) ? 1 : 0;
        }
        return n;
    }

    int inkIn(const QQuickItem *item) const
    {
        return count(boxOf(item), [](const QColor &c) { return near(c, Ink, 120); });
    }

    // A point inside a rounded button, clear of its label and its rounded ends.
    QColor buttonAt(const QQuickItem *button) const
    {
        const QRect box = boxOf(button);
        return m_frame.pixelColor(box.left() + box.width() / 4, box.top() + box.height() / 5);
    }

private slots:
    void rowsDrawn_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1920 x 1080, stretched") << QSize(1920, 1080);
    }

    void rowsDrawn()
    {
        QFETCH(QSize, size);
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        QImage red(240, 120, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString redPicture = outside.filePath(QStringLiteral("r.png"));
        QVERIFY(red.save(redPicture));

        TestWindow window(size.width(), size.height());
        QVERIFY(window.showAndWait());
        auto *page = qobject_cast<GUI_PageEvents *>(
            window.loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/PageEvents.qml"))));
        QVERIFY2(page, qPrintable(window.errors()));
        QCoreApplication::processEvents();
        page->onWindowResize();
        page_news *news = page->news_instance;
        QVERIFY(news);

        news->setInfos(0, QStringLiteral("12-01-2026"), QStringLiteral("Vantrel opens a service centre"), {});
        news->setLinkShown(0, true);
        // A title whose tag is split by a line break, as the cleaning keeps it, naming a picture
        // outside the application.
        news->setInfos(1, QStringLiteral("11-28-2026"), QString(), {});
        news->infoField(1)->setHtmlText(QStringLiteral("<img\nsrc=\"file://%1\">Hangar opens").arg(redPicture));
        news->setLinkShown(1, true);
        for (int i = 2; i < page_news::ROWS; ++i) {
            news->setInfos(i, QString(), QString(), QString());
            news->setLinkShown(i, false);
        }
        window.grabWindow();
        QCoreApplication::processEvents();
        m_frame = window.grabWindow();
        QVERIFY(!m_frame.isNull());

        QVERIFY2(inkIn(news->infoField(0)->item()) > 100, "the first title is drawn in its row");
        QVERIFY2(inkIn(news->infoField(1)->item()) > 50, "the second title's text is drawn in its row");
        QCOMPARE(count(m_frame.rect(), [](const QColor &c) { return near(c, Qt::red); }), 0);
        QVERIFY2(inkIn(news->infoField(2)->item()) == 0, "a blank row draws no title");

        QVERIFY(near(buttonAt(DisplayList::child(news, QStringLiteral("lien0"))), ButtonColour));
        QVERIFY(near(buttonAt(DisplayList::child(news, QStringLiteral("lien1"))), ButtonColour));
        QVERIFY(near(buttonAt(DisplayList::child(news, QStringLiteral("lien2"))), RowColour));
        QVERIFY(near(buttonAt(news->youtube_channel_instance()), ChannelColour));
        // The stretched page puts the channel button where the design space puts it, scaled.
        const QRect channel = boxOf(news->youtube_channel_instance());
        const qreal dpr = m_frame.devicePixelRatio();
        QVERIFY(qAbs(channel.left() - 664 * size.width() / 1024.0 * dpr) < 2);
        QVERIFY(qAbs(channel.top() - 664 * size.height() / 768.0 * dpr) < 2);
    }
};

VANTREL_RENDER_TEST_MAIN(TestGuiNewsPageRender)
#include "tst_gui_newspage_render.moc"
