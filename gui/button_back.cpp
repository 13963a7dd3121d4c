/*
 * Supplies the highlight's name; the pointer handling is inherited from HighlightButton.
 */
#include "button_back.h"

button_back::button_back(QQuickItem *parent)
    : HighlightButton(QStringLiteral("over_instance"), parent)
{ }
