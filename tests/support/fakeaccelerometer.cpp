/*
 * Signals delivered readings at once, or drops them when built as unsupported.
 */
#include "fakeaccelerometer.h"

FakeAccelerometer::FakeAccelerometer(bool supported, QObject *parent)
    : Accelerometer(parent)
    , m_supported(supported)
{ }

void FakeAccelerometer::deliver(qreal x, qreal y, qreal z)
{
    if (m_supported)
        emit readingChanged(x, y, z);
}
