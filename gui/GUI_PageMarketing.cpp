#include "GUI_PageMarketing.h"

#include "bitmap.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "imageloader.h"
#include "pagelayout.h"
#include "textfield.h"

namespace {

// Passes a null item through as a null field, so a lookup and this call can be chained with one
// check at the end.
TextField *fieldOf(QQuickItem *item)
{
    return item ? TextField::of(item) : nullptr;
}

} // namespace

// Both loaders are children of the page and are destroyed with it. The page is also the context of
// the connections, so no lambda runs after it is gone.
GUI_PageMarketing::GUI_PageMarketing(QQuickItem *parent)
    : PageScreen(parent)
    , loaderImage(new ImageLoader(this))
    , loader(new ImageLoader(this))
{
    // Each holder follows its own loader only, so the two pictures may arrive in either order.
    connect(loaderImage, &ImageLoader::loaded, this,
            [this](const QImage &picture) { showPicture(moteur_holder, m_moteur, picture); });
    connect(loader, &ImageLoader::loaded, this,
            [this](const QImage &picture) { showPicture(logo_holder, m_logo, picture); });
    // A failure is only logged; showPicture is not called, so the holder is left alone.
    connect(loaderImage, &ImageLoader::failed, this, [this](const QString &error) {
        qCDebug(lcVantrel) << objectName() << "engine picture not loaded:" << error;
    });
    connect(loader, &ImageLoader::failed, this,
            [this](const QString &error) { qCDebug(lcVantrel) << objectName() << "engine logo not loaded:" << error; });
}

void GUI_PageMarketing::setUp()
{
    num_mission
        = {QStringLiteral("army"), QStringLiteral("ems"),     QStringLiteral("offshore"), QStringLiteral("police"),
           QStringLiteral("sar"),  QStringLiteral("tourism"), QStringLiteral("utility"),  QStringLiteral("vip")};
    infos_mission = {
        QStringLiteral(
            "Military operators need engines that stay available in the field, mission after mission, in the harshest "
            "environments: sand, salt, dust, heat, cold and thin air at altitude.\n"
            " \n"
            "Vantrel engines keep their power in hot and high conditions, and their advanced engine management takes "
            "load off the crew, so that every aircraft is ready and fully capable when the order comes."),
        QStringLiteral("Emergency medical services fly around the clock, in every season, when lives are at stake and "
                       "every minute between the call and the hospital counts.\n"
                       " \n"
                       "Our engines answer with high availability and low operating costs, with one-engine-inoperative "
                       "capability for a safe return, and with a support team that is there day and night, so that the "
                       "next call never waits for a spare part."),
        QStringLiteral("Offshore operators count on time and safety: crews must reach platforms farther out to sea, "
                       "with more passengers on board, in all weathers and all seasons.\n"
                       " \n"
                       "Vantrel brings decades of experience in the oil and gas industry: one-engine-inoperative "
                       "capability, engine management that eases the pilot's work, and lower fuel consumption for a "
                       "longer range on every flight."),
        QStringLiteral("Police and law enforcement units protect the public, by day and by night, over cities and open "
                       "country, often at a moment's notice and for long hours.\n"
                       " \n"
                       "Vantrel offers power solutions for every patrol helicopter, dedicated support teams, and "
                       "engines built for durability and for responsiveness in any environment, so that crews can rely "
                       "on them whenever they take off."),
        QStringLiteral("Search and rescue crews take off when others stay on the ground: in storms, at night, in fog "
                       "and in high winds, to find people in danger and bring them home.\n"
                       "Vantrel engines give them power and versatility, durability over long missions, engine "
                       "management that lightens the pilot's load, and performance that holds in the harshest "
                       "conditions, far from any base and any help."),
        QStringLiteral(
            "Tourism operators must keep their passengers safe at a low cost per seat, and fly them to remote areas, "
            "from glaciers and canyons to islands far from any runway.\n"
            " \n"
            "Our engines deliver their performance in hot and high conditions, a durability that keeps aircraft flying "
            "through the busy season, and engine management that makes every flight smooth and simple."),
        QStringLiteral("Utility operators go where nobody else goes: power lines, forests on fire, mountain sites and "
                       "building work high above the ground, in any weather.\n"
                       " \n"
                       "Our engines give pilots precise flight control for hoisting and sling work, the versatility to "
                       "change missions from one day to the next, and performance that holds in hot and high "
                       "conditions, wherever the job is."),
        QStringLiteral(
            "VIP and corporate passengers expect safety, a smooth and quiet ride, and operators who can count on "
            "support and dependability at a low cost of ownership, on every journey.\n"
            " \n"
            "Vantrel answers with advanced engine control that reduces fuel consumption and eases maintenance, for a "
            "return on investment that lasts the whole life of the aircraft, flight after flight."),
    };

    Titre_Mission = fieldOf(part(QStringLiteral("Titre_Mission")));
    infos = fieldOf(part(QStringLiteral("infos")));
    moteur_holder = part(QStringLiteral("moteur_holder"));
    logo_holder = part(QStringLiteral("logo_holder"));
    close_instance = part(QStringLiteral("close_instance"));
    take_off_instance = part(QStringLiteral("take_off_instance"));

    if (close_instance) {
        DisplayEvents::setButtonMode(close_instance, true);
        DisplayEvents::addListener(close_instance, PointerEvent::Release, this, &GUI_PageMarketing::Exit);
    }
    for (const char *name : {"bg", "ecran"}) {
        if (QQuickItem *backdrop = part(QLatin1String(name)))
            backdrop->setOpacity(BACKDROP_OPACITY);
    }

    glow = whiteGlow();
    if (moteur_holder)
        glow->apply(moteur_holder);
}

void GUI_PageMarketing::setMission(const QString &m)
{
    // The title is written before the key is looked up, so an unknown mission still gets one:
    // "sar" gives "YOUR MISSION : SAR".
    if (Titre_Mission)
        Titre_Mission->setText(QLatin1String(TITLE_PREFIX) + m.toUpper());
    // The comparison is case-sensitive, so "SAR" would not be found. An index of -1 then clears
    // the text, so the previous mission's text does not stay under the new title.
    const qsizetype index = num_mission.indexOf(m);
    if (index < 0)
        qCDebug(lcVantrel) << objectName() << "has no text for the mission" << m;
    if (infos)
        infos->setText(index < 0 ? QString() : infos_mission.value(index));
}

void GUI_PageMarketing::setMoteur(const QString &family, const QString &image, const QString &logo)
{
    // Both files come from the same family folder. With family "a" and image "b.png" the path is
    // "ressources/moteurs/a/b.png".
    const QString folder = QLatin1String(ENGINE_FOLDER) + family + QLatin1Char('/');
    // The two loads are independent: one may fail or finish late without holding up the other.
    loaderImage->load(folder + image);
    loader->load(folder + logo);
}

// Also gives nullptr once the bitmap has been destroyed, as the QPointer then clears itself.
Bitmap *GUI_PageMarketing::moteurPicture() const
{
    return m_moteur;
}

Bitmap *GUI_PageMarketing::logoPicture() const
{
    return m_logo;
}

// Serves both holders. `shown` is a reference to m_moteur or m_logo, so the assignment at the end
// updates the member that the matching getter returns.
void GUI_PageMarketing::showPicture(QQuickItem *holder, QPointer<Bitmap> &shown, const QImage &picture)
{
    // Without a holder the picture is dropped before a bitmap is created, so nothing is left
    // without an owner.
    if (!holder)
        return;
    auto *bitmap = new Bitmap;
    bitmap->setSmooth(true);
    bitmap->setImage(picture);
    // Makes the holder the owner, so the bitmap is deleted with it; addChild then puts it on
    // display.
    bitmap->setParent(holder);
    DisplayList::addChild(holder, bitmap);
    // The glow draws through a layer of the holder's own size.
    holder->setSize(QSizeF(bitmap->width(), bitmap->height()));
    // The old bitmap goes after the new one is in place, so the holder is not left empty between
    // them. The QPointer makes this test reliable even if the old bitmap was already destroyed.
    // deleteLater postpones the deletion to the event loop instead of destroying the item in the
    // middle of this call.
    if (shown) {
        DisplayList::removeChild(holder, shown);
        shown->deleteLater();
    }
    shown = bitmap;
}

// Hiding keeps the texts, the pictures and the listener, so the page can be shown again without
// another setUp.
void GUI_PageMarketing::Exit(PointerEvent &)
{
    setVisible(false);
}

// Width and height follow the window separately, so the page's proportions change with the
// window's.
void GUI_PageMarketing::layout()
{
    DisplayList::setDisplayWidth(this, PageLayout::windowWidth());
    DisplayList::setDisplayHeight(this, PageLayout::windowHeight());
}
