/*
 * Starts playback on construction and gives up the player in release(), reached from the end of
 * the media, an error, stop() or destruction. The first release() clears both pointers, so later
 * ones do nothing. The error handler uses the backend pointer, so the backend must outlive the
 * play.
 */
#include "mediasoundchannel.h"

#include "mediasoundbackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

MediaSoundChannel::MediaSoundChannel(MediaSoundBackend *backend, const QString &filePath, qreal volume, int loops,
                                     QObject *parent)
    : SoundChannel(volume, loops, parent)
    , m_player(new QMediaPlayer)
    , m_output(new QAudioOutput(m_player))
{
    // The parameter hides the method: this->volume() is the value already clamped to 0..1.
    m_output->setVolume(float(this->volume()));
    m_player->setAudioOutput(m_output);
    m_player->setLoops(loops);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            // The player is given up before finished() goes out, and nothing touches the channel
            // after that signal.
            release();
            markFinished();
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this, backend, filePath] {
        backend->markBroken(filePath);
        release();
        markFinished();
    });
    m_player->setSource(QUrl::fromLocalFile(filePath));
    m_player->play();
}

MediaSoundChannel::~MediaSoundChannel()
{
    release();
}

void MediaSoundChannel::halt()
{
    release();
}

void MediaSoundChannel::applyVolume()
{
    // The output is the player's child, so it is gone once release() has run; the new volume is
    // then merely stored.
    if (m_output)
        m_output->setVolume(float(volume()));
}

void MediaSoundChannel::release()
{
    if (!m_player)
        return;
    QMediaPlayer *player = m_player;
    m_player = nullptr;
    m_output = nullptr;
    // Disconnected before stop(), whose status changes would otherwise come back to the handlers.
    disconnect(player, nullptr, this, nullptr);
    player->stop();
    // This may run inside one of the player's own signals.
    player->deleteLater();
}
