/*
 * Loads one picture at a time into a holder and scales the holder to fit the window. loadImage()
 * records, before the request, whether to fade in and whether the picture takes the reduced size;
 * onLoaded() acts once the picture arrives. The fit needs the picture's own size, so it runs after
 * a load as well as on a window resize.
 */
#include "holder_fixe.h"

#include "bitmap.h"
#include "debuglog.h"
#include "displaylist.h"
#include "imageloader.h"
#include "pagelayout.h"
#include "tween.h"

holder_fixe::holder_fixe(QQuickItem *parent)
    : QQuickItem(parent)
    , loader(new ImageLoader(this))
{
    connect(loader, &ImageLoader::loaded, this, &holder_fixe::onLoaded);
    connect(loader, &ImageLoader::failed, this,
            [this](const QString &error) { qCDebug(lcVantrel) << objectName() << "picture not loaded:" << error; });
}

void holder_fixe::loadImage(const QString &url)
{
    if (image) {
        DisplayList::removeChild(this, image);
        image->deleteLater();
        image = nullptr;
    }
    // Its own flag: an opening requests the pictures while the page itself is still hidden.
    isVisible = DisplayList::isShown(this);
    isMedLight = url == QLatin1String("ressources/missions/offshore/offshore_mediumlight_Main.1.png")
        || url == QLatin1String("ressources/missions/sar/sar_mediumlight_Main.1.png");
    loader->load(url);
}

void holder_fixe::onLoaded(const QImage &picture)
{
    image = new Bitmap;
    image->setParent(this);
    image->setSmooth(true);
    image->setImage(picture);
    DisplayList::addChild(this, image);
    this_width = unsigned(picture.width());
    this_height = unsigned(picture.height());
    onWindowResize();
    if (isVisible) {
        setOpacity(0);
        DisplayList::setShown(this, true);
        Tween::to(this, 0.5, {{"opacity", 1}});
    }
}

void holder_fixe::onWindowResize()
{
    if (!image || this_width == 0 || this_height == 0 || !PageLayout::hasWindowSize())
        return;
    // The smaller ratio keeps the whole picture inside the window: 2048 x 1536 in 1024 x 1000
    // gives q = 0.5, so 1024 x 768, or about 901 x 676 when isMedLight is set.
    const qreal q = qMin(PageLayout::windowWidth() / this_width, PageLayout::windowHeight() / this_height);
    qreal w = this_width * q;
    qreal h = this_height * q;
    if (isMedLight) {
        w *= 0.88;
        h *= 0.88;
    }
    DisplayList::setDisplayWidth(this, w);
    DisplayList::setDisplayHeight(this, h);
}
