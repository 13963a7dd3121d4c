/*
 * Shows an icon that arrives through ImageLoader and keeps what the content record says about the
 * point. setHotPoint starts the load, and onIconLoaded swaps the picture in; a failed load is
 * logged and leaves the present child in place.
 */
#include "GUI_HotPoint.h"

#include "bitmap.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "imageloader.h"
#include "pagelayout.h"

GUI_HotPoint::GUI_HotPoint(QQuickItem *parent)
    : QQuickItem(parent)
    , m_loader(new ImageLoader(this))
{
    DisplayEvents::setButtonMode(this, true);
    connect(m_loader, &ImageLoader::loaded, this, &GUI_HotPoint::onIconLoaded);
    connect(m_loader, &ImageLoader::failed, this,
            [](const QString &error) { qCDebug(lcVantrel) << "hot point icon not loaded:" << error; });
}

void GUI_HotPoint::setHotPoint(const QString &url)
{
    m_loader->load(url);
}

void GUI_HotPoint::setImages(const QStringList &list)
{
    images = &list;
}

void GUI_HotPoint::setInfo(const QString &path)
{
    if (path == QLatin1String("ressources/"))
        return;
    info_image = path;
}

void GUI_HotPoint::onIconLoaded(const QImage &image)
{
    auto *picture = new Bitmap;
    picture->setSmooth(true);
    picture->setImage(image);
    // In a 1024 x 768 window both scales are 0.5. Without a window size the icon keeps its own
    // scale.
    if (PageLayout::hasWindowSize()) {
        DisplayList::setScaleX(picture, PageLayout::windowWidth() / 2048);
        DisplayList::setScaleY(picture, PageLayout::windowHeight() / 1536);
    }
    // Taken before the new picture is added, so the first child is the old one.
    const QList<QQuickItem *> children = childItems();
    if (!children.isEmpty()) {
        QQuickItem *previous = children.first();
        DisplayList::removeChild(this, previous);
        // Only a child this widget owns is deleted; another is just detached.
        if (previous->parent() == this)
            previous->deleteLater();
    }
    picture->setParent(this);
    DisplayList::addChild(this, picture);
}
