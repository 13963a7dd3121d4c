/*
 * Reads and replaces the current sensor backend through a single slot typed with the device
 * backend.
 */
#include "sensorbackend.h"

#include "backendslot.h"
#include "devicesensorbackend.h"

using Slot = BackendSlot<SensorBackend, DeviceSensorBackend>;

SensorBackend *SensorBackend::instance()
{
    return Slot::get();
}

void SensorBackend::setInstance(SensorBackend *backend)
{
    Slot::set(backend);
}
