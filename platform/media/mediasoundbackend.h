#pragma once

#include "soundbackend.h"

#include <QSet>

// Plays each channel through its own QMediaPlayer and QAudioOutput, so that plays overlap. Without an
// output device every play is silent, with one line in the debug log for the whole run.
class MediaSoundBackend : public SoundBackend
{
public:
    bool canLoad(const QString &filePath) override;
    SoundChannel *start(const QString &filePath, qreal volume, int loops, QObject *parent) override;

    // A file that failed to decode once is not tried again.
    void markBroken(const QString &filePath);

private:
    QSet<QString> m_broken;
    bool m_reportedNoDevice = false;
};
