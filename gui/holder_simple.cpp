/*
 * Loads a picture and swaps it in on arrival, without scaling or fading. A failed load is logged
 * and leaves the earlier picture in place.
 */
#include "holder_simple.h"

#include "bitmap.h"
#include "debuglog.h"
#include "displaylist.h"
#include "imageloader.h"

holder_simple::holder_simple(QQuickItem *parent)
    : QQuickItem(parent)
    , loader(new ImageLoader(this))
{
    connect(loader, &ImageLoader::loaded, this, &holder_simple::onLoaded);
    connect(loader, &ImageLoader::failed, this,
            [this](const QString &error) { qCDebug(lcVantrel) << objectName() << "picture not loaded:" << error; });
}

void holder_simple::loadImage(const QString &url)
{
    loader->load(url);
}

void holder_simple::onLoaded(const QImage &picture)
{
    if (image) {
        DisplayList::removeChild(this, image);
        // Deletion waits for the event loop; the pointer is replaced just below, so it does not
        // keep the old item.
        image->deleteLater();
    }
    image = new Bitmap;
    image->setParent(this);
    image->setSmooth(true);
    image->setImage(picture);
    DisplayList::addChild(this, image);
}
