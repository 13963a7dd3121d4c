/*
 * Plays the intro video while the 3D view is parked, then hands over to the interface. PlayVideo
 * starts the stream, attachVideoPlane joins it to a video plane once one is available, and
 * onFinishVideo ends the intro on a release or at the end of playback. isVideoPlaying lets that
 * ending run once, and bComplete holds it back until it is set.
 */
#include "Main.h"

#include "GUI.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "freedmemory.h"
#include "tween.h"
#include "videoplane.h"
#include "videoplaneprovider.h"

void Main::PlayVideo()
{
    parkView();
    if (QQuickItem *noir = overlayChild(QStringLiteral("noir_instance")))
        noir->setVisible(false);
    if (videoStream)
        videoStream->close();
    if (m_stage)
        DisplayEvents::addListener(m_stage, PointerEvent::Release, this, &Main::onFinishVideo);

    const qreal w = m_stage ? m_stage->width() : 0;
    const qreal h = m_stage ? m_stage->height() : 0;
    // Both sides must be small: 960 by 640 gets the soundless file, 961 by 640 the other.
    const bool small = w < 961 && h < 641;
    const QString file
        = small ? QStringLiteral("ressources/video_nosound.mp4") : QStringLiteral("ressources/video.mp4");
    qCDebug(lcVantrel).noquote() << "intro video:" << file;
    if (videoStream)
        videoStream->play(file);

    if (QQuickItem *debugText = overlayChild(QStringLiteral("debugText")))
        debugText->setVisible(false);
    if (QQuickItem *holder = overlayChild(QStringLiteral("video_holder"))) {
        DisplayEvents::addListener(holder, PointerEvent::Release, this, &Main::onFinishVideo);
        DisplayList::setDisplayWidth(holder, w);
        DisplayList::setDisplayHeight(holder, h);
    }

    // The delayed call may outlive this object; the guarded pointer is then null and the call does
    // nothing.
    QPointer<Main> self(this);
    Tween::delayedCall(1, [self] {
        if (self)
            self->afterLaunchVideo();
    });
}

void Main::afterLaunchVideo()
{
    if (QQuickItem *logo = overlayChild(QStringLiteral("logo_instance")))
        logo->setVisible(false);
}

// Can be called repeatedly: the plane is looked up and connected only until one is found, while
// the current stream is attached at each successful call.
void Main::attachVideoPlane(bool available)
{
    if (!available)
        return;
    if (!videoPlane) {
        videoPlane = m_videoPlaneProvider ? m_videoPlaneProvider->firstVideoPlane() : nullptr;
        if (!videoPlane)
            return;
        connect(videoPlane, &VideoPlane::renderStateChanged, this, &Main::resizeVideoPlane);
    }
    if (videoStream)
        videoPlane->attachStream(videoStream);
}

void Main::resizeVideoPlane()
{
    if (!videoPlane || !m_stage)
        return;
    // The decimals matter: in integer division 1024 / 768 would be 1 instead of 4:3.
    videoPlane->setViewport(VideoPlane::fitHeightCentred(m_stage->size(), 1024.0 / 768.0));
}

void Main::onVideoStatus(VideoStream::Status status)
{
    if (status == VideoStream::Status::EndOfPlayback)
        onFinishVideo();
}

// Releases and the end of playback all lead here; the first call accepted clears isVideoPlaying,
// and later ones return at once.
void Main::onFinishVideo()
{
    if (!bComplete || !isVideoPlaying)
        return;
    isVideoPlaying = false;
    qCDebug(lcVantrel).noquote() << "intro ended";
    if (m_stage)
        DisplayEvents::removeListener(m_stage, PointerEvent::Release, this, &Main::onFinishVideo);
    fitViews();

    if (videoStream) {
        videoStream->close();
        // The plane lets go of the stream before it is deleted, so that it is not left with a
        // dangling pointer.
        if (videoPlane)
            videoPlane->attachStream(nullptr);
        // The stream is the sender when playback ended by itself; it is made to be deleted in its signal.
        delete videoStream;
        // Null tells attachVideoPlane and later calls that there is no stream left to use.
        videoStream = nullptr;
        // The intro's decoding pipeline was the largest user of memory so far.
        FreedMemory::releaseSoon();
    }

    u.FadeOut(overlayChild(QStringLiteral("video_holder")), 1);
    if (gui)
        gui->play();
    resume3D();

    QPointer<Main> self(this);
    if (QQuickItem *helper = overlayChild(QStringLiteral("helper"))) {
        // Bound to the hint hand, so that the first press cancels the floor hint.
        Tween::timer(helper, 3, [self] {
            if (self)
                self->TriggerHelper();
        });
    }
}

// Moves the view to a 1 by 1 rectangle outside the window, without destroying the scene; fitViews
// brings it back.
void Main::parkView()
{
    if (scene)
        scene->setViewRect(QRectF(-2000, -2000, 1, 1));
}

void Main::fitViews()
{
    if (!scene || !m_stage)
        return;
    const QRectF window(0, 0, m_stage->width(), m_stage->height());
    scene->setViewRect(window);
    scene->setCameraViewport(window);
}
