/*
 * Carries the steps common to page screens, with setUp(), layout() and onClose() as the points a
 * subclass can override. Set-up runs from componentComplete(), so that part() can find the
 * children by then.
 */
#include "pagescreen.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "pagelayout.h"
#include "sound.h"

PageScreen::PageScreen(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void PageScreen::componentComplete()
{
    QQuickItem::componentComplete();
    setUp();
}

void PageScreen::onWindowResize()
{
    // Without a window size the layout is skipped but laidOut() is still emitted, so the signal
    // alone does not prove that sizes changed.
    if (PageLayout::hasWindowSize())
        layout();
    emit laidOut();
}

void PageScreen::onClose()
{
    setVisible(false);
}

QQuickItem *PageScreen::part(const QString &name) const
{
    QQuickItem *item = DisplayList::child(this, name);
    if (!item)
        qCDebug(lcVantrel) << objectName() << "has no child" << name;
    return item;
}

void PageScreen::loadClic()
{
    sonClic = new Sound(this);
    sonClic->load(QStringLiteral("ressources/sons/clic.mp3"));
}

void PageScreen::closeOn(QQuickItem *button, PointerEvent::Kind kind)
{
    // A null button is ignored, so the result of part() can be passed straight in.
    if (!button)
        return;
    DisplayEvents::setButtonMode(button, true);
    DisplayEvents::addListener(button, kind, this, &PageScreen::onClose);
}

GlowFilter *PageScreen::whiteGlow()
{
    auto *glow = new GlowFilter(this);
    glow->setColor(QColor(0xFF, 0xFF, 0xFF));
    glow->setOpacity(0.75);
    glow->setBlurX(15);
    glow->setBlurY(15);
    glow->setQuality(GlowFilter::Medium);
    return glow;
}
