#include "videoplane.h"

#include "debuglog.h"
#include "videostream.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVideoSink>

VideoPlane::VideoPlane(QQuickItem *parent)
    : QQuickItem(parent)
{
    setObjectName(QStringLiteral("videoPlane"));
    createOutput();
    if (!m_sink)
        m_sink = new QVideoSink(this);
    // The sink may be fed from a streaming thread: the context object makes the call queued then.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoPlane::onFrame);
}

VideoPlane::~VideoPlane()
{
    // The stream may outlive the plane, so it must let go of the sink while m_sink still exists.
    attachStream(nullptr);
    // Before the engine that made it.
    delete m_output;
}

void VideoPlane::createOutput()
{
    m_engine = new QQmlEngine(this);
    QQmlComponent component(m_engine);
    component.setData("import QtQuick\nimport QtMultimedia\nVideoOutput { fillMode: VideoOutput.Stretch }\n",
                      QUrl(QStringLiteral("qrc:/vantrel/media/VideoPlaneOutput.qml")));
    QObject *object = component.create();
    auto *output = qobject_cast<QQuickItem *>(object);
    if (!output) {
        qCDebug(lcMedia).noquote() << "no VideoOutput, video frames are not drawn:"
                                     << component.errorString().trimmed();
        delete object;
        return;
    }
    QQmlEngine::setObjectOwnership(output, QQmlEngine::CppOwnership);
    output->setParent(this);
    output->setParentItem(this);
    output->setSize(size());
    m_output = output;
    m_sink = output->property("videoSink").value<QVideoSink *>();
}

void VideoPlane::setViewport(const QRectF &rect)
{
    m_viewport = rect;
    m_hasViewport = true;
    placeOnParent();
}

void VideoPlane::placeOnParent()
{
    if (!m_hasViewport)
        return;
    QPointF origin = m_viewport.topLeft();
    // An item's position is relative to its parent: under a parent at scene (10, 20), a viewport
    // at (0, 0) gives position (-10, -20).
    if (parentItem() && window())
        origin = parentItem()->mapFromScene(origin);
    setPosition(origin);
    setSize(m_viewport.size());
}

void VideoPlane::attachStream(VideoStream *stream)
{
    if (m_stream == stream)
        return;
    // Another plane may have taken the stream over since; its sink must then stay.
    if (m_stream && m_stream->videoSink() == m_sink)
        m_stream->setVideoSink(nullptr);
    m_stream = stream;
    if (m_stream)
        m_stream->setVideoSink(m_sink);
}

QRectF VideoPlane::fitHeightCentred(const QSizeF &windowSize, qreal aspectRatio)
{
    // A 1000 x 900 window at 16:9 gives a box 1600 wide that starts at x = 500 - 800 = -300.
    const qreal boxWidth = windowSize.height() * aspectRatio;
    return QRectF(windowSize.width() / 2 - boxWidth / 2, 0, boxWidth, windowSize.height());
}

void VideoPlane::onFrame(const QVideoFrame &frame)
{
    const bool valid = frame.isValid();
    const QSize size = valid ? frame.size() : QSize();
    // Frames arrive continuously, so the signal is sent only when validity or size differs from
    // the last frame.
    if (valid == m_hasFrame && size == m_frameSize)
        return;
    m_hasFrame = valid;
    m_frameSize = size;
    emit renderStateChanged();
}

void VideoPlane::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_output)
        m_output->setSize(newGeometry.size());
}

void VideoPlane::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        placeOnParent();
}
