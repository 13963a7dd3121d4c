/*
 * Keeps one process-wide backend pointer, not owned; while it is null, a device backend built on
 * first use serves.
 */
#include "sensorbackend.h"

#include "devicesensorbackend.h"

namespace {
SensorBackend *installed = nullptr;
}

SensorBackend *SensorBackend::instance()
{
    if (!installed) {
        static DeviceSensorBackend device;
        return &device;
    }
    return installed;
}

void SensorBackend::setInstance(SensorBackend *backend)
{
    installed = backend;
}
