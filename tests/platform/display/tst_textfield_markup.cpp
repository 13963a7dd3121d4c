#include "htmlresources.h"
#include "loopbackhttpserver.h"
#include "testmain.h"
#include "testwindow.h"
#include "textfield.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

namespace {

const QByteArray FieldArtwork = R"(
import QtQuick
Item {
    Text { objectName: "field"; width: 600; height: 300; textFormat: Text.RichText; wrapMode: Text.WordWrap
           font.family: "Open Sans"; font.pixelSize: 16 }
}
)";

// Stands for any address of the outside world; a test's server puts its own in place of it.
const QString Host = QStringLiteral("HOST");

} // namespace

// Markup that reaches a text field from outside (a feed, a content file) is drawn as text and makes
// the field load nothing: no picture, background or style sheet from the network or from a file
// outside "ressources/", whether the tag is whole, split over lines or cut short.
class TestTextFieldMarkup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
    QTemporaryDir m_outside;
    QString m_outsidePicture;

    QString address(QString html) const
    {
        return html.replace(Host, QStringLiteral("127.0.0.1:%1").arg(m_server->port()))
            .replace(QStringLiteral("OUTSIDE"), m_outsidePicture);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_outside.isValid());
        m_outsidePicture = m_outside.filePath(QStringLiteral("hand.png"));
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/ressources/gui/hand.png"), m_outsidePicture));
    }

    void init() { m_server = std::make_unique<LoopbackHttpServer>(); }

    void cleanup() { m_server.reset(); }

    void markup_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("shown");
        const QString remote = QStringLiteral("http://HOST/p.png");
        QTest::newRow("picture") << "News <img src=\"http://HOST/p.png\"> today" << QStringList {remote}
                                 << "News  today";
        QTest::newRow("tag split by a line break")
            << "News <img\nsrc=\"http://HOST/p.png\"> today" << QStringList {remote} << "News  today";
        QTest::newRow("tag cut short") << "Engines for all <img src=\"http://HOST/p.png" << QStringList {remote}
                                       << "Engines for all ";
        QTest::newRow("unquoted and upper case")
            << "<IMG SRC=http://HOST/p.png>Title" << QStringList {remote} << "Title";
        QTest::newRow("address without scheme")
            << "<img src=\"//HOST/p.png\">Title" << QStringList {"//HOST/p.png"} << "Title";
        QTest::newRow("secure address") << "<img src=\"https://HOST/p.png\">Title" << QStringList {"https://HOST/p.png"}
                                        << "Title";
        QTest::newRow("file outside the application")
            << "<img src=\"file://OUTSIDE\">Title" << QStringList {"file://OUTSIDE"} << "Title";
        QTest::newRow("absolute path") << "<img src=\"OUTSIDE\">Title" << QStringList {"OUTSIDE"} << "Title";
        QTest::newRow("way up out of ressources") << "<img src=\"ressources/../../secret.png\">Title"
                                                  << QStringList {"ressources/../../secret.png"} << "Title";
        QTest::newRow("encoded way up") << "<img src=\"ressources/%2e%2e/%2e%2e/secret.png\">Title"
                                        << QStringList {"ressources/%2e%2e/%2e%2e/secret.png"} << "Title";
        QTest::newRow("table background") << "<table background=\"http://HOST/p.png\"><tr><td>Cell</td></tr></table>"
                                          << QStringList {remote} << "\nCell\n";
        QTest::newRow("body background split by a line break")
            << "<body\nbackground=\"http://HOST/p.png\">Hi" << QStringList {remote} << "Hi";
        QTest::newRow("style background")
            << "<p style=\"background-image: url(http://HOST/p.png)\">Styled</p>" << QStringList {remote} << "Styled";
        QTest::newRow("linked style sheet")
            << "<link rel=\"stylesheet\" type=\"text/css\" href=\"http://HOST/s.css\"/>Linked"
            << QStringList {"http://HOST/s.css"} << "Linked";
        QTest::newRow("imported style sheet") << "<style>@import url(http://HOST/s.css);</style>Imported"
                                              << QStringList {"http://HOST/s.css"} << "Imported";
        // Escaped markup is text: it is shown as it reads and names nothing.
        QTest::newRow("entities") << "&lt;img src=&quot;http://HOST/p.png&quot;&gt; &amp; more" << QStringList()
                                  << "<img src=\"http://HOST/p.png\"> & more";
        QTest::newRow("simple HTML") << "<b>Bold</b> and <i>italic</i><br>next" << QStringList()
                                     << "Bold and italic\nnext";
        QTest::newRow("picture of the application")
            << "<img src=\"ressources/gui/hand.png\">Hand" << QStringList() << "Hand";
    }

    void markup()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, refused);
        QFETCH(QString, shown);
        html = address(html);
        for (QString &entry : refused)
            entry = address(entry);
        QCOMPARE(HtmlResources::refused(html), refused);
        QCOMPARE(HtmlResources::plainText(html), address(shown));
    }

    void fieldLoadsNothing_data() { markup_data(); }

    void fieldLoadsNothing()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, refused);
        QFETCH(QString, shown);
        html = address(html);
        TestWindow window(640, 360);
        QVERIFY(window.showAndWait());
        QQuickItem *root = window.loadArtwork(FieldArtwork);
        QVERIFY2(root, qPrintable(window.errors()));
        QQuickItem *item = root->findChild<QQuickItem *>(QStringLiteral("field"));
        TextField *field = TextField::of(item);
        QVERIFY(field);
        field->setHtmlText(html);
        // Once the field has drawn, a request of the test's own: one the field had made would be in first.
        window.grabWindow();
        QVERIFY(m_server->roundTrip());
        QCOMPARE(m_server->requestLog(), QStringList {LoopbackHttpServer::RoundTripPath});

        // The field keeps what it was given; it draws it as text when it names a picture from elsewhere.
        QVERIFY(field->isHtml());
        QCOMPARE(field->htmlText(), html);
        QCOMPARE(field->text(), address(shown));
        const bool plain = !refused.isEmpty();
        QCOMPARE(item->property("textFormat").toInt(), plain ? 0 : 1);
        if (plain)
            QCOMPARE(item->property("text").toString(), address(shown));
        // No picture came in: the text alone is drawn, a line high.
        QVERIFY(field->textHeight() < 100);
    }

    void engineRefusesEveryRequest()
    {
        TestWindow window(320, 240);
        QVERIFY(window.showAndWait());
        QQuickItem *root = window.loadArtwork(FieldArtwork);
        QVERIFY2(root, qPrintable(window.errors()));
        QVERIFY(TextField::of(root->findChild<QQuickItem *>(QStringLiteral("field"))));
        QVERIFY(window.engine()->networkAccessManagerFactory());

        // Artwork on the same engine that names a remote picture by itself gets nothing either.
        m_server->setResponse(QStringLiteral("/p.png"), 200, QByteArray(64, 'x'), "image/png");
        QQuickItem *image = window.loadArtwork(
            QStringLiteral("import QtQuick\nImage { source: \"%1\" }").arg(m_server->url("/p.png")).toUtf8());
        QVERIFY2(image, qPrintable(window.errors()));
        QTRY_COMPARE(image->property("status").toInt(), 3);
        QVERIFY(m_server->roundTrip());
        QCOMPARE(m_server->requestLog(), QStringList {LoopbackHttpServer::RoundTripPath});
    }
};

VANTREL_TEST_MAIN(TestTextFieldMarkup)
#include "tst_textfield_markup.moc"
