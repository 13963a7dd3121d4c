/*
 * componentComplete() finds and colours the text field, which setTexte() then fills and resizes;
 * before completion, or without the field, setTexte() does nothing.
 */
#include "titre_services.h"

#include "debuglog.h"
#include "displaylist.h"
#include "textfield.h"

titre_services::titre_services(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void titre_services::componentComplete()
{
    QQuickItem::componentComplete();
    QQuickItem *field = DisplayList::child(this, QStringLiteral("texte"));
    texte = field ? TextField::of(field) : nullptr;
    if (!texte) {
        qCDebug(lcVantrel) << "title tag" << objectName() << "has no text field texte";
        return;
    }
    texte->setBackgroundColor(QColor(0xD0D0D0));
    texte->setBackground(true);
}

void titre_services::setTexte(const QString &s)
{
    if (!texte)
        return;
    texte->setText(s);
    // A 7-character title gives (7 + 1) * 20 = 160 units; an empty one still gets 20.
    DisplayList::setDisplayWidth(texte->item(), (s.size() + 1) * 20);
}
