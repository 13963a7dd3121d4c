/*
 * Passes on position updates and errors from a Qt Positioning source, keeping the access state in
 * step with them. The first constructor fetches the default source and delegates to the second,
 * which does the wiring. With a null source, start() and stop() do nothing.
 */
#include "devicepositionsource.h"

#include "debuglog.h"

#include <QGeoPositionInfoSource>

DevicePositionSource::DevicePositionSource(QObject *parent)
    : DevicePositionSource(QGeoPositionInfoSource::createDefaultSource(nullptr), parent)
{ }

DevicePositionSource::DevicePositionSource(QGeoPositionInfoSource *source, QObject *parent)
    : PositionSource(parent)
    , m_source(source)
{
    // Parenting gives this object ownership, so the source is deleted with it.
    if (m_source)
        m_source->setParent(this);
    if (!m_source) {
        qCDebug(lcSensors) << "no position source on this device";
        return;
    }
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
        const QGeoCoordinate coordinate = info.coordinate();
        // An invalid coordinate is dropped before the access state is touched, so it does not
        // count as proof of access.
        if (!coordinate.isValid())
            return;
        // Access is updated first, so receivers of the position already see it as granted.
        setAccess(Access::Granted);
        emit positionUpdated(coordinate.latitude(), coordinate.longitude());
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        // Denied access is reported through the access state and not through errorOccurred. The
        // other real errors leave that state alone and send a message; UnknownSourceError breaks
        // out to the general one below.
        switch (error) {
        case QGeoPositionInfoSource::NoError:
            return;
        case QGeoPositionInfoSource::AccessError:
            qCDebug(lcSensors) << "position access denied";
            setAccess(Access::Denied);
            return;
        case QGeoPositionInfoSource::ClosedError:
            qCDebug(lcSensors) << "the position source was closed";
            emit errorOccurred(QStringLiteral("position source closed"));
            return;
        case QGeoPositionInfoSource::UpdateTimeoutError:
            qCDebug(lcSensors) << "no position fix in time";
            emit errorOccurred(QStringLiteral("position update timed out"));
            return;
        case QGeoPositionInfoSource::UnknownSourceError:
            break;
        }
        qCDebug(lcSensors) << "position source error";
        emit errorOccurred(QStringLiteral("position source error"));
    });
}

void DevicePositionSource::start()
{
    if (m_source)
        m_source->startUpdates();
}

void DevicePositionSource::stop()
{
    if (m_source)
        m_source->stopUpdates();
}
