/*
 * Sizes the logo picture by the window's height alone, then centres it.
 */
#include "logo.h"

#include "displaylist.h"
#include "pagelayout.h"

logo::logo(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void logo::onWindowResize()
{
    if (!PageLayout::hasWindowSize()) {
        // Sent even when nothing could be sized, so a listener hears of each call.
        emit laidOut();
        return;
    }
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    if (QQuickItem *image = DisplayList::child(this, QStringLiteral("image"))) {
        DisplayList::setDisplayHeight(image, H);
        // A 1280 x 768 window gives a width of 1024 and x = 128.
        DisplayList::setDisplayWidth(image, 2048 * H / 1536);
        image->setX(W / 2 - DisplayList::displayWidth(image) / 2);
    }
    if (QQuickItem *carreblanc = DisplayList::child(this, QStringLiteral("carreblanc"))) {
        DisplayList::setDisplayWidth(carreblanc, W);
        DisplayList::setDisplayHeight(carreblanc, H);
    }
    emit laidOut();
}
