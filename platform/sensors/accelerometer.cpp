/*
 * Clamps negative intervals to 0 and calls the subclass hook only on a real change.
 */
#include "accelerometer.h"

void Accelerometer::setRequestedInterval(int milliseconds)
{
    const int interval = qMax(0, milliseconds);
    if (interval == m_interval)
        return;
    m_interval = interval;
    intervalChanged();
}
