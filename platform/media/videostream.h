#pragma once

#include <QObject>
#include <QPointer>
#include <QVideoSink>
#include <functional>

// A video stream for progressive playback of local files. Controllers hold this interface so that
// their tests drive a FakeVideoStream instead of a media pipeline.
class VideoStream : public QObject
{
    Q_OBJECT

public:
    enum class Status { NoMedia, Loading, Loaded, Stalled, Buffering, Buffered, EndOfPlayback, Invalid };
    Q_ENUM(Status)

    using Factory = std::function<VideoStream *(QObject *parent)>;

    using QObject::QObject;

    // Plays a file, given relative to the application's folder, from its start.
    virtual void play(const QString &path) = 0;
    // Stops playback and releases the pipeline and its frame buffers; play() may start again.
    virtual void close() = 0;

    // Where the frames go; without a sink the stream plays unseen.
    void setVideoSink(QVideoSink *sink);
    QVideoSink *videoSink() const { return m_sink; }

    // The stream every controller makes: a MediaVideoStream unless a test installed a factory.
    static VideoStream *create(QObject *parent = nullptr);
    static void setFactory(Factory factory);

signals:
    void statusChanged(VideoStream::Status status);
    void errorOccurred(const QString &message);

protected:
    virtual void videoSinkChanged() { }

private:
    QPointer<QVideoSink> m_sink;
};
