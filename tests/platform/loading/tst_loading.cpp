#include "apppaths.h"
#include "debuglogcapture.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "networkaccess.h"
#include "serviceprobe.h"
#include "testclock.h"
#include "testmain.h"
#include "testpictures.h"
#include "textloader.h"

#include <QImage>
#include <QDir>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// An upper limit, not a delay: each wait ends as soon as its signal or count arrives.
constexpr int NetworkWaitMs = 10000;

const QString frenchText = QStringLiteral("Hélicoptère « Vorlane » — 直升机 ✈");

} // namespace

class TestLoading : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_appDir;
    LoopbackHttpServer m_server;

    // The folder must already exist, since QFile does not create it. A failed QVERIFY marks the
    // test as failed but returns only from this helper, so the caller carries on.
    void writeFile(const QString &relativePath, const QByteArray &bytes)
    {
        QFile file(m_appDir.filePath(relativePath));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Sources are written with "@" standing for the test server's address and "%" for its closed port.
    QString source(QString text) const
    {
        // "@/rouge.png" becomes the server's base address followed by "/rouge.png". Both
        // characters are replaced wherever they occur, so a source cannot contain them literally.
        text.replace(QLatin1Char('@'), m_server.url(QString()));
        text.replace(QLatin1Char('%'), QString::number(LoopbackHttpServer::closedPort()));
        return text;
    }

    // Lets a held request finish on the server and waits until another loader has received it, by
    // which time the superseded loader's reply would have come back too.
    void releaseAndDrain(const QString &path)
    {
        // Expects the path to be held on entry. The witness request joins the held one, and only
        // when the server has counted it are both released. The count is read before load(), so
        // that the new request is sure to raise it by one.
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
        // A marker, not a path: imageLoads replaces it with the full path of the red picture in
        // the temporary directory.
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
        // Nothing may be signalled from inside load(), even for a local file, so a caller can
        // finish its own setup first.
        QCOMPARE(loaded.count(), 0);
        QVERIFY(loader.isLoading());

        if (ResourceLoader::isRemote(loader.source())) {
            QVERIFY(loaded.wait(NetworkWaitMs));
        } else {
            // Local files complete at the next pass of the event loop, so stepping the clock sees them.
            QCoreApplication::processEvents();
            QCOMPARE(loaded.count(), 1);
        }
        // Exactly one of the two signals may come, and the loader must already count as idle by
        // then.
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
        // The port is one on which nothing listens, so the connection is refused and no HTTP
        // status is involved.
        QTest::newRow("refused connection") << "http://127.0.0.1:%/rouge.png"
                                            << "refused";
        QTest::newRow("address without host") << "http://"
                                              << "invalid address";
    }

    void failuresAreSignalled()
    {
        QFETCH(QString, source);
        QFETCH(QString, errorPart);
        // Created before the load so that it catches the log message, which must carry the same
        // text as the signal.
        DebugLogCapture log;
        ImageLoader loader;
        QSignalSpy loaded(&loader, &ImageLoader::loaded);
        QSignalSpy failed(&loader, &ImageLoader::failed);
        loader.load(this->source(source));
        // Failures are deferred like successes, even when the source is invalid from the start.
        QCOMPARE(failed.count(), 0);

        QVERIFY(failed.wait(NetworkWaitMs));
        const QString error = failed.first().first().toString();
        QVERIFY2(error.contains(errorPart, Qt::CaseInsensitive), qPrintable(error));
        QVERIFY(log.contains(QStringLiteral("failed: ") + error));
        QVERIFY(!loader.isLoading());
        // Gives a second failure, or a late success, the chance to turn up before the counts are
        // checked.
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
        // The new request's failure must be reported as it is; the older picture, though it
        // arrives intact later, must not take its place.
        QTest::newRow("failure after slow http") << "@/lent.png"
                                                 << "ressources/absent.png" << true;
    }

    // Starts a second load while the first is unfinished and expects one signal, belonging to the
    // second. Any pending result of the first, a queued local one or a held HTTP reply, has to be
    // dropped.
    void onlyTheLatestRequestIsDelivered()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondFails);
        const QString slowPath = QStringLiteral("/lent.png");
        const bool firstHeld = first.endsWith(slowPath);
        // The hold must be in place before the load, otherwise the reply could arrive before the
        // second request starts.
        if (firstHeld)
            m_server.hold(slowPath);
        ImageLoader loader;
        QSignalSpy loaded(&loader, &ImageLoader::loaded);
        QSignalSpy failed(&loader, &ImageLoader::failed);
        loader.load(source(first));
        // Waits until the request has reached the server, so that it is really under way when it
        // is replaced.
        if (firstHeld)
            QTRY_COMPARE_WITH_TIMEOUT(m_server.waitingCount(slowPath), 1, NetworkWaitMs);
        loader.load(source(second));
        QCOMPARE(loader.source(), source(second));

        QVERIFY((secondFails ? failed : loaded).wait(NetworkWaitMs));
        // The old reply is let go only after the second result has arrived, the moment when it
        // could wrongly be delivered on top.
        if (firstHeld)
            releaseAndDrain(slowPath);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), secondFails ? 0 : 1);
        QCOMPARE(failed.count(), secondFails ? 1 : 0);
        // A size of 4 x 3 here would mean that the first request's picture had been delivered.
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
        // Destroys the loader while the server still holds its request. No spy can watch it any
        // more, so the check is that releasing the reply below does no harm.
        remote.reset();

        ImageLoader local;
        QSignalSpy loaded(&local, &ImageLoader::loaded);
        QSignalSpy failed(&local, &ImageLoader::failed);
        local.load(QStringLiteral("ressources/rouge.png"));
        // The cancel comes before the event loop runs again, so the local result is still pending
        // and must be dropped.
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
        loader.clear();
        QVERIFY(loader.data().isEmpty() && loader.text().isEmpty());
    }

    void sizeLimit_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("loads");
        QTest::newRow("announced, at the limit") << "@/limit" << true;
        QTest::newRow("announced, one byte over") << "@/over" << false;
        QTest::newRow("endless, no length") << "@/endless" << false;
        QTest::newRow("file at the limit") << "ressources/limit.txt" << true;
        QTest::newRow("file one byte over") << "ressources/over.txt" << false;
        QTest::newRow("device that never ends") << "/dev/zero" << false;
    }

    void sizeLimit()
    {
        QFETCH(QString, source);
        QFETCH(bool, loads);
        constexpr qint64 Limit = 64 * 1024;
        m_server.setResponse(QStringLiteral("/limit"), 200, QByteArray(Limit, 'a'), "text/plain");
        m_server.setResponse(QStringLiteral("/over"), 200, QByteArray(Limit + 1, 'a'), "text/plain");
        m_server.setEndless(QStringLiteral("/endless"), QByteArray(4096, 'a'), "text/plain");
        writeFile(QStringLiteral("ressources/limit.txt"), QByteArray(Limit, 'a'));
        writeFile(QStringLiteral("ressources/over.txt"), QByteArray(Limit + 1, 'a'));
        const qint64 streamedBefore = m_server.endlessBytesWritten();

        TextLoader loader;
        loader.setMaxBytes(Limit);
        QSignalSpy loaded(&loader, &TextLoader::loaded);
        QSignalSpy failed(&loader, &TextLoader::failed);
        loader.load(this->source(source));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count() + failed.count(), 1, NetworkWaitMs);
        QCOMPARE(loaded.count(), loads ? 1 : 0);
        if (loads)
            QCOMPARE(loader.data().size(), Limit);
        else
            QVERIFY(failed.first().at(0).toString().contains(QStringLiteral("larger than 65536 bytes")));
        // The endless answer was stopped soon after the limit, not read on.
        QVERIFY(m_server.endlessBytesWritten() - streamedBefore < 64 * Limit);
        QVERIFY(!loader.isLoading());
    }

    void probeReportsOnlyAnUnreachableServer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("answered") << 200 << false << false;
        QTest::newRow("not found") << 404 << false << false;
        QTest::newRow("server error") << 503 << false << false;
        QTest::newRow("refused") << 0 << true << true;
    }

    void probeReportsOnlyAnUnreachableServer()
    {
        QFETCH(int, status);
        QFETCH(bool, refused);
        QFETCH(bool, unreachable);
        LoopbackHttpServer server;
        server.setResponse(QStringLiteral("/probe"), status, "not a picture");
        const QString address = refused ? QStringLiteral("http://127.0.0.1:%1/probe").arg(LoopbackHttpServer::closedPort())
                                        : server.url(QStringLiteral("/probe"));
        ServiceProbe probe;
        QSignalSpy failed(&probe, &ServiceProbe::unreachable);
        QSignalSpy reached(&probe, &ServiceProbe::reached);
        QVERIFY(probe.probe(address));
        QVERIFY(probe.isPending());
        QCOMPARE(failed.size() + reached.size(), 0);
        QTRY_COMPARE(failed.size() + reached.size(), 1);
        QCOMPARE(failed.size(), unreachable ? 1 : 0);
        QVERIFY(!probe.isPending());
    }

    void probeThatCannotStart_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("no host") << "http:///tiles";
        QTest::newRow("local file") << "file:///etc/hostname";
        QTest::newRow("bad characters") << "http://h0.exa mple.com/";
    }

    void probeThatCannotStart()
    {
        QFETCH(QString, address);
        ServiceProbe probe;
        QVERIFY(!probe.probe(address));
        QVERIFY(!probe.isPending());
    }

    void probeDestroyedWhileWaitingStaysQuiet()
    {
        LoopbackHttpServer server;
        server.hold(QStringLiteral("/probe"));
        auto probe = std::make_unique<ServiceProbe>();
        QSignalSpy failed(probe.get(), &ServiceProbe::unreachable);
        QVERIFY(probe->probe(server.url(QStringLiteral("/probe"))));
        QTRY_COMPARE(server.waitingCount(QStringLiteral("/probe")), 1);
        probe.reset();
        server.release(QStringLiteral("/probe"));
        TestClock::instance()->step(100);
        QCOMPARE(failed.size(), 0);
    }

    // The owner may let go of the probe as soon as the failure is known, before the reply's end
    // has come: Qt must not be told of a second failure then.
    void probeDestroyedOnItsFailureStaysQuiet()
    {
        DebugLogCapture log;
        auto probe = std::make_unique<ServiceProbe>();
        const QString address = QStringLiteral("http://127.0.0.1:%1/probe").arg(LoopbackHttpServer::closedPort());
        QVERIFY(probe->probe(address));
        QObject context;
        for (QNetworkReply *reply : NetworkAccess::manager()->findChildren<QNetworkReply *>()) {
            if (reply->url().toString() == address)
                connect(reply, &QNetworkReply::errorOccurred, &context, [&probe] { probe.reset(); });
        }
        QTRY_VERIFY(!probe);
        TestClock::instance()->step(100);
        QVERIFY2(log.warnings().isEmpty(), qPrintable(log.warnings().join(QLatin1Char('\n'))));
    }
};

VANTREL_TEST_MAIN(TestLoading)
#include "tst_loading.moc"
