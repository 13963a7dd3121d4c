/*
 * Turns the name of a tapped scene object into an action: a floor hint, the map, the news, or an
 * image, text, menu, product or mission page. routeTap tries its rules in a fixed order and stops
 * at the first match. Opening a page goes with pausing the 3D scene and clearing objetClique; the
 * floor hints do neither. The image and text pages receive pointers into the service arrays, not
 * copies.
 */
#include "Main.h"

#include "GUI.h"
#include "GUI_PageServices.h"
#include "GUI_Page_Etage1.h"
#include "Pale.h"
#include "debuglog.h"
#include "textfield.h"

namespace {

// Compared as a prefix, so a name that continues after the final 1 opens the map too.
const QString MapBladePrefix = QStringLiteral("etage_2_pale_services_1");
const QString NewsBladePrefix = QStringLiteral("etage_1_pale_company");
const QString MissionBladePrefix = QStringLiteral("etage_4_pale");
// Longer than MissionBladePrefix by one underscore: the bare name "etage_4_pale" passes the prefix
// rule but yields no mission.
const QString MissionSeparator = QStringLiteral("etage_4_pale_");
// Its two columns hold figures, which read better left-aligned than justified.
const QString KeyFiguresBlade = QStringLiteral("etage_1_pale_key_figures");

} // namespace

// A null name matches nothing, whatever the needle.
bool Main::startsWith(const QString &haystack, const QString &needle)
{
    return !haystack.isNull() && haystack.startsWith(needle, Qt::CaseSensitive);
}

// The piece after the first "etage_4_pale_", up to the next one, in lower case; null when the name holds none.
QString Main::missionName(const QString &name)
{
    const QStringList pieces = name.split(MissionSeparator);
    // A split gives at least one piece, so a single piece means that the separator is absent.
    if (pieces.size() < 2)
        return {};
    return pieces.at(1).toLower();
}

// The first rule that matches the tapped name acts; the order decides between names that several rules match.
void Main::routeTap(const QString &name)
{
    qCDebug(lcVantrel).noquote() << "tap : " + name;
    if (name == QLatin1String("menu_1")) {
        TriggerHelper(1);
        return;
    }
    if (name == QLatin1String("menu_2")) {
        TriggerHelper(2);
        return;
    }
    if (name == QLatin1String("polymsh_detached1")) {
        TriggerHelper(3);
        return;
    }
    if (name == QLatin1String("patch_titres_menu")) {
        TriggerHelper(0);
        return;
    }
    // Full names are tried before the prefixes below, so a blade listed here gets its image page
    // even if its name starts like a map or news blade.
    for (const PaleServiceImage &set : std::as_const(Pale_Services_Image_Array)) {
        if (set.pale == name) {
            openImagePage(set, name);
            return;
        }
    }
    if (startsWith(name, MapBladePrefix)) {
        afficheGeoloc();
        return;
    }
    if (startsWith(name, NewsBladePrefix)) {
        AffichePageEvent();
        pause3D();
        objetClique.clear();
        return;
    }
    // The blades' models are stored with their folder, so the tapped name needs it before the
    // comparison.
    const QString modele = QStringLiteral("ressources/") + name;
    for (const std::shared_ptr<Pale> &pale : std::as_const(Pale_Array)) {
        if (pale->getModele() == modele) {
            affichePale(*pale);
            pause3D();
            objetClique.clear();
            return;
        }
    }
    for (const PaleService &set : std::as_const(Pale_Services_Array)) {
        if (set.pale == name) {
            openTextPage(set);
            return;
        }
    }
    // The broadest rule for this floor comes last, after the blades listed by name have had their
    // turn.
    if (startsWith(name, MissionBladePrefix)) {
        const QString mission = missionName(name);
        if (mission.isNull())
            return;
        init_PageConfig(mission);
        pause3D();
        objetClique.clear();
    }
}

void Main::openImagePage(const PaleServiceImage &set, const QString &name)
{
    GUI_Page_Etage1 *page = gui->page_service_image();
    TextFormat format = page->texte1->format();
    format.align = name == KeyFiguresBlade ? Qt::AlignLeft : Qt::AlignJustify;
    // The page borrows these lists: set must be an element that outlives the page's use of it,
    // never a temporary, and the array must not be rebuilt meanwhile.
    page->sousTitres = &set.sousTitres;
    page->textes1 = &set.textes1;
    page->textes2 = &set.textes2;
    page->images = &set.images;
    page->setTitre(set.titre, format);
    u.FadeIn(page, 1);
    pause3D();
    onWindowResize();
    objetClique.clear();
}

void Main::openTextPage(const PaleService &set)
{
    GUI_PageServices *page = gui->pageservices_instance();
    page->sousTitres = &set.sousTitres;
    page->textes = &set.textes;
    page->catchphrases = &set.catchphrases;
    page->setTitre(set.titre);
    u.FadeIn(page, 1);
    pause3D();
    objetClique.clear();
}
