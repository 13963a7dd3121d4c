#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

// The news page: the maker's latest press releases; stretched to the window.
class GUI_PageEvents : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageEvents(QQuickItem *parent = nullptr);

protected:
    void layout() override;
    void setUp() override;
};
