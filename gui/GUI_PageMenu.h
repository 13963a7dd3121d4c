#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

class GUI_HotPoint;

// The product-range menu page: family picture, big picture of the active option with its hot
// points, and the band with the thumbnail carousel and its arrows. Laid out from 1024 x 768.
class GUI_PageMenu : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr unsigned RESO_NATIVE_WIDTH = 1024;
    static constexpr unsigned RESO_NATIVE_HEIGHT = 768;

    explicit GUI_PageMenu(QQuickItem *parent = nullptr);

    // The menu page keeps its reference size.
    void setNewResolution() { }

    // Adds the widget on top of the hot point layer and lays the page out again.
    void addHP(GUI_HotPoint *hp);
    // Takes every widget out of the hot point layer.
    void removeHP();

    qreal this_width = 0;
    qreal this_height = 0;
    qreal minitatures_x = 0;

protected:
    void layout() override;
    void setUp() override;
};
