/*
 * Attaches Main's handlers to the overlay's buttons from one table. A row holds the names leading
 * to a button, the pointer event to wait for and the member function to run. The loop walks each
 * path down from gui and adds the listener, or logs the row and goes on when the path breaks. The
 * map controls are wired by their own method before the table.
 */
#include "Main.h"

#include "GUI.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"

namespace {

// A button of the overlay, by the names leading to it from the overlay root, and what Main does on it.
struct Wire
{
    // {"page_config_instance", "bandeau", "validate"} is walked from gui one name at a time, each
    // looked up in the item found before it.
    QStringList path;
    // The close button of page_geoloc_instance acts on Press; the other close rows wait for
    // Release.
    PointerEvent::Kind event;
    void (Main::*handler)();
};

} // namespace

void Main::wireButtons()
{
    wireMapControls();
    const QString close = QStringLiteral("close_instance");
    // In the order the rows are attached; the page's own handler on the same button was added first.
    const Wire wiring[] = {
        {{QStringLiteral("page_geoloc_instance"), QStringLiteral("bandeau_geoloc"), close},
         PointerEvent::Press,
         &Main::onBackToMenu},
        {{QStringLiteral("page_config_instance"), QStringLiteral("bandeau"), QStringLiteral("validate")},
         PointerEvent::Release,
         &Main::onValidateConfig},
        {{QStringLiteral("page_config_instance"), QStringLiteral("bulle_moteur")},
         PointerEvent::Release,
         &Main::onClicBulle},
        {{QStringLiteral("page_config_instance"), close}, PointerEvent::Release, &Main::onBackToMenu},
        {{QStringLiteral("page_marketing_instance"), close}, PointerEvent::Release, &Main::onBackMarketing},
        {{QStringLiteral("page_marketing_instance"), QStringLiteral("take_off_instance")},
         PointerEvent::Release,
         &Main::onTakeOffMarketing},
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
    // Each arrow has two rows, so a full tap runs two handlers: onPressFleche on the press, then
    // the handler of its direction on the release.
    for (const Wire &wire : wiring) {
        QQuickItem *button = gui;
        // Once a name is not found, button stays null for the rest of the path, and a null gui
        // fails every row the same way.
        for (const QString &name : wire.path)
            button = button ? DisplayList::child(button, name) : nullptr;
        if (!button) {
            qCDebug(lcVantrel).noquote() << "no button" << wire.path.join(QLatin1Char('.')) << "in the overlay";
            continue;
        }
        DisplayEvents::addListener(button, wire.event, this, wire.handler);
    }
}
