/*
 * Keeps a list of plays instead of making sound. Each start() appends an entry and hands its index
 * to a new channel, which reports stops, volume changes and the end back under that index. Entries
 * are never removed, so an index stays valid.
 */
#include "fakesoundbackend.h"

#include "fakesoundchannel.h"

bool FakeSoundBackend::canLoad(const QString &filePath)
{
    // Entries match as path endings, so a test can list a short relative path.
    for (const QString &path : std::as_const(unreadable)) {
        if (filePath.endsWith(path))
            return false;
    }
    return true;
}

SoundChannel *FakeSoundBackend::start(const QString &filePath, qreal volume, int loops, QObject *parent)
{
    Play play;
    play.file = filePath;
    // The record holds the clamped volume, so 1.5 is stored as 1.0, while the channel receives the
    // value as given.
    play.startVolume = play.volume = qBound(0.0, volume, 1.0);
    play.loops = loops;
    m_plays.append(play);
    return new FakeSoundChannel(this, int(m_plays.size()) - 1, volume, loops, parent);
}

QList<FakeSoundBackend::Play> FakeSoundBackend::playsOf(const QString &suffix) const
{
    QList<Play> found;
    for (const Play &play : m_plays) {
        if (play.file.endsWith(suffix))
            found.append(play);
    }
    return found;
}

int FakeSoundBackend::soundingCount() const
{
    int count = 0;
    for (const Play &play : m_plays) {
        if (!play.stopped && !play.finished)
            ++count;
    }
    return count;
}

void FakeSoundBackend::recordStop(int index)
{
    if (index >= 0 && index < m_plays.size())
        m_plays[index].stopped = true;
}

void FakeSoundBackend::recordVolume(int index, qreal volume)
{
    if (index >= 0 && index < m_plays.size())
        m_plays[index].volume = volume;
}

void FakeSoundBackend::recordFinish(int index)
{
    if (index >= 0 && index < m_plays.size())
        m_plays[index].finished = true;
}
