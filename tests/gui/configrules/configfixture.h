#pragma once

#include "fakesoundbackend.h"
#include "testwindow.h"

#include <QTemporaryDir>

#include <memory>

class GUI_PageConfig;
class QQuickItem;

// The configurator made from its real artwork in a window, its click recorded by a fake backend.
class ConfigFixture
{
public:
    bool create(int width = 1024, int height = 768);
    void destroy();

    GUI_PageConfig *page() const { return m_page; }
    TestWindow *window() const { return m_window.get(); }

    // A named child of one of the page's windows ("bandeau", "fenetre_pax"...), or of the page.
    QQuickItem *item(const char *window, const char *name = nullptr) const;
    QString text(const char *window, const char *name) const;
    void setText(const char *window, const char *name, const QString &text);
    int clicks() const;
    // A visitor's click in the middle of the item; false when something else lies on top of it.
    bool click(const QQuickItem *item);
    // The same click, whatever lies on top of the item.
    void clickThrough(const QQuickItem *item);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeSoundBackend> m_sounds;
    std::unique_ptr<TestWindow> m_window;
    GUI_PageConfig *m_page = nullptr;
};
