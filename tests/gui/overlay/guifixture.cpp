/*
 * Builds a window of a given size with the GUI in its overlay, and gives tests access to its parts
 * by path. create has to succeed before the other calls, which use the window or m_gui unchecked.
 */
#include "guifixture.h"

#include "displaylist.h"
#include "stage.h"

#include <QCoreApplication>
#include <QTest>

// Names of direct children of the GUI, since hideAll passes each to at as a path of one step.
const QStringList GuiFixture::Pages = {
    QStringLiteral("page_menu_instance"),    QStringLiteral("page_produit_instance"),
    QStringLiteral("page_config_instance"),  QStringLiteral("page_marketing_instance"),
    QStringLiteral("pageservices_instance"), QStringLiteral("page_service_image"),
    QStringLiteral("page_event_instance"),   QStringLiteral("page_geoloc_instance"),
};

bool GuiFixture::create(int width, int height)
{
    m_window = std::make_unique<TestWindow>(width, height);
    if (!m_window->showAndWait())
        return false;
    m_gui = GUI::create(m_window->engine(), m_window->overlay());
    QCoreApplication::processEvents();
    // A stage of another size counts as failure, because positions would not match.
    return m_gui && m_window->stage()->width() == width && m_window->stage()->height() == height;
}

void GuiFixture::destroy()
{
    // Cleared before the window and its overlay go.
    m_gui = nullptr;
    m_window.reset();
}

void GuiFixture::resize(int width, int height)
{
    m_window->resizeTo(width, height);
    QTRY_COMPARE(m_window->stage()->width(), qreal(width));
    QTRY_COMPARE(m_window->stage()->height(), qreal(height));
}

QQuickItem *GuiFixture::at(const QString &path) const
{
    QQuickItem *item = m_gui;
    for (const QString &name : path.split(QLatin1Char('/'))) {
        // Once a step finds nothing, the remaining steps keep the null, which is then returned.
        item = item ? DisplayList::child(item, name) : nullptr;
    }
    return item;
}

void GuiFixture::hideAll()
{
    for (const QString &page : Pages)
        at(page)->setVisible(false);
    for (const char *name : {"helper", "logo_instance", "noir_instance", "video_holder", "debugText"})
        at(QLatin1String(name))->setVisible(false);
}

QPointF GuiFixture::centreOf(const QQuickItem *item)
{
    const QRectF box = DisplayList::displayBounds(item);
    return item->parentItem()->mapToScene(box.center());
}
