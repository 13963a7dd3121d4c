/*
 * Creates streams through a replaceable factory, with MediaVideoStream as the fallback when none
 * is set, and calls videoSinkChanged only when the sink really differs.
 */
#include "videostream.h"

#include "mediavideostream.h"

namespace {
VideoStream::Factory &factory()
{
    static VideoStream::Factory installed;
    return installed;
}
} // namespace

void VideoStream::setVideoSink(QVideoSink *sink)
{
    if (m_sink == sink)
        return;
    m_sink = sink;
    videoSinkChanged();
}

VideoStream *VideoStream::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new MediaVideoStream(parent);
}

void VideoStream::setFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}
