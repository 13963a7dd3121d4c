/*
 * The radio keeps no state of its own: activate() shows or hides the child on_instance, and
 * isActive() reads that child's visibility back.
 */
#include "radio_button_off.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"

radio_button_off::radio_button_off(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void radio_button_off::componentComplete()
{
    QQuickItem::componentComplete();
    DisplayEvents::setButtonMode(this, true);
    if (!DisplayList::child(this, QStringLiteral("on_instance")))
        qCDebug(lcVantrel) << "radio" << objectName() << "has no on_instance";
    activate(false);
}

void radio_button_off::activate(bool on)
{
    if (QQuickItem *mark = DisplayList::child(this, QStringLiteral("on_instance")))
        mark->setVisible(on);
}

bool radio_button_off::isActive() const
{
    QQuickItem *mark = DisplayList::child(this, QStringLiteral("on_instance"));
    // isVisible() also depends on the ancestors, so the answer reflects activate() only while the
    // page is shown.
    return mark && mark->isVisible();
}
