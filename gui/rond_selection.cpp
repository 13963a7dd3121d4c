/*
 * setActif() stores the state, then shows the dot that matches it and hides the other; completion
 * starts with the grey one.
 */
#include "rond_selection.h"

#include "displaylist.h"

rond_selection::rond_selection(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void rond_selection::componentComplete()
{
    QQuickItem::componentComplete();
    setActif(false);
}

void rond_selection::setActif(bool b)
{
    m_actif = b;
    // A missing dot is skipped, but the stored state still changes.
    if (QQuickItem *blanc = DisplayList::child(this, QStringLiteral("rond_blanc_instance")))
        blanc->setVisible(b);
    if (QQuickItem *gris = DisplayList::child(this, QStringLiteral("rond_gris_instance")))
        gris->setVisible(!b);
}
