/*
 * Offers the window's size and the sizing rules that pages share. All sizes come from the current
 * Stage and read as 0 while there is none, which hasWindowSize() lets callers test before a
 * layout. layoutFrame() places the brackets and the close button, using resizeClip() for the
 * latter.
 */
#include "pagelayout.h"

#include "debuglog.h"
#include "displaylist.h"
#include "stage.h"

#include <QtGlobal>

namespace PageLayout {

qreal windowWidth()
{
    const Stage *stage = Stage::instance();
    return stage ? stage->width() : 0;
}

qreal windowHeight()
{
    const Stage *stage = Stage::instance();
    return stage ? stage->height() : 0;
}

bool hasWindowSize()
{
    if (windowWidth() > 0 && windowHeight() > 0)
        return true;
    qCDebug(lcVantrel) << "layout skipped: no window size yet";
    return false;
}

// Scales up as well as down, keeping the shape. With f = 1/9 and a window of 1800 x 1350 the limit
// is 200 x 150, so a 100 x 100 item grows to 150 x 150.
void resizeClip(QQuickItem *item, qreal f)
{
    if (!item)
        return;
    const qreal w = DisplayList::displayWidth(item);
    const qreal h = DisplayList::displayHeight(item);
    if (w <= 0 || h <= 0)
        return;
    const qreal q = qMin(f * windowWidth() / w, f * windowHeight() / h);
    DisplayList::setDisplayWidth(item, w * q);
    DisplayList::setDisplayHeight(item, h * q);
}

// Only shrinks, in up to two passes. With a limit of 400 x 300, an 800 x 800 picture becomes 400 x
// 400 by width, then 300 x 300 by height.
void reduireTaille(QQuickItem *picture, qreal f)
{
    if (!picture)
        return;
    const qreal maxWidth = f * windowWidth();
    const qreal maxHeight = f * windowHeight();
    qreal w = DisplayList::displayWidth(picture);
    qreal h = DisplayList::displayHeight(picture);
    if (w <= 0 || h <= 0)
        return;
    if (w > maxWidth) {
        h *= maxWidth / w;
        w = maxWidth;
        DisplayList::setDisplayWidth(picture, w);
        DisplayList::setDisplayHeight(picture, h);
    }
    if (h > maxHeight) {
        w *= maxHeight / h;
        h = maxHeight;
        DisplayList::setDisplayWidth(picture, w);
        DisplayList::setDisplayHeight(picture, h);
    }
}

void layoutFrame(QQuickItem *page)
{
    const qreal W = windowWidth();
    const qreal H = windowHeight();
    QQuickItem *gauche = DisplayList::child(page, QStringLiteral("crochet_gauche"));
    QQuickItem *droite = DisplayList::child(page, QStringLiteral("crochet_droite"));
    QQuickItem *close = DisplayList::child(page, QStringLiteral("close_instance"));
    // The brackets are drawn centred on their origin, so x is the bracket's centre line.
    for (QQuickItem *crochet : {gauche, droite}) {
        if (!crochet)
            continue;
        DisplayList::setDisplayWidth(crochet, W / 70);
        DisplayList::setDisplayHeight(crochet, 0.975 * H);
        crochet->setY(0.0125 * H);
    }
    if (gauche)
        gauche->setX(DisplayList::displayWidth(gauche) / 2);
    if (droite)
        droite->setX(W - DisplayList::displayWidth(droite) / 2);
    if (close) {
        // Resized first, because both offsets below are fractions of its new size.
        resizeClip(close, 1.0 / 9);
        close->setX(W - 1.2 * DisplayList::displayWidth(close));
        close->setY(0.2 * DisplayList::displayHeight(close));
    }
}

} // namespace PageLayout
