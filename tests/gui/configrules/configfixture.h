#pragma once

#include "pagefixture.h"

class GUI_PageConfig;
class QQuickItem;

// The configurator made from its real artwork in a window, its click recorded by a fake backend.
class ConfigFixture : public PageFixture
{
public:
    bool create(int width = 1024, int height = 768);

    GUI_PageConfig *page() const;

    // A named child of one of the page's windows ("bandeau", "fenetre_pax"...), or of the page.
    QQuickItem *item(const char *window, const char *name = nullptr) const;
    QString text(const char *window, const char *name) const;
    void setText(const char *window, const char *name, const QString &text);
    // A visitor's click in the middle of the item; false when something else lies on top of it.
    bool click(const QQuickItem *item);
    // The same click, whatever lies on top of the item.
    void clickThrough(const QQuickItem *item) { PageFixture::click(item); }
};
