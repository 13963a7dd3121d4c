#pragma once

#include "positionsource.h"

// A position source that the test moves and whose access it grants or denies.
class FakePositionSource : public PositionSource
{
    Q_OBJECT

public:
    explicit FakePositionSource(bool supported = true, QObject *parent = nullptr);

    bool isSupported() const override { return m_supported; }
    void start() override { m_started = true; }
    void stop() override { m_started = false; }
    bool isStarted() const { return m_started; }

    // Delivered only while started, as a device would.
    void moveTo(double latitude, double longitude);
    void setAccessStatus(Access access) { setAccess(access); }
    void fail(const QString &message) { emit errorOccurred(message); }

private:
    bool m_supported = true;
    bool m_started = false;
};
