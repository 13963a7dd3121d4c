/*
 * Forwards what happens to a channel to its recorded play. The backend pointer clears itself when
 * the backend is destroyed, so a channel may outlive it.
 */
#include "fakesoundchannel.h"

#include "fakesoundbackend.h"

FakeSoundChannel::FakeSoundChannel(FakeSoundBackend *backend, int index, qreal volume, int loops, QObject *parent)
    : SoundChannel(volume, loops, parent)
    , m_backend(backend)
    , m_index(index)
{ }

void FakeSoundChannel::finish()
{
    // A stopped or finished channel cannot finish again.
    if (!isPlaying())
        return;
    if (m_backend)
        m_backend->recordFinish(m_index);
    markFinished();
}

void FakeSoundChannel::halt()
{
    if (m_backend)
        m_backend->recordStop(m_index);
}

void FakeSoundChannel::applyVolume()
{
    if (m_backend)
        m_backend->recordVolume(m_index, volume());
}
