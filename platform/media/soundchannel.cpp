#include "soundchannel.h"

SoundChannel::SoundChannel(QObject *parent)
    : QObject(parent)
{ }

SoundChannel::SoundChannel(qreal volume, int loops, QObject *parent)
    : QObject(parent)
    , m_volume(qBound(0.0, volume, 1.0))
    , m_loops(loops)
    , m_playing(true)
{ }

void SoundChannel::stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    halt();
    deleteLater();
}

void SoundChannel::setVolume(qreal volume)
{
    m_volume = qBound(0.0, volume, 1.0);
    applyVolume();
}

void SoundChannel::markFinished()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit finished();
    deleteLater();
}
