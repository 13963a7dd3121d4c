#include "devicesensorbackend.h"

#include "deviceaccelerometer.h"
#include "devicepositionsource.h"

#include <QGeoPositionInfoSource>
#include <memory>

bool DeviceSensorBackend::hasAccelerometer()
{
    return DeviceAccelerometer::deviceHasAccelerometer();
}

Accelerometer *DeviceSensorBackend::createAccelerometer(QObject *parent)
{
    return new DeviceAccelerometer(parent);
}

bool DeviceSensorBackend::hasPositionSource()
{
    // A plugin may be installed and still have no source to give (no service behind it).
    const std::unique_ptr<QGeoPositionInfoSource> probe(QGeoPositionInfoSource::createDefaultSource(nullptr));
    return probe != nullptr;
}

PositionSource *DeviceSensorBackend::createPositionSource(QObject *parent)
{
    return new DevicePositionSource(parent);
}
