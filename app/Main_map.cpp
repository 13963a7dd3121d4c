/*
 * Runs the map page: wires the filter icons, the zoom buttons and the view switch, builds a
 * StationMap when the page opens, and passes clicks on to it. Page, banner and icons are looked up
 * by name at each use, and a missing one is logged or skipped. The map pointer is the shared
 * state: until afficheGeoloc has made a map, clicks reach none.
 */
#include "Main.h"

#include "GUI.h"
#include "GUI_PageGeoloc.h"
#include "Settings.h"
#include "StationMap.h"
#include "all.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"

namespace {

// These names find the icons and are also what the map receives as the chosen filter, so an entry
// changed here changes both.
const char *const Icones[] = {"icone_all", "icone_sales", "icone_field_rep", "icone_maintenance"};

} // namespace

// The map page's rows of the start-up wiring, which come first; its close button is wired with the
// other close buttons.
void Main::wireMapControls()
{
    QQuickItem *page = overlayChild(QStringLiteral("page_geoloc_instance"));
    QQuickItem *banner = page ? DisplayList::child(page, QStringLiteral("bandeau_geoloc")) : nullptr;
    for (const char *name : Icones) {
        if (QQuickItem *icone = banner ? DisplayList::child(banner, QLatin1String(name)) : nullptr)
            DisplayEvents::addListener(icone, PointerEvent::Release, this, &Main::onClicIconeGeoloc);
        else
            qCDebug(lcVantrel) << "no filter icon" << name << "on the map page";
    }
    const std::pair<const char *, void (Main::*)()> buttons[] = {{"zoom_moins_instance", &Main::onClicGeolocMoins},
                                                                 {"zoom_plus_instance", &Main::onClicGeolocPlus},
                                                                 {"switch_view_instance", &Main::onClicGeolocView}};
    for (const auto &[name, handler] : buttons) {
        if (QQuickItem *button = page ? DisplayList::child(page, QLatin1String(name)) : nullptr)
            DisplayEvents::addListener(button, PointerEvent::Release, this, handler);
        else
            qCDebug(lcVantrel) << "no" << name << "on the map page";
    }
}

void Main::afficheGeoloc()
{
    GUI_PageGeoloc *page = gui ? gui->page_geoloc_instance() : nullptr;
    // Without a holder the method ends before the fade and the pause, so the 3D scene keeps
    // running.
    QQuickItem *holder = page ? DisplayList::child(page, QStringLiteral("map_holder")) : nullptr;
    if (!holder) {
        qCDebug(lcVantrel) << "map page has no map_holder";
        return;
    }
    // The previous map is discarded whole: its view, its loads and its position subscription.
    if (map && map->parentItem() == holder)
        DisplayList::removeChild(holder, map);
    // On the first opening the pointer is null and the delete does nothing.
    delete map;
    const Settings &settings = Settings::current();
    map = new StationMap(int(m_stage ? m_stage->width() : 0), int(m_stage ? m_stage->height() : 0), settings.tileHost,
                         {settings.mapCentreLatitude, settings.mapCentreLongitude}, m_engine);
    // The holder becomes the owner as well as the visual parent, so the map is destroyed with it
    // at the latest.
    map->setParent(holder);
    DisplayList::addChild(holder, map);
    u.FadeIn(page, 1);
    pause3D();
    objetClique.clear();
}

void Main::onClicIconeGeoloc(PointerEvent &e)
{
    PlayClic();
    const QString released = e.currentItem() ? e.currentItem()->objectName() : QString();
    QQuickItem *page = overlayChild(QStringLiteral("page_geoloc_instance"));
    QQuickItem *banner = page ? DisplayList::child(page, QStringLiteral("bandeau_geoloc")) : nullptr;
    for (const char *name : Icones) {
        auto *icone = qobject_cast<all *>(banner ? DisplayList::child(banner, QLatin1String(name)) : nullptr);
        if (!icone)
            continue;
        // Releasing icone_all enables all four icons; releasing icone_sales enables that one and
        // disables the other three, icone_all included.
        if (released == QLatin1String("icone_all") || released == QLatin1String(name))
            icone->enable();
        else
            icone->disable();
    }
    // The icons have changed state by now, even when there is no map to filter.
    if (!map)
        return;
    map->onClicIcone(released);
    map->onWindowResize();
}

void Main::onClicGeolocMoins()
{
    if (map)
        map->zoomMoins();
    PlayClic();
}

void Main::onClicGeolocPlus()
{
    if (map)
        map->zoomPlus();
    PlayClic();
}

void Main::onClicGeolocView()
{
    if (map)
        map->switchView();
    PlayClic();
}
