/*
 * Signals moves while supported and started; other moves are dropped, not kept for later.
 */
#include "fakepositionsource.h"

FakePositionSource::FakePositionSource(bool supported, QObject *parent)
    : PositionSource(parent)
    , m_supported(supported)
{ }

void FakePositionSource::moveTo(double latitude, double longitude)
{
    if (m_supported && m_started)
        emit positionUpdated(latitude, longitude);
}
