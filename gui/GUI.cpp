/*
 * Creates the overlay from its QML artwork and gives typed access to its named children. The
 * accessors go through named, which looks the child up again at each call, so no pointer is cached
 * here. onWindowResize and setNewResolution pass the call on to the pages and expect the artwork
 * to hold each of them under its name.
 */
#include "GUI.h"

#include "GUI_PageConfig.h"
#include "GUI_PageEvents.h"
#include "GUI_PageGeoloc.h"
#include "GUI_PageMarketing.h"
#include "GUI_PageMenu.h"
#include "GUI_PageProduit.h"
#include "GUI_PageServices.h"
#include "GUI_Page_Etage1.h"
#include "debuglog.h"
#include "displaylist.h"
#include "logo.h"
#include "pagelayout.h"

#include <QQmlComponent>
#include <QQmlEngine>

GUI::GUI(QQuickItem *parent)
    : QQuickItem(parent)
{ }

GUI *GUI::create(QQmlEngine *engine, QQuickItem *parent)
{
    const QString modules = QStringLiteral("qrc:/qt/qml");
    // Avoids adding the path again when the same engine is used for another overlay.
    if (!engine->importPathList().contains(modules))
        engine->addImportPath(modules);
    // A qrc URL is loaded synchronously, so create can follow at once without waiting for the
    // component to become ready.
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/GUI.qml")));
    QObject *object = component.create();
    auto *gui = qobject_cast<GUI *>(object);
    // The cast gives null both when nothing was created and when the root is of another type; in
    // the second case the object must still be deleted.
    if (!gui) {
        qCDebug(lcVantrel) << "overlay artwork not created:" << component.errorString();
        delete object;
        return nullptr;
    }
    // This sets the visual parent only, not the QObject parent that would delete the item, so
    // ownership stays with the caller.
    if (parent)
        gui->setParentItem(parent);
    return gui;
}

// qobject_cast needs the full definition of T, hence the page headers included above.
template<typename T> T *GUI::named(const char *name) const
{
    return qobject_cast<T *>(DisplayList::child(this, QLatin1String(name)));
}

GUI_PageMenu *GUI::page_menu_instance() const
{
    return named<GUI_PageMenu>("page_menu_instance");
}

GUI_PageProduit *GUI::page_produit_instance() const
{
    return named<GUI_PageProduit>("page_produit_instance");
}

GUI_PageConfig *GUI::page_config_instance() const
{
    return named<GUI_PageConfig>("page_config_instance");
}

GUI_PageMarketing *GUI::page_marketing_instance() const
{
    return named<GUI_PageMarketing>("page_marketing_instance");
}

GUI_PageServices *GUI::pageservices_instance() const
{
    return named<GUI_PageServices>("pageservices_instance");
}

GUI_Page_Etage1 *GUI::page_service_image() const
{
    return named<GUI_Page_Etage1>("page_service_image");
}

GUI_PageEvents *GUI::page_event_instance() const
{
    return named<GUI_PageEvents>("page_event_instance");
}

GUI_PageGeoloc *GUI::page_geoloc_instance() const
{
    return named<GUI_PageGeoloc>("page_geoloc_instance");
}

logo *GUI::logo_instance() const
{
    return named<logo>("logo_instance");
}

QQuickItem *GUI::helper() const
{
    return named<QQuickItem>("helper");
}

QQuickItem *GUI::noir_instance() const
{
    return named<QQuickItem>("noir_instance");
}

QQuickItem *GUI::video_holder() const
{
    return named<QQuickItem>("video_holder");
}

QQuickItem *GUI::debugText() const
{
    return named<QQuickItem>("debugText");
}

void GUI::onWindowResize()
{
    logo_instance()->onWindowResize();
    page_menu_instance()->onWindowResize();
    page_produit_instance()->onWindowResize();
    page_config_instance()->onWindowResize();
    page_geoloc_instance()->onWindowResize();
    pageservices_instance()->onWindowResize();
    page_service_image()->onWindowResize();
    page_event_instance()->onWindowResize();
    page_marketing_instance()->onWindowResize();
    QQuickItem *hand = helper();
    // Without a window size the hand keeps its present size.
    if (!PageLayout::hasWindowSize())
        return;
    // The hand measures 122 x 112 in a 2048 x 1536 window, each axis scaled on its own: a 1024
    // pixel wide window gives a width of 61.
    DisplayList::setDisplayWidth(hand, 122 * PageLayout::windowWidth() / 2048);
    DisplayList::setDisplayHeight(hand, 112 * PageLayout::windowHeight() / 1536);
}

void GUI::setNewResolution()
{
    page_produit_instance()->setNewResolution();
    page_menu_instance()->setNewResolution();
    page_config_instance()->setNewResolution();
}

// Playing is only a flag here, read back through isPlaying.
void GUI::play()
{
    m_playing = true;
}

void GUI::stop()
{
    m_playing = false;
}
