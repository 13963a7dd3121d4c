#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

class page_news;

// The news page: up to eight press releases, the maker's video channel and a close button, drawn
// for 1024 x 768 and stretched to the window. The controller fills its list and wires its rows.
class GUI_PageEvents : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageEvents(QQuickItem *parent = nullptr);

    // Hides the page at once; the click and the return to the menu are the controller's.
    void Exit(PointerEvent &event);

    page_news *news_instance = nullptr;
    QQuickItem *close_instance = nullptr;

protected:
    void layout() override;
    void setUp() override;
};
