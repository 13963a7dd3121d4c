#pragma once

#include "highlightbutton.h"

#include <QtQml/qqmlregistration.h>

// A back button: `over_instance` lit while the pointer is over it.
class button_back : public HighlightButton
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBack)

public:
    explicit button_back(QQuickItem *parent = nullptr);
};
