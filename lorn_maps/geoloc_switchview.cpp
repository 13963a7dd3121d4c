/*
 * Drives the on_instance child of a button from pointer events: over lights it, out darkens it,
 * and a release lights it and starts a timer that ends in CompleteClic(). The child's visibility
 * is the only state, so the last call to light() decides the look.
 */
#include "geoloc_switchview.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "tween.h"

geoloc_switchview::geoloc_switchview(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void geoloc_switchview::componentComplete()
{
    QQuickItem::componentComplete();
    // Only logged: light() and isLit() cope with a missing child.
    if (!DisplayList::child(this, QStringLiteral("on_instance")))
        qCDebug(lcVantrel) << "view switch has no on_instance";
    DisplayEvents::setButtonMode(this, true);
    light(false);
    DisplayEvents::addListener(this, PointerEvent::Over, this, &geoloc_switchview::onOver);
    DisplayEvents::addListener(this, PointerEvent::Out, this, &geoloc_switchview::onOut);
    DisplayEvents::addListener(this, PointerEvent::Release, this, &geoloc_switchview::onClic);
}

void geoloc_switchview::onOver()
{
    light(true);
}

void geoloc_switchview::onOut()
{
    light(false);
}

void geoloc_switchview::onClic()
{
    // Lit here too, so that a release shows even when no over event came first.
    light(true);
    Tween::timer(this, 0.2, [this] { CompleteClic(); });
}

void geoloc_switchview::CompleteClic()
{
    light(false);
}

bool geoloc_switchview::isLit() const
{
    const QQuickItem *on = DisplayList::child(this, QStringLiteral("on_instance"));
    return on && on->isVisible();
}

void geoloc_switchview::light(bool on)
{
    if (QQuickItem *item = DisplayList::child(this, QStringLiteral("on_instance")))
        item->setVisible(on);
}
