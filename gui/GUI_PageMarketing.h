#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

// The marketing page of a mission and its engine, over the configurator; stretched to the window.
class GUI_PageMarketing : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageMarketing(QQuickItem *parent = nullptr);

protected:
    void layout() override;
    void setUp() override;
};
