#pragma once

#include "accelerometer.h"

class QAccelerometer;

// Accelerometer over Qt Sensors. It runs from construction where the device has one.
class DeviceAccelerometer : public Accelerometer
{
    Q_OBJECT

public:
    explicit DeviceAccelerometer(QObject *parent = nullptr);

    bool isSupported() const override { return m_supported; }

    // Whether a real accelerometer backend exists. Qt's "dummy" backend makes readings up and
    // does not count as one.
    static bool deviceHasAccelerometer();

protected:
    void intervalChanged() override;

private:
    QAccelerometer *m_sensor = nullptr;
    bool m_supported = false;
};
