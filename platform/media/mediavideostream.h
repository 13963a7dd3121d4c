#pragma once

#include "videostream.h"

#include <QMediaPlayer>

// VideoStream over QMediaPlayer (GStreamer). Each play() makes a new player and close() destroys it,
// so that nothing of the pipeline outlives the stream's use.
class MediaVideoStream : public VideoStream
{
    Q_OBJECT

public:
    explicit MediaVideoStream(QObject *parent = nullptr);
    ~MediaVideoStream() override;

    void play(const QString &path) override;
    void close() override;

    // The player of the open stream; nullptr once closed.
    QMediaPlayer *player() const { return m_player; }

    static Status statusOf(QMediaPlayer::MediaStatus status);

protected:
    void videoSinkChanged() override;

private:
    void releasePlayer();

    QMediaPlayer *m_player = nullptr;
    // Depth of signal emissions coming from the player: it must not be deleted while it emits.
    int m_inPlayerSignal = 0;
};
