/*
 * Installs itself as the global sensor backend and puts the earlier one back on destruction, so
 * nested fakes must go in reverse order of creation.
 */
#include "fakesensorbackend.h"

FakeSensorBackend::FakeSensorBackend(bool accelerometer, bool position)
    : m_accelerometer(accelerometer)
    , m_position(position)
    , m_previous(SensorBackend::instance())
{
    SensorBackend::setInstance(this);
}

FakeSensorBackend::~FakeSensorBackend()
{
    SensorBackend::setInstance(m_previous);
}

Accelerometer *FakeSensorBackend::createAccelerometer(QObject *parent)
{
    // Made even when this sensor is switched off; the object then reports itself as unsupported.
    m_lastAccelerometer = new FakeAccelerometer(m_accelerometer, parent);
    return m_lastAccelerometer;
}

PositionSource *FakeSensorBackend::createPositionSource(QObject *parent)
{
    m_lastPositionSource = new FakePositionSource(m_position, parent);
    return m_lastPositionSource;
}
