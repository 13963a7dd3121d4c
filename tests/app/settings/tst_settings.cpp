/*
 * Checks what Settings::load makes of an ini file: the defaults when the file is missing, the
 * file's values when they are well formed, and the defaults again, with a logged line naming the
 * key, when a value is rejected. Tests that need a file write it through writeIni into a scratch
 * directory of their own and load it from there. Fallbacks are compared with a default-constructed
 * Settings, so the suite need not repeat the default strings.
 */
#include "Settings.h"
#include "debuglogcapture.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QUrl>

namespace {

// The local QFile is closed, and so flushed, as the function returns, so a load that follows sees
// the whole text. `dir` must outlive that load: QTemporaryDir deletes its folder when destroyed.
QString writeIni(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("vantrel.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void settingsDefaultsWithoutFile()
    {
        const Settings s = Settings::load(QStringLiteral("/nonexistent/vantrel.ini"));
        QCOMPARE(s.pressFeedAddress, Settings().pressFeedAddress);
        // The comparison above would also pass with two empty strings; this one demands a real
        // address.
        QVERIFY(s.pressFeedAddress.endsWith(QLatin1String("/press-releases/feed")));
        QCOMPARE(s.tileHost, Settings().tileHost);
    }

    // A run without a settings file must not reach any outside service.
    void settingsDefaultsStayInReservedDomain()
    {
        const Settings s;
        // The leading dot matters: without it a host such as notexample.com would pass for a
        // subdomain.
        const auto reserved = [](const QString &host) { return host == QLatin1String("example.com")
                                                            || host.endsWith(QLatin1String(".example.com")); };
        QVERIFY2(reserved(QUrl(s.pressFeedAddress).host()), qPrintable(s.pressFeedAddress));
        QVERIFY2(reserved(QUrl(s.channelAddress).host()), qPrintable(s.channelAddress));
        // The tile host is a bare host name, not an address, so it is checked without going
        // through QUrl.
        QVERIFY2(reserved(s.tileHost), qPrintable(s.tileHost));
    }

    void settingsReadValues()
    {
        QTemporaryDir dir;
        const QString path = writeIni(dir,
                                      "[network]\npressFeed=https://news.example.org/press-releases/feed\n"
                                      "channel=https://video.example.org/vantrel\ntileHost=tiles.example.org\n"
                                      "[map]\ninitialCentre=\"43.3, -0.4\"\n");
        const Settings s = Settings::load(path);
        QCOMPARE(s.pressFeedAddress, QStringLiteral("https://news.example.org/press-releases/feed"));
        QCOMPARE(s.channelAddress, QStringLiteral("https://video.example.org/vantrel"));
        QCOMPARE(s.tileHost, QStringLiteral("tiles.example.org"));
        // One ini entry fills both coordinates, latitude first.
        QCOMPARE(s.mapCentreLatitude, 43.3);
        QCOMPARE(s.mapCentreLongitude, -0.4);
    }

    void settingsBadValuesFallBack_data()
    {
        // A row spoils one value and gives the section/name key that the log must mention.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");
        QTest::newRow("feed not http") << QByteArray("[network]\npressFeed=file:///etc/passwd\n")
                                       << "network/pressFeed";
        QTest::newRow("channel without host") << QByteArray("[network]\nchannel=https://\n") << "network/channel";
        QTest::newRow("host with path") << QByteArray("[network]\ntileHost=evil.org/x?\n") << "network/tileHost";
        QTest::newRow("host with credentials")
            << QByteArray("[network]\ntileHost=\"user@evil.org\"\n") << "network/tileHost";
        // 95 lies beyond the 90 degrees of latitude while 10 is a possible longitude, so one bad
        // half has to discard the pair.
        QTest::newRow("centre out of range") << QByteArray("[map]\ninitialCentre=\"95, 10\"\n") << "map/initialCentre";
        QTest::newRow("centre not numbers") << QByteArray("[map]\ninitialCentre=Paris\n") << "map/initialCentre";
    }

    void settingsBadValuesFallBack()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QTemporaryDir dir;
        // Made before the load, so that what the load logs is captured.
        DebugLogCapture log;
        const Settings s = Settings::load(writeIni(dir, ini));
        const Settings defaults;
        // All the fields are compared, not just the spoiled one: a bad value must not disturb its
        // neighbours.
        QCOMPARE(s.pressFeedAddress, defaults.pressFeedAddress);
        QCOMPARE(s.channelAddress, defaults.channelAddress);
        QCOMPARE(s.tileHost, defaults.tileHost);
        QCOMPARE(s.mapCentreLatitude, defaults.mapCentreLatitude);
        QCOMPARE(s.mapCentreLongitude, defaults.mapCentreLongitude);
        QVERIFY2(log.contains(key), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
};

VANTREL_TEST_MAIN(TestAppSettings)
#include "tst_settings.moc"
