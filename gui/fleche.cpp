/*
 * Supplies the highlight's name and darkens it on release, until the next Over.
 */
#include "fleche.h"

fleche::fleche(QQuickItem *parent)
    : HighlightButton(QStringLiteral("fleche_on"), parent)
{ }

void fleche::onRelease()
{
    light(false);
}
