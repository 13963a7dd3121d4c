#include "GUI_PageConfig.h"

#include "GUI_PageConfig_parts.h"
#include "bulle_moteur.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "radio_button_off.h"
#include "sound.h"
#include "textfield.h"
#include "window_alert.h"

#include <cmath>

using namespace ConfigParts;
using namespace DisplayList;

namespace {

// What updateScreen needs to draw one class. The maximum weight is in kilograms; holder and rotor
// are names of the page's children.
struct ClassInfo
{
    unsigned maximum;
    unsigned paxMax;
    const char *holder;
    const char *rotor;
    bool twinRadio;
};

// Any text that names no other class draws as "Light".
ClassInfo classInfo(const QString &type)
{
    if (type == QLatin1String("Heavy"))
        return {GUI_PageConfig::WEIGHT_MAX_HEAVY, GUI_PageConfig::PAX_MAX_HEAVY, "holder_heavy",
                "helice_heavy_instance", true};
    if (type == QLatin1String("MedHeavy"))
        return {GUI_PageConfig::WEIGHT_MAX_MED_HEAVY, GUI_PageConfig::PAX_MAX_MED_HEAVY, "holder_medheavy",
                "helice_medheavy_instance", true};
    if (type == QLatin1String("MedLight"))
        return {GUI_PageConfig::WEIGHT_MAX_MED_LIGHT, GUI_PageConfig::PAX_MAX_MED_LIGHT, "holder_medlight",
                "helice_medlight_instance", true};
    return {GUI_PageConfig::WEIGHT_MAX_LIGHT_SINGLE, GUI_PageConfig::PAX_MAX_LIGHT, "holder_light",
            "helice_light_instance", false};
}

} // namespace

void GUI_PageConfig::setUpRules()
{
    // Starts as if in pounds because onSwitchUnite() below flips the unit: it divides the weight
    // found in the text by 2.2, writes the kilogram labels and leaves coef at 1. updateScreen has
    // to come after it, since it writes the limits through coef.
    isKg = false;
    coef = COEF_KG_LBS;
    typeHelico = QStringLiteral("Light");
    isTwinEngine = false;
    loadClic();
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Press);
    wireControls();
    if (QQuickItem *window = part(QStringLiteral("alert")))
        window->setVisible(false);
    onSwitchUnite();
    updateScreen();
    // Comes after updateScreen, which caps the passenger count but does not reset it.
    writeText(FenetrePax, "current_pax", QStringLiteral("0"));
    lightRadios(true, false);
}

void GUI_PageConfig::wireControls()
{
    using Handler = void (GUI_PageConfig::*)(PointerEvent &);
    // onSwitchUnite is overloaded, so its entry needs the cast to pick the version that takes an
    // event, the one that clicks.
    const struct
    {
        const char *window;
        const char *name;
        Handler handler;
    } controls[] = {
        {FenetreWeight, "plus10", &GUI_PageConfig::onPlus10},
        {FenetreWeight, "plus100", &GUI_PageConfig::onPlus100},
        {FenetreWeight, "moins10", &GUI_PageConfig::onMoins10},
        {FenetreWeight, "moins100", &GUI_PageConfig::onMoins100},
        {FenetrePax, "plus", &GUI_PageConfig::onAddPax},
        {FenetrePax, "moins", &GUI_PageConfig::onRemovePax},
        {FenetrePower, "single_engine", &GUI_PageConfig::onSingleEngine},
        {FenetrePower, "twin_engine", &GUI_PageConfig::onTwinEngine},
        {Bandeau, "switch_unite", static_cast<Handler>(&GUI_PageConfig::onSwitchUnite)},
    };
    for (const auto &control : controls) {
        QQuickItem *button = inside(control.window, control.name);
        // A missing button is logged and skipped, so the remaining controls are still wired.
        if (!button) {
            qCDebug(lcVantrel) << "configurator has no" << control.window << control.name;
            continue;
        }
        DisplayEvents::setButtonMode(button, true);
        DisplayEvents::addListener(button, PointerEvent::Release, this, control.handler);
    }
}

// Looks up in two steps, window first and then its child, and gives nullptr if either is absent,
// so callers must check.
QQuickItem *GUI_PageConfig::inside(const char *window, const char *name) const
{
    QQuickItem *holder = child(this, QLatin1String(window));
    return holder ? child(holder, QLatin1String(name)) : nullptr;
}

// A missing child, or one without a text field, gives an empty string, which readNumber turns into
// 0.
QString GUI_PageConfig::textOf(const char *window, const char *name) const
{
    QQuickItem *item = inside(window, name);
    TextField *field = item ? TextField::of(item) : nullptr;
    return field ? field->text() : QString();
}

void GUI_PageConfig::writeText(const char *window, const char *name, const QString &text)
{
    QQuickItem *item = inside(window, name);
    if (TextField *field = item ? TextField::of(item) : nullptr)
        field->setText(text);
    else
        qCDebug(lcVantrel) << "configurator has no text" << window << name;
}

window_alert *GUI_PageConfig::alert() const
{
    return qobject_cast<window_alert *>(child(this, QStringLiteral("alert")));
}

radio_button_off *GUI_PageConfig::radio(const QString &name) const
{
    QQuickItem *power = child(this, QLatin1String(FenetrePower));
    return power ? qobject_cast<radio_button_off *>(child(power, name)) : nullptr;
}

void GUI_PageConfig::playClic()
{
    if (sonClic)
        sonClic->play();
}

void GUI_PageConfig::hideBubble()
{
    if (QQuickItem *bubble = bulle())
        bubble->setVisible(false);
}

void GUI_PageConfig::lightRadios(bool single, bool twin)
{
    if (radio_button_off *r = radio(QStringLiteral("single_engine")))
        r->activate(single);
    if (radio_button_off *r = radio(QStringLiteral("twin_engine")))
        r->activate(twin);
}

// Clamping and comparing both go through this function, so a weight clamped to a limit equals it
// exactly and passes a "<=" test. 2700 kg gives 5940 in pounds.
unsigned GUI_PageConfig::inUnit(unsigned kilograms) const
{
    return unsigned(std::trunc(kilograms * coef));
}

// A class starts where the lighter one ends, so its floor is that class's maximum. For "MedLight"
// this depends on the engine: 2700 kg with two, 3000 kg with one. "Light" has no floor here; the
// 1000 kg minimum is checked in Ajouter_Poids.
unsigned GUI_PageConfig::classFloor() const
{
    if (typeHelico == QLatin1String("Heavy"))
        return inUnit(WEIGHT_MAX_MED_HEAVY);
    if (typeHelico == QLatin1String("MedHeavy"))
        return inUnit(WEIGHT_MAX_MED_LIGHT);
    if (typeHelico == QLatin1String("MedLight"))
        return inUnit(isTwinEngine ? WEIGHT_MAX_LIGHT_TWIN : WEIGHT_MAX_LIGHT_SINGLE);
    return 0;
}

void GUI_PageConfig::updateScreen()
{
    hideBubble();
    for (const char *c : {"light", "medlight", "medheavy", "heavy"}) {
        for (const QString &name : {QStringLiteral("holder_%1").arg(QLatin1String(c)),
                                    QStringLiteral("helice_%1_instance").arg(QLatin1String(c))}) {
            setShown(child(this, name), false);
        }
    }
    lightRadios(false, false);

    const ClassInfo info = classInfo(typeHelico);
    lightRadios(!info.twinRadio, info.twinRadio);
    FadeIn(child(this, QLatin1String(info.holder)), 0.5);
    FadeIn(child(this, QLatin1String(info.rotor)), 0.5);
    const unsigned maximum = inUnit(info.maximum);
    const unsigned floor = classFloor();

    writeText(Bandeau, "max_weight", QString::number(maximum));
    writeText(FenetrePax, "max_pax", QStringLiteral("/") + QString::number(info.paxMax));

    const qint64 weight = readNumber(textOf(Bandeau, "current_weight"));
    if (weight < qint64(floor))
        writeText(Bandeau, "current_weight", QString::number(floor));
    else if (weight > qint64(maximum))
        writeText(Bandeau, "current_weight", QString::number(maximum));

    if (readNumber(textOf(FenetrePax, "current_pax")) > qint64(info.paxMax))
        writeText(FenetrePax, "current_pax", QString::number(info.paxMax));

    updateBarreWeight();
    onWindowResize();
}

void GUI_PageConfig::updateBarreWeight()
{
    hideBubble();
    QQuickItem *bar = inside(Bandeau, "barre_weight");
    QQuickItem *frame = inside(Bandeau, "cadre_weight");
    if (!bar || !frame)
        return;
    // The bar shows the position inside the class, not the share of the maximum: 8000 kg in
    // "MedHeavy" gives (8000 - 6000) / (10000 - 6000) = 0.5. A band without width gives 0 instead
    // of a division by zero.
    const double floor = classFloor();
    const double weight = double(readNumber(textOf(Bandeau, "current_weight")));
    const double maximum = double(readNumber(textOf(Bandeau, "max_weight")));
    const double span = maximum - floor;
    const double fraction = span > 0 ? (weight - floor) / span : 0;
    // A plain rectangle: its own width is its drawn width, also at zero.
    const qreal sx = scaleX(bar);
    // Dividing by the bar's own horizontal scale makes its drawn width match the frame's. A scale
    // of zero counts as 1, and a weight under the floor gives width 0.
    bar->setWidth(qMax<qreal>(0, displayWidth(frame) * fraction) / (qFuzzyIsNull(sx) ? 1 : sx));
}
