#include "mediavideostream.h"

#include "apppaths.h"
#include "debuglog.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>
#include <QVideoFrame>

MediaVideoStream::MediaVideoStream(QObject *parent)
    : VideoStream(parent)
{ }

MediaVideoStream::~MediaVideoStream()
{
    releasePlayer();
}

VideoStream::Status MediaVideoStream::statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia:
        return Status::NoMedia;
    case QMediaPlayer::LoadingMedia:
        return Status::Loading;
    case QMediaPlayer::LoadedMedia:
        return Status::Loaded;
    case QMediaPlayer::StalledMedia:
        return Status::Stalled;
    case QMediaPlayer::BufferingMedia:
        return Status::Buffering;
    case QMediaPlayer::BufferedMedia:
        return Status::Buffered;
    case QMediaPlayer::EndOfMedia:
        return Status::EndOfPlayback;
    case QMediaPlayer::InvalidMedia:
        break;
    }
    // InvalidMedia and values outside the enumeration end here. Without a default label, the
    // compiler can warn about an enumerator left out.
    return Status::Invalid;
}

void MediaVideoStream::play(const QString &path)
{
    releasePlayer();
    const QString file = AppPaths::resolve(path);
    if (!QFileInfo(file).isFile()) {
        const QString message = QStringLiteral("video file not found: %1").arg(file);
        qCDebug(lcMedia).noquote() << message;
        // Reported later, like any other outcome of the stream, never inside the caller's play().
        QMetaObject::invokeMethod(
            this, [this, message] { emit errorOccurred(message); }, Qt::QueuedConnection);
        return;
    }

    m_player = new QMediaPlayer;
    // Without an output device the video plays without its sound instead of failing as a whole.
    if (!QMediaDevices::audioOutputs().isEmpty())
        m_player->setAudioOutput(new QAudioOutput(m_player));
    m_player->setVideoSink(videoSink());

    QMediaPlayer *player = m_player;
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, player](QMediaPlayer::MediaStatus status) {
        if (player != m_player)
            return;
        QPointer<MediaVideoStream> alive(this);
        ++m_inPlayerSignal;
        emit statusChanged(statusOf(status));
        if (alive)
            --m_inPlayerSignal;
    });
    connect(player, &QMediaPlayer::errorOccurred, this, [this, player](QMediaPlayer::Error, const QString &text) {
        if (player != m_player)
            return;
        qCDebug(lcMedia).noquote() << "video playback error:" << text;
        QPointer<MediaVideoStream> alive(this);
        ++m_inPlayerSignal;
        emit errorOccurred(text);
        if (alive)
            --m_inPlayerSignal;
    });

    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

void MediaVideoStream::close()
{
    releasePlayer();
}

void MediaVideoStream::videoSinkChanged()
{
    // A sink set during playback goes to the running player; with none, play() picks it up when it
    // builds one.
    if (m_player)
        m_player->setVideoSink(videoSink());
}

void MediaVideoStream::releasePlayer()
{
    if (!m_player)
        return;
    QMediaPlayer *player = m_player;
    m_player = nullptr;
    // Comes first because stop() and setSource() below can change the status, which must not be
    // reported for a stream being closed.
    disconnect(player, nullptr, this, nullptr);
    player->stop();
    player->setVideoSink(nullptr);
    player->setSource(QUrl());
    // The last frame shown holds a decoded buffer of the pipeline.
    if (QVideoSink *sink = videoSink())
        sink->setVideoFrame(QVideoFrame());
    // Deleting the player inside its own signal would return into a destroyed object. Otherwise it
    // is deleted at once, so it is gone when close() returns.
    if (m_inPlayerSignal > 0)
        player->deleteLater();
    else
        delete player;
}
