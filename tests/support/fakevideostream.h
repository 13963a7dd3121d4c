#pragma once

#include "videostream.h"

#include <QStringList>

// Stands in for the media pipeline in tests: records what it is asked and reports what the test says.
class FakeVideoStream : public VideoStream
{
    Q_OBJECT

public:
    using VideoStream::VideoStream;

    void play(const QString &path) override;
    void close() override;

    QStringList playedPaths() const { return m_playedPaths; }
    int closeCount() const { return m_closeCount; }
    bool isPlaying() const { return m_playing; }

    void reportStatus(Status status);
    void reportError(const QString &message);

private:
    QStringList m_playedPaths;
    int m_closeCount = 0;
    bool m_playing = false;
};
