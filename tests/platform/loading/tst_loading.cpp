#include "apppaths.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "testmain.h"
#include "textloader.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int NetworkWaitMs = 10000;

QByteArray pngBytes(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QString frenchText = QStringLiteral("Hélicoptère « Arriel » — 直升机 ✈");

} // namespace

class TestLoading : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_appDir;
    LoopbackHttpServer m_server;

    void writeFile(const QString &relativePath, const QByteArray &bytes)
    {
        QFile file(m_appDir.filePath(relativePath));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Sources are written with "@" standing for the test server's address and "%" for its closed port.
    QString source(QString text) const
    {
        text.replace(QLatin1Char('@'), m_server.url(QString()));
        text.replace(QLatin1Char('%'), QString::number(LoopbackHttpServer::closedPort()));
        return text;
    }

    // Lets a held request finish on the server and waits until another loader has received it, by
    // which time the superseded loader's reply would have come back too.
    void releaseAndDrain(const QString &path)
    {
        TextLoader witness;
        QSignalSpy done(&witness, &TextLoader::loaded);
        const int before = m_server.requestCount(path);
        witness.load(m_server.url(path));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(path), before + 1, NetworkWaitMs);
        m_server.release(path);
        QVERIFY(done.wait(NetworkWaitMs));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_appDir.isValid());
        QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("ressources")));
        AppPaths::setAppDir(m_appDir.path());
        writeFile(QStringLiteral("ressources/rouge.png"), pngBytes(QSize(4, 3), Qt::red));
        writeFile(QStringLiteral("ressources/bleu.png"), pngBytes(QSize(2, 2), Qt::blue));
        writeFile(QStringLiteral("ressources/corrompu.png"), QByteArray("\x89PNG\r\n\x1a\n truncated", 18));
        writeFile(QStringLiteral("ressources/Content.xml"), frenchText.toUtf8());
        m_server.setResponse(QStringLiteral("/rouge.png"), 200, pngBytes(QSize(4, 3), Qt::red), "image/png");
        m_server.setResponse(QStringLiteral("/bleu.png"), 200, pngBytes(QSize(2, 2), Qt::blue), "image/png");
        m_server.setResponse(QStringLiteral("/corrompu.png"), 200, "<html>not a picture</html>", "image/png");
        m_server.setResponse(QStringLiteral("/lent.png"), 200, pngBytes(QSize(4, 3), Qt::red), "image/png");
        m_server.setResponse(QStringLiteral("/feed"), 200, frenchText.toUtf8(), "application/rss+xml");
        QVERIFY(m_server.port() != 0);
    }

    void cleanupTestCase() { AppPaths::setAppDir(QString()); }

    void imageLoads_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("relative to the application") << "ressources/rouge.png";
        QTest::newRow("absolute path") << "absolute";
        QTest::newRow("http 200") << "@/rouge.png";
    }

    void imageLoads()
    {
        QFETCH(QString, source);
        if (source == QLatin1String("absolute"))
            source = m_appDir.filePath(QStringLiteral("ressources/rouge.png"));
        ImageLoader loader;
        QSignalSpy loaded(&loader, &ImageLoader::loaded);
        QSignalSpy failed(&loader, &ImageLoader::failed);
        loader.load(this->source(source));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(loader.isLoading());

        if (ResourceLoader::isRemote(loader.source())) {
            QVERIFY(loaded.wait(NetworkWaitMs));
        } else {
            // Local files complete at the next pass of the event loop, so stepping the clock sees them.
            QCoreApplication::processEvents();
            QCOMPARE(loaded.count(), 1);
        }
        QCOMPARE(failed.count(), 0);
        QVERIFY(!loader.isLoading());
        const QImage image = loaded.first().first().value<QImage>();
        QCOMPARE(image.size(), QSize(4, 3));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(loader.image(), image);
    }

    void failuresAreSignalled_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("missing file") << "ressources/absent.png"
                                      << "absent.png";
        QTest::newRow("corrupt picture") << "ressources/corrompu.png"
                                         << "undecodable image";
        QTest::newRow("folder without a file") << "ressources/"
                                               << "no file";
        QTest::newRow("http 404") << "@/absent.png"
                                  << "HTTP 404";
        QTest::newRow("http body that is no picture") << "@/corrompu.png"
                                                      << "undecodable image";
        QTest::newRow("refused connection") << "http://127.0.0.1:%/rouge.png"
                                            << "refused";
        QTest::newRow("address without host") << "http://"
                                              << "invalid address";
    }

    void failuresAreSignalled()
    {
        QFETCH(QString, source);
        QFETCH(QString, errorPart);
        DebugLogCapture log;
        ImageLoader loader;
        QSignalSpy loaded(&loader, &ImageLoader::loaded);
        QSignalSpy failed(&loader, &ImageLoader::failed);
        loader.load(this->source(source));
        QCOMPARE(failed.count(), 0);

        QVERIFY(failed.wait(NetworkWaitMs));
        const QString error = failed.first().first().toString();
        QVERIFY2(error.contains(errorPart, Qt::CaseInsensitive), qPrintable(error));
        QVERIFY(log.contains(QStringLiteral("failed: ") + error));
        QVERIFY(!loader.isLoading());
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(loaded.count(), 0);
    }

    void onlyTheLatestRequestIsDelivered_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondFails");
        QTest::newRow("local after local") << "ressources/rouge.png"
                                           << "ressources/bleu.png" << false;
        QTest::newRow("local after slow http") << "@/lent.png"
                                               << "ressources/bleu.png" << false;
        QTest::newRow("http after slow http") << "@/lent.png"
                                              << "@/bleu.png" << false;
        QTest::newRow("http after local") << "ressources/rouge.png"
                                          << "@/bleu.png" << false;
        QTest::newRow("failure after slow http") << "@/lent.png"
                                                 << "ressources/absent.png" << true;
    }

    void onlyTheLatestRequestIsDelivered()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondFails);
        const QString slowPath = QStringLiteral("/lent.png");
        const bool firstHeld = first.endsWith(slowPath);
        if (firstHeld)
            m_server.hold(slowPath);
        ImageLoader loader;
        QSignalSpy loaded(&loader, &ImageLoader::loaded);
        QSignalSpy failed(&loader, &ImageLoader::failed);
        loader.load(source(first));
        if (firstHeld)
            QTRY_COMPARE_WITH_TIMEOUT(m_server.waitingCount(slowPath), 1, NetworkWaitMs);
        loader.load(source(second));
        QCOMPARE(loader.source(), source(second));

        QVERIFY((secondFails ? failed : loaded).wait(NetworkWaitMs));
        if (firstHeld)
            releaseAndDrain(slowPath);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), secondFails ? 0 : 1);
        QCOMPARE(failed.count(), secondFails ? 1 : 0);
        if (!secondFails)
            QCOMPARE(loaded.first().first().value<QImage>().size(), QSize(2, 2));
    }

    void destroyedOrCancelledLoaderDeliversNothing()
    {
        const QString slowPath = QStringLiteral("/lent.png");
        m_server.hold(slowPath);
        auto remote = std::make_unique<ImageLoader>();
        remote->load(m_server.url(slowPath));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.waitingCount(slowPath), 1, NetworkWaitMs);
        remote.reset();

        ImageLoader local;
        QSignalSpy loaded(&local, &ImageLoader::loaded);
        QSignalSpy failed(&local, &ImageLoader::failed);
        local.load(QStringLiteral("ressources/rouge.png"));
        local.cancel();
        QVERIFY(!local.isLoading());
        m_server.release(slowPath);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(failed.count(), 0);
    }

    void textArrivesAsUtf8_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("local") << "ressources/Content.xml";
        QTest::newRow("http") << "@/feed";
    }

    void textArrivesAsUtf8()
    {
        QFETCH(QString, source);
        TextLoader loader;
        QSignalSpy loaded(&loader, &TextLoader::loaded);
        loader.load(this->source(source));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(loaded.wait(NetworkWaitMs));
        QCOMPARE(loaded.first().at(0).toByteArray(), frenchText.toUtf8());
        QCOMPARE(loaded.first().at(1).toString(), frenchText);
        QCOMPARE(loader.text(), frenchText);
        QCOMPARE(loader.data(), frenchText.toUtf8());
    }
};

VANTREL_TEST_MAIN(TestLoading)
#include "tst_loading.moc"
