#pragma once

#include "fakeaccelerometer.h"
#include "fakepositionsource.h"
#include "installedbackend.h"
#include "sensorbackend.h"

#include <QPointer>

// Hands out fake sensors and keeps the last ones made so that the test can drive them. It installs
// itself while it lives.
class FakeSensorBackend : public SensorBackend
{
public:
    explicit FakeSensorBackend(bool accelerometer = true, bool position = true);

    bool hasAccelerometer() override { return m_accelerometer; }
    Accelerometer *createAccelerometer(QObject *parent) override;
    bool hasPositionSource() override { return m_position; }
    PositionSource *createPositionSource(QObject *parent) override;

    FakeAccelerometer *lastAccelerometer() const { return m_lastAccelerometer; }
    FakePositionSource *lastPositionSource() const { return m_lastPositionSource; }

private:
    bool m_accelerometer = true;
    bool m_position = true;
    QPointer<FakeAccelerometer> m_lastAccelerometer;
    QPointer<FakePositionSource> m_lastPositionSource;
    InstalledBackend<SensorBackend> m_installed {this};
};
