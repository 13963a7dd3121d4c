#pragma once

#include "positionsource.h"

class QGeoPositionInfoSource;

// PositionSource over Qt Positioning's default source, which may not exist on a device. Denied access
// comes as an access error; the next position that arrives means access was granted again.
class DevicePositionSource : public PositionSource
{
    Q_OBJECT

public:
    explicit DevicePositionSource(QObject *parent = nullptr);
    // Takes over `source`, which may be nullptr (no position on this device).
    DevicePositionSource(QGeoPositionInfoSource *source, QObject *parent);

    bool isSupported() const override { return m_source != nullptr; }
    void start() override;
    void stop() override;

private:
    QGeoPositionInfoSource *m_source = nullptr;
};
