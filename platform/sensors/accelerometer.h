#pragma once

#include <QObject>

// The device's accelerometer. Readings are in units of g along the device's axes: x to the right,
// y to the top, z out of the screen; a device lying face up reads about (0, 0, 1).
class Accelerometer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isSupported() const = 0;

    // The interval between readings that the caller asks for; the device may not keep to it.
    void setRequestedInterval(int milliseconds);
    int requestedInterval() const { return m_interval; }

signals:
    void readingChanged(qreal x, qreal y, qreal z);

protected:
    virtual void intervalChanged() { }

private:
    int m_interval = 0;
};
