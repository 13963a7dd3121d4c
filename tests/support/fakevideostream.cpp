#include "fakevideostream.h"

void FakeVideoStream::play(const QString &path)
{
    m_playedPaths.append(path);
    m_playing = true;
}

void FakeVideoStream::close()
{
    ++m_closeCount;
    m_playing = false;
}

void FakeVideoStream::reportStatus(Status status)
{
    if (status == Status::EndOfPlayback)
        m_playing = false;
    emit statusChanged(status);
}

void FakeVideoStream::reportError(const QString &message)
{
    emit errorOccurred(message);
}
