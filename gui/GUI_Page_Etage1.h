#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

// A services page with a picture beside two text columns; stretched to the window.
class GUI_Page_Etage1 : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_Page_Etage1(QQuickItem *parent = nullptr);

protected:
    void layout() override;
    void setUp() override;
};
