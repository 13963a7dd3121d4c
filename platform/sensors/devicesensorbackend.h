/*
 * Supplies sensors backed by the device, with a new object made for each create call.
 */
#pragma once

#include "sensorbackend.h"

class DeviceSensorBackend : public SensorBackend
{
public:
    bool hasAccelerometer() override;
    Accelerometer *createAccelerometer(QObject *parent) override;
    bool hasPositionSource() override;
    PositionSource *createPositionSource(QObject *parent) override;
};
