#pragma once

#include "soundchannel.h"

class MediaSoundBackend;
class QAudioOutput;
class QMediaPlayer;

// One play through a QMediaPlayer of its own, released as soon as the play ends or is stopped.
class MediaSoundChannel : public SoundChannel
{
    Q_OBJECT

public:
    MediaSoundChannel(MediaSoundBackend *backend, const QString &filePath, qreal volume, int loops, QObject *parent);
    ~MediaSoundChannel() override;

protected:
    void halt() override;
    void applyVolume() override;

private:
    void release();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};
