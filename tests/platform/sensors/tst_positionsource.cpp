/*
 * Checks how positions, access changes and errors reach listeners of PositionSource, for the fake
 * source and for the device source. The device source is given a stub in place of Qt's own source:
 * the test emits Qt's signals on the stub and watches what comes out on the other side. Further
 * cases run it with the machine's default source and with none, where starting and stopping must
 * do no harm.
 */
#include "debuglogcapture.h"
#include "devicepositionsource.h"
#include "fakepositionsource.h"
#include "fakesensorbackend.h"
#include "testmain.h"

#include <QDateTime>
#include <QGeoPositionInfoSource>
#include <QSignalSpy>

namespace {

// Qt Positioning's side of a device, whose signals the test emits.
class StubGeoSource : public QGeoPositionInfoSource
{
public:
    StubGeoSource()
        : QGeoPositionInfoSource(nullptr)
    { }
    // A default-constructed position is invalid, so the stub never offers a remembered place.
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 1000; }
    Error error() const override { return NoError; }
    void startUpdates() override { ++starts; }
    void stopUpdates() override { ++stops; }
    void requestUpdate(int) override { }

    // Count the calls passed down, which shows that start() and stop() reach Qt's source exactly
    // once.
    int starts = 0;
    int stops = 0;
};

} // namespace

class TestPositionSource : public QObject
{
    Q_OBJECT

private slots:
    // Moves made while stopped are dropped rather than saved up: of the four moves here only the
    // two between start() and stop() are signalled, and start() does not replay the first.
    void fakeDeliversOnlyWhileStarted()
    {
        FakePositionSource source;
        QSignalSpy updates(&source, &PositionSource::positionUpdated);
        source.moveTo(43.3, -0.4);
        QCOMPARE(updates.count(), 0);
        source.start();
        source.moveTo(43.3, -0.4);
        source.moveTo(48.85, 2.35);
        QCOMPARE(updates.count(), 2);
        QCOMPARE(updates.last().at(0).toDouble(), 48.85);
        QCOMPARE(updates.last().at(1).toDouble(), 2.35);
        source.stop();
        source.moveTo(0, 0);
        QCOMPARE(updates.count(), 2);
    }

    // Going from Unknown to Denied signals once and the second Denied is silent, so the count
    // stays at 1 until Granted raises it to 2.
    void accessNoticesOnlyOnChange()
    {
        FakePositionSource source;
        QSignalSpy changes(&source, &PositionSource::accessChanged);
        QCOMPARE(source.access(), PositionSource::Access::Unknown);
        source.setAccessStatus(PositionSource::Access::Denied);
        source.setAccessStatus(PositionSource::Access::Denied);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().value<PositionSource::Access>(), PositionSource::Access::Denied);
        source.setAccessStatus(PositionSource::Access::Granted);
        QCOMPARE(changes.count(), 2);
    }

    void fakeBackendHandsOutDrivableSource()
    {
        FakeSensorBackend backend(false, true);
        QObject owner;
        PositionSource *source = SensorBackend::instance()->createPositionSource(&owner);
        QCOMPARE(source, backend.lastPositionSource());
        QSignalSpy errors(source, &PositionSource::errorOccurred);
        // The source was never started, yet the error arrives: unlike moves, failures of the fake
        // do not depend on start().
        backend.lastPositionSource()->fail(QStringLiteral("closed"));
        QCOMPARE(errors.count(), 1);
    }

    // An access error shows up as Denied and is not reported as an error as well. The other real
    // errors are reported once and leave the access Unknown, and NoError changes nothing.
    void deviceSourceMapsItsSignals_data()
    {
        QTest::addColumn<QGeoPositionInfoSource::Error>("error");
        QTest::addColumn<PositionSource::Access>("access");
        QTest::addColumn<int>("errorReports");
        QTest::newRow("access denied") << QGeoPositionInfoSource::AccessError << PositionSource::Access::Denied << 0;
        QTest::newRow("closed") << QGeoPositionInfoSource::ClosedError << PositionSource::Access::Unknown << 1;
        QTest::newRow("unknown") << QGeoPositionInfoSource::UnknownSourceError << PositionSource::Access::Unknown << 1;
        QTest::newRow("timeout") << QGeoPositionInfoSource::UpdateTimeoutError << PositionSource::Access::Unknown << 1;
        QTest::newRow("no error") << QGeoPositionInfoSource::NoError << PositionSource::Access::Unknown << 0;
    }

    void deviceSourceMapsItsSignals()
    {
        QFETCH(QGeoPositionInfoSource::Error, error);
        QFETCH(PositionSource::Access, access);
        QFETCH(int, errorReports);
        // Created on the heap because the device source becomes its parent and so deletes it.
        auto *qtSource = new StubGeoSource;
        DevicePositionSource source(qtSource, nullptr);
        QVERIFY(source.isSupported());
        QCOMPARE(qtSource->parent(), &source);
        source.start();
        QCOMPARE(qtSource->starts, 1);
        // The spies are attached after start(), so they count only what the stub's signals cause.
        QSignalSpy errors(&source, &PositionSource::errorOccurred);
        QSignalSpy updates(&source, &PositionSource::positionUpdated);

        emit qtSource->errorOccurred(error);
        QCOMPARE(source.access(), access);
        QCOMPARE(errors.count(), errorReports);

        // A position means the device lets us read it.
        emit qtSource->positionUpdated(QGeoPositionInfo(QGeoCoordinate(43.3, -0.4), QDateTime::currentDateTimeUtc()));
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.first().at(0).toDouble(), 43.3);
        QCOMPARE(updates.first().at(1).toDouble(), -0.4);
        // This holds in the denied row too, so a position that arrives overrides an earlier
        // refusal.
        QCOMPARE(source.access(), PositionSource::Access::Granted);

        // An empty position info is invalid and must not be passed on, so the count stays at 1.
        emit qtSource->positionUpdated(QGeoPositionInfo());
        QCOMPARE(updates.count(), 1);
        source.stop();
        QCOMPARE(qtSource->stops, 1);
    }

    // Uses whatever source the machine has, so the outcome may differ: Unknown and Denied both
    // pass. Granted would need a position, which is not expected between a start and an immediate
    // stop.
    void deviceSourceStartsAndStopsQuietly()
    {
        DevicePositionSource source;
        source.start();
        source.stop();
        QCoreApplication::processEvents();
        QVERIFY(source.access() != PositionSource::Access::Granted);
    }

    void noDeviceSource()
    {
        // Set up before the source, because the message is expected from its construction.
        DebugLogCapture log;
        DevicePositionSource source(nullptr, nullptr);
        QVERIFY(!source.isSupported());
        QVERIFY(log.contains(QStringLiteral("no position source")));
        // With a null source, start() and stop() must be harmless calls that lead to no update.
        QSignalSpy updates(&source, &PositionSource::positionUpdated);
        source.start();
        source.stop();
        QCoreApplication::processEvents();
        QCOMPARE(updates.count(), 0);
    }
};

VANTREL_TEST_MAIN(TestPositionSource)
#include "tst_positionsource.moc"
