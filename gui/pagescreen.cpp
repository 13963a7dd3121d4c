/*
 * Once the artwork has created the page and its children, componentComplete() runs the subclass's
 * setUp(), where part() and closeOn() can find and wire them. Later size changes reach the
 * subclass through layout().
 */
#include "pagescreen.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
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
    if (PageLayout::hasWindowSize())
        layout();
    // Emitted even when layout() was skipped for want of a window size, so a receiver cannot infer
    // from it that a size exists.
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
    if (!button)
        return;
    DisplayEvents::setButtonMode(button, true);
    DisplayEvents::addListener(button, kind, this, &PageScreen::onClose);
}
