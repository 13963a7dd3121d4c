/*
 * Lets tests feed readings by hand through an accelerometer whose support is fixed at
 * construction.
 */
#pragma once

#include "accelerometer.h"

// An accelerometer whose readings the test delivers.
class FakeAccelerometer : public Accelerometer
{
    Q_OBJECT

public:
    explicit FakeAccelerometer(bool supported = true, QObject *parent = nullptr);

    bool isSupported() const override { return m_supported; }
    void deliver(qreal x, qreal y, qreal z);

private:
    bool m_supported = true;
};
