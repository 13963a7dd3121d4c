/*
 * Feeds Qt's accelerometer readings, converted to g, into the readingChanged signal. The
 * constructor picks a backend, connects and then starts the sensor; without a backend no sensor is
 * made and later interval changes do nothing.
 */
#include "deviceaccelerometer.h"

#include "debuglog.h"

#include <QAccelerometer>

namespace {
// Qt reports metres per second squared, so a reading of 9.80665 is sent on as 1.
constexpr qreal StandardGravity = 9.80665;

QByteArray deviceBackend()
{
    const QList<QByteArray> identifiers = QSensor::sensorsForType(QAccelerometer::sensorType);
    for (const QByteArray &identifier : identifiers) {
        if (!identifier.startsWith("dummy."))
            return identifier;
    }
    return {};
}
} // namespace

DeviceAccelerometer::DeviceAccelerometer(QObject *parent)
    : Accelerometer(parent)
{
    const QByteArray backend = deviceBackend();
    if (backend.isEmpty()) {
        qCDebug(lcSensors) << "no accelerometer on this device";
        return;
    }
    m_sensor = new QAccelerometer(this);
    m_sensor->setIdentifier(backend);
    connect(m_sensor, &QSensor::readingChanged, this, [this] {
        const QAccelerometerReading *reading = m_sensor->reading();
        if (reading) {
            emit readingChanged(reading->x() / StandardGravity, reading->y() / StandardGravity,
                                reading->z() / StandardGravity);
        }
    });
    // Support depends on the sensor really starting, not just on a backend being listed.
    m_supported = m_sensor->start();
    if (!m_supported)
        qCDebug(lcSensors) << "accelerometer backend" << backend << "does not start";
}

bool DeviceAccelerometer::deviceHasAccelerometer()
{
    return !deviceBackend().isEmpty();
}

void DeviceAccelerometer::intervalChanged()
{
    if (!m_sensor)
        return;
    // Turns milliseconds between readings into readings per second: 20 gives 50. Integer division
    // would make 1500 a rate of 0, so it is raised to 1. Rate 0, for no requested interval, states
    // no preference.
    const int rate = requestedInterval() > 0 ? qMax(1, 1000 / requestedInterval()) : 0;
    // A sensor takes a new data rate only when it starts.
    const bool wasActive = m_sensor->isActive();
    if (wasActive)
        m_sensor->stop();
    m_sensor->setDataRate(rate);
    if (wasActive)
        m_sensor->start();
}
