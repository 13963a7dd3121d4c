#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QVideoFrame>
#include <QVideoSink>

#include "videostream.h"

class QQmlEngine;

// The video plane: an item lowest in the window's content that shows the frames of an attached stream,
// stretched over its viewport. It draws through Qt Multimedia's VideoOutput, which converts frames on
// the GPU; on the software scene graph the plane is present but shows nothing.
class VideoPlane : public QQuickItem
{
    Q_OBJECT

public:
    explicit VideoPlane(QQuickItem *parent = nullptr);
    ~VideoPlane() override;

    // The rectangle covered, in window pixels; it may lie partly or wholly outside the window.
    void setViewport(const QRectF &rect);
    QRectF viewport() const { return m_viewport; }

    // Sends the stream's frames to this plane; nullptr detaches the current stream.
    void attachStream(VideoStream *stream);
    VideoStream *stream() const { return m_stream; }

    QVideoSink *videoSink() const { return m_sink; }
    bool hasFrame() const { return m_hasFrame; }
    QSize frameSize() const { return m_frameSize; }
    // Whether frames are drawn by VideoOutput (false when the QtMultimedia QML module is missing).
    bool hasOutput() const { return m_output != nullptr; }

    // A box of the given width-to-height ratio as high as the window, centred horizontally: its
    // sides lie outside a narrower window and leave a wider one's sides uncovered.
    static QRectF fitHeightCentred(const QSizeF &windowSize, qreal aspectRatio);

signals:
    // The first frame is shown, the frame size changed, or the plane went back to showing nothing.
    void renderStateChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void createOutput();
    void onFrame(const QVideoFrame &frame);
    void placeOnParent();

    QQmlEngine *m_engine = nullptr;
    QQuickItem *m_output = nullptr;
    QPointer<QVideoSink> m_sink;
    QPointer<VideoStream> m_stream;
    QRectF m_viewport;
    bool m_hasViewport = false;
    QSize m_frameSize;
    bool m_hasFrame = false;
};
