#include "GUI_PageConfig.h"

#include "bulle_moteur.h"
#include "displaylist.h"
#include "displaytransform.h"
#include "holder_fixe.h"
#include "holder_simple.h"
#include "pagelayout.h"
#include "textfield.h"
#include "tween.h"

using namespace DisplayList;

namespace {

// layout looks for this exact text in the title to find the mission, so whatever writes the title
// must keep the same wording and spacing.
const QString MissionPrefix = QStringLiteral("YOUR MISSION : ");

// Accepts a null item, so callers can pass the result of a child lookup directly.
void setBox(QQuickItem *item, qreal x, qreal y, qreal w, qreal h)
{
    if (!item)
        return;
    setDisplayWidth(item, w);
    setDisplayHeight(item, h);
    item->setPosition(QPointF(x, y));
}

} // namespace

GUI_PageConfig::GUI_PageConfig(QQuickItem *parent)
    : PageScreen(parent)
{ }

// Takes the homes from the artwork's positions, so it has to run before a layout moves the
// holders. The medium-light one is shifted: an item at (100, 40) gets the home (150, 65). A
// missing part leaves its stored home as it was.
void GUI_PageConfig::setUp()
{
    auto home = [this](const QString &name, qreal *x, qreal *y, qreal dx, qreal dy) {
        if (QQuickItem *item = part(name)) {
            *x = item->x() + dx;
            *y = item->y() + dy;
        }
    };
    home(QStringLiteral("holder_light"), &holder_light_x, &holder_light_y, 0, 0);
    home(QStringLiteral("holder_medlight"), &holder_medlight_x, &holder_medlight_y, 50, 25);
    home(QStringLiteral("holder_medheavy"), &holder_medheavy_x, &holder_medheavy_y, 0, 0);
    home(QStringLiteral("holder_heavy"), &holder_heavy_x, &holder_heavy_y, 0, 0);
    setUpRules();
}

holder_fixe *GUI_PageConfig::holder(const QString &name) const
{
    return qobject_cast<holder_fixe *>(child(this, name));
}

holder_simple *GUI_PageConfig::pax_holder() const
{
    // The holder sits inside the window item, not directly on the page, so the lookup takes two
    // steps.
    QQuickItem *fenetre = child(this, QStringLiteral("fenetre_pax"));
    return fenetre ? qobject_cast<holder_simple *>(child(fenetre, QStringLiteral("pax_holder"))) : nullptr;
}

bulle_moteur *GUI_PageConfig::bulle() const
{
    return qobject_cast<bulle_moteur *>(child(this, QStringLiteral("bulle_moteur")));
}

// Stores the size the page has at the moment of the call, which layout then divides the window
// size by.
void GUI_PageConfig::setNewResolution()
{
    this_width = displayWidth(this);
    this_height = displayHeight(this);
}

void GUI_PageConfig::placeHolders()
{
    const struct
    {
        const char *name;
        qreal x, y;
    } homes[] = {{"holder_light", holder_light_x, holder_light_y},
                 {"holder_medlight", holder_medlight_x, holder_medlight_y},
                 {"holder_medheavy", holder_medheavy_x, holder_medheavy_y},
                 {"holder_heavy", holder_heavy_x, holder_heavy_y}};
    for (const auto &h : homes) {
        if (QQuickItem *item = child(this, QLatin1String(h.name)))
            item->setPosition(QPointF(h.x, h.y));
    }
}

void GUI_PageConfig::layout()
{
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    // The smaller ratio keeps the whole page inside the window. With a 2048 x 1536 reference and a
    // 1024 x 600 window, s is min(0.5, 0.390625) and F is 800. Without a reference size s is 1.
    const qreal s = (this_width > 0 && this_height > 0) ? qMin(W / this_width, H / this_height) : 1;
    const qreal F = this_width * s;

    PageLayout::layoutFrame(this);

    QQuickItem *title = child(this, QStringLiteral("text_mission"));
    if (title) {
        setDisplayWidth(title, W / 2);
        setDisplayHeight(title, H / 24);
        if (TextField *field = TextField::of(title)) {
            TextFormat format = field->defaultFormat();
            format.size = 48 * W / 2048;
            field->setDefaultFormat(format);
        }
    }
    if (QQuickItem *phrase = child(this, QStringLiteral("phrase_mission"))) {
        setDisplayWidth(phrase, W / 2.5);
        setDisplayHeight(phrase, H / 5.5);
        // Puts the phrase directly under the title, which is why the title is sized first.
        if (title)
            phrase->setY(title->y() + displayHeight(title));
    }

    // Starting from the stored homes keeps repeated resizes from building on earlier positions.
    placeHolders();
    for (const QString &name :
         {QStringLiteral("holder_heavy"), QStringLiteral("holder_medheavy"), QStringLiteral("holder_medlight"),
          QStringLiteral("holder_light"), QStringLiteral("holder_background")}) {
        if (holder_fixe *h = holder(name))
            h->onWindowResize();
    }
    QString mission;
    if (title) {
        const QString text = TextField::of(title) ? TextField::of(title)->text() : QString();
        const int at = text.indexOf(MissionPrefix);
        if (at >= 0)
            mission = text.mid(at + MissionPrefix.size());
    }
    // An empty or unknown mission also takes this branch. The factor applies to the size left by
    // the holder's own resize above, for example 500 to 440, and must come before the rotors copy
    // that size.
    if (mission != QLatin1String("SAR") && mission != QLatin1String("OFFSHORE")) {
        if (QQuickItem *medlight = child(this, QStringLiteral("holder_medlight"))) {
            setDisplayWidth(medlight, displayWidth(medlight) * 0.88);
            setDisplayHeight(medlight, displayHeight(medlight) * 0.88);
        }
    }
    const char *classes[] = {"light", "medlight", "medheavy", "heavy"};
    for (const char *c : classes) {
        QQuickItem *h = child(this, QStringLiteral("holder_%1").arg(QLatin1String(c)));
        QQuickItem *rotor = child(this, QStringLiteral("helice_%1_instance").arg(QLatin1String(c)));
        if (h && rotor)
            setBox(rotor, h->x(), h->y(), displayWidth(h), displayHeight(h));
    }
    // A heavy rotor at (100, 200) measuring 700 x 350 puts the bubble at (450, 300). The rotor
    // must already have its new box.
    if (bulle_moteur *bubble = bulle()) {
        if (QQuickItem *rotor = child(this, QStringLiteral("helice_heavy_instance")))
            bubble->setPosition(QPointF(rotor->x() + displayWidth(rotor) / 2, rotor->y() + displayHeight(rotor) / 3.5));
        bubble->onWindowResize();
    }
    for (const QString &name : {QStringLiteral("alert"), QStringLiteral("ecran")}) {
        if (QQuickItem *item = child(this, name)) {
            setDisplayWidth(item, W);
            setDisplayHeight(item, H);
        }
    }
    // The band ends at 0.74 H, so the three windows below, starting at 0.75 H, leave a gap of 0.01
    // H and end at 0.97 H.
    setBox(child(this, QStringLiteral("bandeau")), 0.025 * W, 0.6 * H, 0.95 * W, 0.14 * H);
    setBox(child(this, QStringLiteral("fenetre_power")), 0.025 * W, 0.75 * H, 0.3 * W, 0.22 * H);
    if (QQuickItem *pax = child(this, QStringLiteral("fenetre_pax")))
        setBox(pax, W / 2 - 0.15 * W, 0.75 * H, 0.3 * W, 0.22 * H);
    // Placed from the right edge with a margin that follows the page scale: W = 1024 and F = 800
    // give x = 1024 - 307.2 - 12 = 704.8.
    if (QQuickItem *weight = child(this, QStringLiteral("fenetre_weight")))
        setBox(weight, W - 0.3 * W - 0.015 * F, 0.75 * H, 0.3 * W, 0.22 * H);
}

void GUI_PageConfig::ReplaceHelico()
{
    QList<QQuickItem *> helicopters;
    for (const char *c : {"light", "medlight", "medheavy", "heavy"}) {
        for (QQuickItem *item : {child(this, QStringLiteral("holder_%1").arg(QLatin1String(c))),
                                 child(this, QStringLiteral("helice_%1_instance").arg(QLatin1String(c)))}) {
            if (!item)
                continue;
            Tween::killTweensOf(item);
            if (DisplayTransform *turn = DisplayTransform::find(item))
                Tween::killTweensOf(turn);
            // Upright before the layout: a tilted box would fit the picture smaller than at home.
            DisplayList::setRotation(item, 0);
            helicopters.append(item);
        }
    }
    onWindowResize();
    for (QQuickItem *item : std::as_const(helicopters))
        item->setOpacity(0);
    if (bulle_moteur *bubble = bulle())
        bubble->setVisible(false);
}

void GUI_PageConfig::onClose()
{
    ReplaceHelico();
    FadeOut(this, 1);
}

void GUI_PageConfig::FadeIn(QQuickItem *item, double seconds)
{
    if (!item || (isShown(item) && item->opacity() >= 1))
        return;
    setShown(item, true);
    item->setOpacity(0);
    Tween::to(item, seconds, {{"opacity", 1}});
}

void GUI_PageConfig::FadeOut(QQuickItem *item, double seconds)
{
    if (!item || !isShown(item))
        return;
    QPointer<QQuickItem> guarded(item);
    TweenOptions options;
    options.onComplete = [guarded] {
        if (!guarded)
            return;
        setShown(guarded, false);
        guarded->setOpacity(1);
    };
    Tween::to(item, seconds, {{"opacity", 0}}, options);
}
