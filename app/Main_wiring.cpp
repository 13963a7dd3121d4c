#include "Main.h"

#include "GUI.h"
#include "GUI_PageConfig.h"
#include "bulle_moteur.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "holder_fixe.h"
#include "holder_simple.h"

namespace {

// A button of the overlay, by the names leading to it from the overlay root, and what Main does on it.
struct Wire
{
    QStringList path;
    PointerEvent::Kind event;
    void (Main::*handler)();
};

} // namespace

void Main::wireButtons()
{
    const QString close = QStringLiteral("close_instance");
    // In the order the rows are attached; the page's own handler on the same button was added first.
    const Wire wiring[] = {
        {{QStringLiteral("page_geoloc_instance"), QStringLiteral("bandeau_geoloc"), close},
         PointerEvent::Press,
         &Main::onBackToMenu},
        {{QStringLiteral("page_config_instance"), close}, PointerEvent::Release, &Main::onBackToMenu},
        {{QStringLiteral("page_menu_instance"), QStringLiteral("fleche_droite")},
         PointerEvent::Release,
         &Main::onClicFlecheDroite},
        {{QStringLiteral("page_menu_instance"), QStringLiteral("fleche_gauche")},
         PointerEvent::Release,
         &Main::onClicFlecheGauche},
        {{QStringLiteral("page_menu_instance"), QStringLiteral("miniatures_instance")},
         PointerEvent::Release,
         &Main::onClicMiniatures},
        {{QStringLiteral("page_menu_instance"), QStringLiteral("fleche_droite")},
         PointerEvent::Press,
         &Main::onPressFleche},
        {{QStringLiteral("page_menu_instance"), QStringLiteral("fleche_gauche")},
         PointerEvent::Press,
         &Main::onPressFleche},
        {{QStringLiteral("page_menu_instance"), close}, PointerEvent::Release, &Main::onBackToMenu},
        {{QStringLiteral("page_produit_instance"), close}, PointerEvent::Release, &Main::onBackToMenu},
        {{QStringLiteral("page_event_instance"), close}, PointerEvent::Release, &Main::onBackToMenu},
        {{QStringLiteral("pageservices_instance"), close}, PointerEvent::Release, &Main::onBackToMenu},
        {{QStringLiteral("page_service_image"), close}, PointerEvent::Release, &Main::onBackToMenu},
    };
    for (const Wire &wire : wiring) {
        QQuickItem *button = gui;
        for (const QString &name : wire.path)
            button = button ? DisplayList::child(button, name) : nullptr;
        if (!button) {
            qCDebug(lcVantrel).noquote() << "no button" << wire.path.join(QLatin1Char('.')) << "in the overlay";
            continue;
        }
        DisplayEvents::addListener(button, wire.event, this, wire.handler);
    }
}

void Main::preloadConfigurator()
{
    GUI_PageConfig *config = gui ? gui->page_config_instance() : nullptr;
    if (!config)
        return;
    const QString prefix = QStringLiteral("ressources/missions/%1/%1_").arg(mission_en_cours);
    const std::pair<const char *, const char *> fixed[] = {{"holder_heavy", "heavy_Main.1.png"},
                                                           {"holder_medheavy", "mediumheavy_Main.1.png"},
                                                           {"holder_medlight", "mediumlight_Main.1.png"},
                                                           {"holder_light", "light_Main.1.png"},
                                                           {"holder_background", "background.jpg"}};
    for (const auto &[holder, file] : fixed) {
        if (holder_fixe *item = config->holder(QLatin1String(holder)))
            item->loadImage(prefix + QLatin1String(file));
    }
    if (holder_simple *pax = config->pax_holder())
        pax->loadImage(prefix + QStringLiteral("pax.png"));
    if (bulle_moteur *bulle = config->bulle())
        bulle->LoadImage(QStringLiteral("ressources/moteurs/belmo/miniature_bulle_belmo.png"));
}
