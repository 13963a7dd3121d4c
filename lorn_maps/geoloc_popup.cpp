/*
 * Fills and hides a popup whose artwork supplies the text field and the close button as named
 * children. The close listener is attached once the item is complete, while the field is looked up
 * again on each read and write. Without the field, setText() does nothing and text() is empty.
 */
#include "geoloc_popup.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "textfield.h"

geoloc_popup::geoloc_popup(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void geoloc_popup::componentComplete()
{
    QQuickItem::componentComplete();
    QQuickItem *close = DisplayList::child(this, QStringLiteral("close_instance"));
    if (!close || !DisplayList::child(this, QStringLiteral("textField1"))) {
        qCDebug(lcVantrel) << "popup artwork lacks textField1 or close_instance";
    }
    if (close) {
        DisplayEvents::setButtonMode(close, true);
        // The popup is also the listener's context, so the handler is removed when the popup is
        // destroyed.
        DisplayEvents::addListener(close, PointerEvent::Release, this, &geoloc_popup::onButtonClose);
    }
}

void geoloc_popup::setText(const QString &s)
{
    TextField *field = TextField::of(DisplayList::child(this, QStringLiteral("textField1")));
    if (!field)
        return;
    field->setText(s);
    TextFormat leading;
    leading.leading = -5;
    field->setFormat(leading);
}

QString geoloc_popup::text() const
{
    TextField *field = TextField::of(DisplayList::child(this, QStringLiteral("textField1")));
    return field ? field->text() : QString();
}

void geoloc_popup::onButtonClose()
{
    setVisible(false);
}
