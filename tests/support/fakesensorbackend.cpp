/*
 * Builds fake sensors that the given parent owns, remembering the latest of each kind. A
 * switched-off kind still yields an object, but an unsupported one.
 */
#include "fakesensorbackend.h"

FakeSensorBackend::FakeSensorBackend(bool accelerometer, bool position)
    : m_accelerometer(accelerometer)
    , m_position(position)
{ }

Accelerometer *FakeSensorBackend::createAccelerometer(QObject *parent)
{
    m_lastAccelerometer = new FakeAccelerometer(m_accelerometer, parent);
    return m_lastAccelerometer;
}

PositionSource *FakeSensorBackend::createPositionSource(QObject *parent)
{
    m_lastPositionSource = new FakePositionSource(m_position, parent);
    return m_lastPositionSource;
}
