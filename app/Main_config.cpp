/*
 * Runs the mission configurator and its passage to the marketing page. init_PageConfig sets the
 * mission, the starting weight and class, and the pictures. onValidateConfig turns the displayed
 * weight back into kilograms, picks an engine and keeps it in the moteur_ fields, which
 * onClicBulle hands to the marketing page together with mission_en_cours. Take-off then fades that
 * page out. The hint hand is driven by pairs of methods that call each other through tween
 * completions.
 */
#include "Main.h"

#include "GUI.h"
#include "GUI_PageConfig.h"
#include "GUI_PageMarketing.h"
#include "bulle_moteur.h"
#include "debuglog.h"
#include "displaylist.h"
#include "holder_fixe.h"
#include "holder_simple.h"
#include "sound.h"
#include "soundchannel.h"
#include "textfield.h"
#include "tween.h"

#include <cmath>

using namespace DisplayList;

namespace {

// famille, image and logo go to the marketing page as they stand, the last two as bare file names;
// miniature is a full resource path, loaded straight into the bubble.
struct EngineEntry
{
    const char16_t *famille;
    const char16_t *image;
    const char16_t *logo;
    const char16_t *miniature;
};

// Entry n of the recommendation is Engines[n - 1].
const EngineEntry Engines[] = {
    {u"belmo", u"maxi_belmo_q7x.png", u"logo_belmo_w.png", u"ressources/moteurs/belmo/miniature_bulle_belmo.png"},
    {u"cadro", u"maxi_cadro_r5.png", u"logo_cadro_w.png", u"ressources/moteurs/cadro/miniature_bulle_cadro_2.png"},
    {u"dunet", u"maxi_dunet.png", u"logo_dunet_w.png", u"ressources/moteurs/dunet/mini_dunet.png"},
    {u"esmar", u"maxi_esmar_1.png", u"logo_esmar_w.png", u"ressources/moteurs/esmar/miniature_mark_Esmar_1.png"},
    {u"esmar", u"maxi_esmar_j4.png", u"logo_esmar_w.png", u"ressources/moteurs/esmar/miniature_mark_Esmar_3.png"},
    {u"zelva", u"maxi_zelva_v8_t2.png", u"logo_zelva_w44_w.png",
     u"ressources/moteurs/zelva/miniature_zelva_v8_t2.png"},
};

const QString TitlePrefix = QStringLiteral("YOUR MISSION : ");

constexpr double HelicoVolume = 0.5;
// A large but finite count, which keeps the sound going until init_PageConfig stops it for the
// next mission.
constexpr int HelicoLoops = 999;

} // namespace

// Each limit belongs to the heavier entry: a single-engine "Light" gives 1 at 1999 kg, 2 at 2000
// and 3 at 2500. A twin-engine "Light" gives 1 at any weight, and the engine count plays no part
// in the other classes. An unknown class gives 6, so the result is always a valid entry of
// Engines.
unsigned Main::engineEntryFor(const QString &typeHelico, bool isTwinEngine, qint64 kg)
{
    if (typeHelico == QLatin1String("Light")) {
        if (isTwinEngine || kg < 2000)
            return 1;
        return kg < 2500 ? 2 : 3;
    }
    if (typeHelico == QLatin1String("MedLight")) {
        if (kg < 3200)
            return 1;
        if (kg < 4200)
            return 2;
        return kg < 5500 ? 3 : 4;
    }
    if (typeHelico == QLatin1String("MedHeavy"))
        return kg < 8000 ? 5 : 6;
    return 6;
}

QString Main::missionPicture(const QString &mission, const QString &filePart)
{
    // Both %1 marks take the mission: "vip" with "pax.png" gives
    // "ressources/missions/vip/vip_pax.png". The file part is added after the substitution, so a
    // percent sign in it would stay as it is.
    return QStringLiteral("ressources/missions/%1/%1_").arg(mission) + filePart;
}

void Main::loadMissionPictures(const QString &mission, const QStringList &holders)
{
    GUI_PageConfig *config = gui ? gui->page_config_instance() : nullptr;
    if (!config)
        return;
    const std::pair<const char *, const char *> parts[] = {{"holder_light", "light_Main.1.png"},
                                                           {"holder_heavy", "heavy_Main.1.png"},
                                                           {"holder_medheavy", "mediumheavy_Main.1.png"},
                                                           {"holder_medlight", "mediumlight_Main.1.png"},
                                                           {"holder_background", "background.jpg"},
                                                           {"pax_holder", "pax.png"}};
    // The caller's list sets the order of the requests, not the table above. A name that is not in
    // the table requests nothing.
    for (const QString &name : holders) {
        for (const auto &[holder, file] : parts) {
            if (name != QLatin1String(holder))
                continue;
            const QString path = missionPicture(mission, QLatin1String(file));
            // pax_holder is a holder_simple with its own accessor; the other names are looked up
            // as holder_fixe items.
            if (name == QLatin1String("pax_holder")) {
                if (holder_simple *pax = config->pax_holder())
                    pax->loadImage(path);
            } else if (holder_fixe *item = config->holder(name)) {
                item->loadImage(path);
            }
        }
    }
}

void Main::preloadConfigurator()
{
    // At start-up mission_en_cours still has its initial value "vip", so these are the pictures of
    // that mission.
    loadMissionPictures(mission_en_cours,
                        {QStringLiteral("holder_heavy"), QStringLiteral("holder_medheavy"),
                         QStringLiteral("holder_medlight"), QStringLiteral("holder_light"),
                         QStringLiteral("holder_background"), QStringLiteral("pax_holder")});
    GUI_PageConfig *config = gui ? gui->page_config_instance() : nullptr;
    if (bulle_moteur *bulle = config ? config->bulle() : nullptr)
        bulle->LoadImage(QString::fromUtf16(Engines[0].miniature));
}

// With an empty name, the item called `window` is itself the text, as for text_mission. With a
// name, the text is looked up inside that window, as for current_weight in bandeau. Null when a
// step finds nothing.
TextField *Main::configText(const QString &window, const QString &name) const
{
    QQuickItem *item = overlayChild(QStringLiteral("page_config_instance"), window);
    if (item && !name.isEmpty())
        item = child(item, name);
    return item ? TextField::of(item) : nullptr;
}

void Main::init_PageConfig(const QString &mission)
{
    GUI_PageConfig *config = gui ? gui->page_config_instance() : nullptr;
    if (mission.isEmpty() || !config)
        return;
    // These two missions start at 3300 kg in "MedLight", the others at 1000 kg in "Light".
    // Validated unchanged, 3300 kg leads to entry 2 and 1000 kg to entry 1. The comparison expects
    // lower case.
    const bool heavyStart = mission == QLatin1String("sar") || mission == QLatin1String("offshore");
    // The field shows kilograms times coef, rounded: with a coef of 2, 3300 kg reads 6600.
    // onValidateConfig divides by the same coef to get the kilograms back.
    if (TextField *weight = configText(QStringLiteral("bandeau"), QStringLiteral("current_weight")))
        weight->setText(QString::number(std::llround((heavyStart ? 3300 : 1000) * config->coef)));
    config->typeHelico = heavyStart ? QStringLiteral("MedLight") : QStringLiteral("Light");
    onWindowResize();
    config->updateScreen();
    mission_en_cours = mission;
    loadMissionPictures(mission,
                        {QStringLiteral("holder_light"), QStringLiteral("holder_heavy"),
                         QStringLiteral("holder_medheavy"), QStringLiteral("holder_medlight"),
                         QStringLiteral("holder_background"), QStringLiteral("pax_holder")});
    // After the layout above, which therefore still reads the previous title.
    if (TextField *title = configText(QStringLiteral("text_mission")))
        title->setText(TitlePrefix + mission.toUpper());
    // The previous loop is stopped before the new channel replaces it; otherwise both would sound
    // together and the old one could no longer be reached from here.
    if (soundChannelHelico)
        soundChannelHelico->stop();
    soundChannelHelico = sonHelico->play(HelicoVolume, HelicoLoops);
    u.FadeIn(config, 1);
    // Bound to no item: a press in this second does not stop the hint from starting.
    Tween::delayedCall(1, [self = QPointer<Main>(this)] {
        if (self)
            self->HelperConfig();
    });
}

// First half of a pulse. When the hand is fully bright, `fade` runs, and fadeHelper then calls the
// positioning method again, so the hand is placed afresh every two seconds and follows a changed
// layout.
void Main::pulseHelper(const QPointF &at, void (Main::*fade)())
{
    QQuickItem *helper = gui ? gui->helper() : nullptr;
    if (!helper)
        return;
    helper->setPosition(at);
    // Made transparent before it is shown, so that the hand does not flash at its last opacity.
    helper->setOpacity(0);
    helper->setVisible(true);
    TweenOptions options;
    options.onComplete = [this, fade] { (this->*fade)(); };
    Tween::to(helper, 1, {{"opacity", 1}}, options);
}

// Second half of a pulse. The hand stays visible at opacity 0, and `again` starts the next pass.
void Main::fadeHelper(void (Main::*again)())
{
    QQuickItem *helper = gui ? gui->helper() : nullptr;
    if (!helper)
        return;
    TweenOptions options;
    options.onComplete = [this, again] { (this->*again)(); };
    Tween::to(helper, 1, {{"opacity", 0}}, options);
}

void Main::HelperConfig()
{
    QQuickItem *plus = overlayChild(QStringLiteral("page_config_instance"), QStringLiteral("fenetre_weight"));
    plus = plus ? child(plus, QStringLiteral("plus100")) : nullptr;
    QQuickItem *helper = gui ? gui->helper() : nullptr;
    // The hand is placed in its parent's coordinates, so without a parent there is nothing to map
    // the button's box to. Returning here also ends the pulse.
    if (!plus || !helper || !helper->parentItem())
        return;
    // The button's box as the window shows it: its window is scaled to the window's size.
    const QRectF box = plus->parentItem()->mapRectToItem(helper->parentItem(), displayBounds(plus));
    // A fifth of the width left of the button, at mid-height: a box at 500, 300 of 50 x 40 puts
    // the hand at 490, 320.
    pulseHelper(QPointF(box.left() - box.width() / 5, box.top() + box.height() / 2), &Main::HelperConfigFade);
}

void Main::HelperConfigFade()
{
    fadeHelper(&Main::HelperConfig);
}

void Main::HelperValidate()
{
    QQuickItem *bulle = overlayChild(QStringLiteral("page_config_instance"), QStringLiteral("bulle_moteur"));
    if (!bulle)
        return;
    // Two thirds across and down the bubble: with x at 300 and a width of 90, the hand stands at x
    // 360.
    pulseHelper(QPointF(bulle->x() + displayWidth(bulle) * 2 / 3, bulle->y() + displayHeight(bulle) * 2 / 3),
                &Main::HelperValidateFade);
}

void Main::HelperValidateFade()
{
    fadeHelper(&Main::HelperValidate);
}

void Main::onValidateConfig()
{
    GUI_PageConfig *config = gui ? gui->page_config_instance() : nullptr;
    if (!config)
        return;
    PlayClic();
    // onTakeOffMarketing hides these two items, so they are shown again before the marketing page
    // next opens.
    for (const char *name : {"bg", "moteur_holder"}) {
        if (QQuickItem *item = overlayChild(QStringLiteral("page_marketing_instance"), QLatin1String(name)))
            setShown(item, true);
    }
    qCDebug(lcVantrel).noquote() << "validate config";
    const TextField *weight = configText(QStringLiteral("bandeau"), QStringLiteral("current_weight"));
    bool ok = false;
    const double shown = weight ? weight->text().trimmed().toDouble(&ok) : 0;
    // Text that is empty, not a number or not finite counts as 0 kg, and so does a coef that is
    // not positive, which also avoids a division by zero.
    const double kilograms = ok && std::isfinite(shown) && config->coef > 0 ? shown / config->coef : 0;
    // The fraction is dropped, not rounded: 1999.9 kg becomes 1999 and stays below the 2000 limit.
    const qint64 kg = qint64(std::trunc(kilograms));
    qCDebug(lcVantrel).noquote() << QStringLiteral("Poids actuel : %1kg").arg(kg);

    // Entries count from 1 and the array from 0: "MedHeavy" at 8000 kg gives entry 6, which is
    // Engines[5].
    const EngineEntry &entry = Engines[engineEntryFor(config->typeHelico, config->isTwinEngine, kg) - 1];
    moteur_famille = QString::fromUtf16(entry.famille);
    moteur_image = QString::fromUtf16(entry.image);
    moteur_logo = QString::fromUtf16(entry.logo);
    if (bulle_moteur *bulle = config->bulle()) {
        bulle->LoadImage(QString::fromUtf16(entry.miniature));
        // A bubble that is already visible is left alone by FadeIn, so validating again only
        // changes its picture.
        u.FadeIn(bulle, 0.5);
    }
    // Bound to the hand, so that a press in the meantime cancels the hint.
    Tween::timer(gui->helper(), 1, [this] { HelperValidate(); });
}

void Main::showConfigTitle(bool shown)
{
    for (const char *name : {"text_mission", "phrase_mission"}) {
        if (QQuickItem *item = overlayChild(QStringLiteral("page_config_instance"), QLatin1String(name)))
            item->setVisible(shown);
    }
}

// Needs the engine fields that onValidateConfig has filled. The bubble is hidden so that the next
// validation can fade it in, and the marketing page is shown last, once it has its mission and
// engine.
void Main::onClicBulle()
{
    GUI_PageMarketing *marketing = gui ? gui->page_marketing_instance() : nullptr;
    if (!marketing)
        return;
    PlayClic();
    if (QQuickItem *bulle = overlayChild(QStringLiteral("page_config_instance"), QStringLiteral("bulle_moteur")))
        bulle->setVisible(false);
    marketing->setMission(mission_en_cours.toLower());
    marketing->setMoteur(moteur_famille, moteur_image, moteur_logo);
    showConfigTitle(false);
    marketing->setVisible(true);
}

// Brings back the two title texts that onClicBulle hid.
void Main::onBackMarketing()
{
    PlayClic();
    showConfigTitle(true);
}

void Main::onTakeOffMarketing()
{
    GUI_PageConfig *config = gui ? gui->page_config_instance() : nullptr;
    if (!config)
        return;
    // The page's fade starts after 2 s and lasts 1 s, so it is hidden about 3 s after the release.
    // The guard drops the call if this object is gone by then.
    Tween::delayedCall(2, [self = QPointer<Main>(this)] {
        if (self)
            self->FinAnimHelico();
    });
    for (const char *name : {"bg", "moteur_holder"}) {
        if (QQuickItem *item = overlayChild(QStringLiteral("page_marketing_instance"), QLatin1String(name)))
            setShown(item, false);
    }
    config->TakeOff();
}

void Main::FinAnimHelico()
{
    // FadeOut sets the opacity back to 1 once the page is hidden, which is why onClicBulle can
    // reopen it with setVisible alone.
    u.FadeOut(overlayChild(QStringLiteral("page_marketing_instance")), 1);
}
