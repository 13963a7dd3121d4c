#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

// A titled text page of the company and its services; its drawn size scaled by W / 1024 and H / 768.
class GUI_PageServices : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageServices(QQuickItem *parent = nullptr);

    static constexpr unsigned RESO_NATIVE_WIDTH = 1024;
    static constexpr unsigned RESO_NATIVE_HEIGHT = 768;
    qreal this_width = 0;
    qreal this_height = 0;

protected:
    void layout() override;
    void setUp() override;
};
