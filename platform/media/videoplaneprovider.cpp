#include "videoplaneprovider.h"

#include "debuglog.h"
#include "videoplane.h"
#include "videostream.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

VideoPlaneProvider::VideoPlaneProvider(QQuickWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    if (!window)
        return;
    if (!firstVideoPlane(window)) {
        QQuickItem *content = window->contentItem();
        // Taken before the plane is created, since the new plane would otherwise be in its own
        // list of siblings.
        const QList<QQuickItem *> below = content->childItems();
        auto *plane = new VideoPlane(content);
        if (!below.isEmpty())
            plane->stackBefore(below.first());
    }
    // Both come from the render thread; the context object queues them onto this one.
    connect(window, &QQuickWindow::sceneGraphInitialized, this, &VideoPlaneProvider::checkWindow);
    connect(window, &QQuickWindow::sceneGraphInvalidated, this, [this] { report(false); });
    // The scene graph may already be running, in which case its signal has passed. Queued, so that
    // the creator can connect to availabilityChanged first.
    QMetaObject::invokeMethod(this, &VideoPlaneProvider::checkWindow, Qt::QueuedConnection);
}

void VideoPlaneProvider::setAvailable(bool available)
{
    report(available);
}

VideoPlane *VideoPlaneProvider::firstVideoPlane() const
{
    return m_window ? firstVideoPlane(m_window) : nullptr;
}

VideoPlane *VideoPlaneProvider::firstVideoPlane(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    const QList<QQuickItem *> children = window->contentItem()->childItems();
    for (QQuickItem *child : children) {
        if (auto *plane = qobject_cast<VideoPlane *>(child))
            return plane;
    }
    return nullptr;
}

void VideoPlaneProvider::checkWindow()
{
    bool available = false;
    if (m_window && m_window->isSceneGraphInitialized()) {
        const QSGRendererInterface *renderer = m_window->rendererInterface();
        // A plane without a VideoOutput draws nothing even on a GPU API, so it counts as
        // unavailable.
        available = renderer && renderer->graphicsApi() != QSGRendererInterface::Software && firstVideoPlane()
            && firstVideoPlane()->hasOutput();
    }
    report(available);
}

void VideoPlaneProvider::report(bool available)
{
    if (m_reported && available == m_available)
        return;
    m_reported = true;
    m_available = available;
    qCDebug(lcMedia) << "video plane available:" << available;
    emit availabilityChanged(available);
}
