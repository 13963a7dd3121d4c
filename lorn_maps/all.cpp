/*
 * Switches a filter icon between its lit and unlit look by showing or hiding the icone_on child,
 * which is looked up by name on every call.
 */
#include "all.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"

all::all(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void all::componentComplete()
{
    QQuickItem::componentComplete();
    if (!DisplayList::child(this, QStringLiteral("icone_on")))
        qCDebug(lcVantrel) << "filter icon" << objectName() << "has no icone_on";
    DisplayEvents::setButtonMode(this, true);
    disable();
}

void all::enable()
{
    if (QQuickItem *on = DisplayList::child(this, QStringLiteral("icone_on")))
        on->setVisible(true);
}

void all::disable()
{
    if (QQuickItem *on = DisplayList::child(this, QStringLiteral("icone_on")))
        on->setVisible(false);
}

bool all::isLit() const
{
    const QQuickItem *on = DisplayList::child(this, QStringLiteral("icone_on"));
    // isVisible() is the effective visibility, so a lit icon inside a hidden page reads as unlit.
    return on && on->isVisible();
}
