/*
 * Checks that an accelerometer without hardware stays silent and that the fake one puts readings
 * under the test's control. The device class is tried directly, the fake both directly and through
 * the backend that SensorBackend::instance() returns. Where readings matter, a QSignalSpy on the
 * base class signal readingChanged counts them, so both kinds are judged through the same
 * interface.
 */
#include "debuglogcapture.h"
#include "deviceaccelerometer.h"
#include "devicesensorbackend.h"
#include "fakeaccelerometer.h"
#include "fakesensorbackend.h"
#include "testmain.h"

#include <QAccelerometer>
#include <QSignalSpy>

namespace {

// Also true for an empty list, so a machine with no sensor backend at all counts as one without an
// accelerometer.
bool onlyMadeUpBackends()
{
    const QList<QByteArray> identifiers = QSensor::sensorsForType(QAccelerometer::sensorType);
    for (const QByteArray &identifier : identifiers) {
        if (!identifier.startsWith("dummy."))
            return false;
    }
    return true;
}

} // namespace

class TestAccelerometer : public QObject
{
    Q_OBJECT

private slots:
    void noDeviceMeansUnsupported()
    {
        if (!onlyMadeUpBackends())
            QSKIP("this machine has an accelerometer");
        // The capture has to exist before the accelerometer, since it holds only messages logged
        // during its own lifetime.
        DebugLogCapture log;
        DeviceSensorBackend backend;
        QVERIFY(!backend.hasAccelerometer());
        QVERIFY(!DeviceAccelerometer::deviceHasAccelerometer());
        DeviceAccelerometer accelerometer;
        QVERIFY(!accelerometer.isSupported());
        QVERIFY(log.contains(QStringLiteral("no accelerometer")));

        // Without a sensor the requested interval is still remembered. Running the event loop
        // gives a queued reading its chance to show up before the count.
        QSignalSpy readings(&accelerometer, &Accelerometer::readingChanged);
        accelerometer.setRequestedInterval(30);
        QCOMPARE(accelerometer.requestedInterval(), 30);
        QCoreApplication::processEvents();
        QCOMPARE(readings.count(), 0);
    }

    void requestedInterval_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("kept");
        QTest::newRow("menu") << 30 << 30;
        QTest::newRow("negative") << -5 << 0;
    }

    // Each row goes through the fake and the device class, which must agree: 30 is kept, while -5
    // becomes 0.
    void requestedInterval()
    {
        QFETCH(int, requested);
        QFETCH(int, kept);
        FakeAccelerometer fake;
        fake.setRequestedInterval(requested);
        QCOMPARE(fake.requestedInterval(), kept);
        DeviceAccelerometer device;
        device.setRequestedInterval(requested);
        QCOMPARE(device.requestedInterval(), kept);
    }

    void fakeReadingsDelivered_data()
    {
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("y");
        QTest::addColumn<qreal>("z");
        QTest::newRow("upright") << 0.0 << 1.0 << 0.0;
        // Three different values, so a mix-up of two axes would fail; the upright row alone would
        // miss x swapped with z.
        QTest::newRow("tilted") << -0.25 << 0.5 << 0.8;
    }

    void fakeReadingsDelivered()
    {
        QFETCH(qreal, x);
        QFETCH(qreal, y);
        QFETCH(qreal, z);
        FakeAccelerometer accelerometer;
        QVERIFY(accelerometer.isSupported());
        QSignalSpy readings(&accelerometer, &Accelerometer::readingChanged);
        accelerometer.deliver(x, y, z);
        QCOMPARE(readings.count(), 1);
        QCOMPARE(readings.first().at(0).toReal(), x);
        QCOMPARE(readings.first().at(1).toReal(), y);
        QCOMPARE(readings.first().at(2).toReal(), z);
    }

    void unsupportedFakeStaysSilent()
    {
        FakeAccelerometer accelerometer(false);
        QSignalSpy readings(&accelerometer, &Accelerometer::readingChanged);
        accelerometer.deliver(0, 1, 0);
        QVERIFY(!accelerometer.isSupported());
        QCOMPARE(readings.count(), 0);
    }

    void fakeBackendHandsOutDrivableSensors()
    {
        // The inner block ends the fake backend's life, after which this earlier instance must be
        // back in place.
        SensorBackend *before = SensorBackend::instance();
        {
            FakeSensorBackend backend(true, false);
            QCOMPARE(SensorBackend::instance(), &backend);
            QVERIFY(SensorBackend::instance()->hasAccelerometer());
            QVERIFY(!SensorBackend::instance()->hasPositionSource());

            // Declared after the backend, so the accelerometer it owns is deleted while the
            // backend still exists.
            QObject owner;
            Accelerometer *made = SensorBackend::instance()->createAccelerometer(&owner);
            QCOMPARE(made, backend.lastAccelerometer());
            QCOMPARE(made->parent(), &owner);
            QSignalSpy readings(made, &Accelerometer::readingChanged);
            backend.lastAccelerometer()->deliver(0.1, 0.9, 0.2);
            QCOMPARE(readings.count(), 1);
        }
        QCOMPARE(SensorBackend::instance(), before);
    }
};

VANTREL_TEST_MAIN(TestAccelerometer)
#include "tst_accelerometer.moc"
