#pragma once

#include "GUI.h"
#include "nearcompare.h"
#include "testwindow.h"

#include <QPointF>
#include <QStringList>
#include <QTest>
#include <memory>

// The real overlay in a window of the given size, with every screen hidden, as start-up leaves it
// once the intro has gone.
class GuiFixture
{
public:
    bool create(int width, int height);
    void destroy();

    TestWindow *window() const { return m_window.get(); }
    GUI *gui() const { return m_gui; }
    void resize(int width, int height);

    // A child reached by a path of names, "page_geoloc_instance/bandeau_geoloc/icone_all".
    QQuickItem *at(const QString &path) const;
    // Hides every page, the hint hand and the start screen.
    void hideAll();
    // The centre of an item's box, in window coordinates.
    static QPointF centreOf(const QQuickItem *item);

    static const QStringList Pages;

private:
    std::unique_ptr<TestWindow> m_window;
    GUI *m_gui = nullptr;
};
