#pragma once

class Accelerometer;
class PositionSource;
class QObject;

// Where sensors come from: the device by default, a FakeSensorBackend in tests.
class SensorBackend
{
public:
    virtual ~SensorBackend() = default;

    virtual bool hasAccelerometer() = 0;
    virtual Accelerometer *createAccelerometer(QObject *parent) = 0;
    virtual bool hasPositionSource() = 0;
    virtual PositionSource *createPositionSource(QObject *parent) = 0;

    static SensorBackend *instance();
    // nullptr puts the device backend back.
    static void setInstance(SensorBackend *backend);
};
