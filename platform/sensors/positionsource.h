#pragma once

#include <QObject>

// The device's position, in latitude and longitude degrees, at the sensor's default interval.
class PositionSource : public QObject
{
    Q_OBJECT

public:
    enum class Access { Unknown, Granted, Denied };
    Q_ENUM(Access)

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

    Access access() const { return m_access; }

signals:
    void positionUpdated(double latitude, double longitude);
    void accessChanged(PositionSource::Access access);
    void errorOccurred(const QString &message);

protected:
    void setAccess(Access access);

private:
    Access m_access = Access::Unknown;
};
