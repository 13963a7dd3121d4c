#pragma once

#include "soundchannel.h"

#include <QPointer>

class FakeSoundBackend;

// A play recorded by FakeSoundBackend; finish() stands in for the end of the sound.
class FakeSoundChannel : public SoundChannel
{
    Q_OBJECT

public:
    FakeSoundChannel(FakeSoundBackend *backend, int index, qreal volume, int loops, QObject *parent);

    int index() const { return m_index; }
    void finish();

protected:
    void halt() override;
    void applyVolume() override;

private:
    QPointer<FakeSoundBackend> m_backend;
    int m_index = -1;
};
