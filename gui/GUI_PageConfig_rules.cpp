#include "GUI_PageConfig.h"

#include "bulle_moteur.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "radio_button_off.h"
#include "sound.h"
#include "textfield.h"
#include "window_alert.h"

#include <cmath>

using namespace DisplayList;

const QString GUI_PageConfig::ERROR_MIN_POIDS = QStringLiteral("THE WEIGHT CAN'T BE LESS THAN 1000KG / 2200LBS.");
const QString GUI_PageConfig::ERROR_MAX_POIDS = QStringLiteral("THE WEIGHT CAN'T BE MORE THAN 15000KG / 33000LBS.");
const QString GUI_PageConfig::ERROR_MIN_POIDS_SAR
    = QStringLiteral("THE WEIGHT CAN'T BE LESS THAN 3300KG / 7260LBS WITH YOUR MISSION CONFIGURATION.");
const QString GUI_PageConfig::ERROR_MAX_POIDS_TOURISM
    = QStringLiteral("THE WEIGHT CAN'T BE MORE THAN 4200KG / 9240LBS WITH YOUR MISSION CONFIGURATION.");
const QString GUI_PageConfig::ERROR_ENGINE_SAR
    = QStringLiteral("YOU CAN'T HAVE A SINGLE ENGINE WITH YOUR MISSION CONFIGURATION.");

namespace {

const char Bandeau[] = "bandeau";
const char FenetrePax[] = "fenetre_pax";
const char FenetrePower[] = "fenetre_power";
const char FenetreWeight[] = "fenetre_weight";

// A text read as a number, cut toward zero; a text that is no number reads 0.
qint64 readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? qint64(std::trunc(value)) : 0;
}

// Nearest whole number, halves upward.
qint64 nearest(double value)
{
    return qint64(std::floor(value + 0.5));
}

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
    writeText(FenetrePax, "current_pax", QStringLiteral("0"));
    lightRadios(true, false);
}

void GUI_PageConfig::wireControls()
{
    using Handler = void (GUI_PageConfig::*)(PointerEvent &);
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
        if (!button) {
            qCDebug(lcVantrel) << "configurator has no" << control.window << control.name;
            continue;
        }
        DisplayEvents::setButtonMode(button, true);
        DisplayEvents::addListener(button, PointerEvent::Release, this, control.handler);
    }
}

QQuickItem *GUI_PageConfig::inside(const char *window, const char *name) const
{
    QQuickItem *holder = child(this, QLatin1String(window));
    return holder ? child(holder, QLatin1String(name)) : nullptr;
}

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

unsigned GUI_PageConfig::inUnit(unsigned kilograms) const
{
    return unsigned(std::trunc(kilograms * coef));
}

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
    const double floor = classFloor();
    const double weight = double(readNumber(textOf(Bandeau, "current_weight")));
    const double maximum = double(readNumber(textOf(Bandeau, "max_weight")));
    const double span = maximum - floor;
    const double fraction = span > 0 ? (weight - floor) / span : 0;
    // A plain rectangle: its own width is its drawn width, also at zero.
    const qreal sx = scaleX(bar);
    bar->setWidth(qMax<qreal>(0, displayWidth(frame) * fraction) / (qFuzzyIsNull(sx) ? 1 : sx));
}

void GUI_PageConfig::Ajouter_Poids(int step)
{
    playClic();
    const qint64 w = readNumber(textOf(Bandeau, "current_weight")) + nearest(step * coef);
    if (w < qint64(inUnit(1000))) {
        setAlert(ERROR_MIN_POIDS);
        return;
    }
    if (w > qint64(inUnit(WEIGHT_MAX_HEAVY))) {
        setAlert(ERROR_MAX_POIDS);
        return;
    }
    writeText(Bandeau, "current_weight", QString::number(w));
    updateBarreWeight();

    const qint64 twinLight = inUnit(WEIGHT_MAX_LIGHT_TWIN);
    const qint64 singleLight = inUnit(WEIGHT_MAX_LIGHT_SINGLE);
    const qint64 medLight = inUnit(WEIGHT_MAX_MED_LIGHT);
    const qint64 medHeavy = inUnit(WEIGHT_MAX_MED_HEAVY);
    const qint64 lightLimit = isTwinEngine ? twinLight : singleLight;
    if (typeHelico == QLatin1String("Heavy")) {
        if (w <= medHeavy)
            upgradeMedHeavy();
    } else if (typeHelico == QLatin1String("MedHeavy")) {
        if (w <= medLight)
            upgradeMedLight();
        else if (w > medHeavy)
            upgradeHeavy();
    } else if (typeHelico == QLatin1String("MedLight")) {
        if (w <= lightLimit)
            upgradeLight();
        else if (w > medLight)
            upgradeMedHeavy();
    } else if (typeHelico == QLatin1String("Light")) {
        if (w > lightLimit)
            upgradeMedLight();
    }
    updateBarreWeight();
}

void GUI_PageConfig::Ajouter_Pax(int step)
{
    hideBubble();
    const qint64 n = readNumber(textOf(FenetrePax, "current_pax")) + step;
    if (n >= 0 && n <= qint64(PAX_MAX_HEAVY)) {
        playClic();
        writeText(FenetrePax, "current_pax", QString::number(n));
    }
    const qint64 w = readNumber(textOf(Bandeau, "current_weight"));
    auto change = [this](void (GUI_PageConfig::*upgrade)()) {
        playClic();
        (this->*upgrade)();
    };
    if (typeHelico == QLatin1String("Heavy")) {
        if (n <= PAX_MAX_MED_HEAVY && w <= qint64(inUnit(WEIGHT_MAX_MED_HEAVY)))
            change(&GUI_PageConfig::upgradeMedHeavy);
    } else if (typeHelico == QLatin1String("MedHeavy")) {
        if (n > PAX_MAX_MED_HEAVY)
            change(&GUI_PageConfig::upgradeHeavy);
        else if (n <= PAX_MAX_MED_LIGHT && w <= qint64(inUnit(WEIGHT_MAX_MED_LIGHT)))
            change(&GUI_PageConfig::upgradeMedLight);
    } else if (typeHelico == QLatin1String("MedLight")) {
        if (n > PAX_MAX_MED_LIGHT)
            change(&GUI_PageConfig::upgradeMedHeavy);
        else if (n <= PAX_MAX_LIGHT && w <= qint64(inUnit(WEIGHT_MAX_LIGHT_SINGLE)))
            change(&GUI_PageConfig::upgradeLight);
    } else if (typeHelico == QLatin1String("Light")) {
        if (n > PAX_MAX_LIGHT)
            change(&GUI_PageConfig::upgradeMedLight);
    }
}

void GUI_PageConfig::upgradeLight()
{
    typeHelico = QStringLiteral("Light");
    updateScreen();
}

void GUI_PageConfig::upgradeMedLight()
{
    typeHelico = QStringLiteral("MedLight");
    updateScreen();
}

void GUI_PageConfig::upgradeMedHeavy()
{
    typeHelico = QStringLiteral("MedHeavy");
    updateScreen();
}

void GUI_PageConfig::upgradeHeavy()
{
    typeHelico = QStringLiteral("Heavy");
    updateScreen();
}

void GUI_PageConfig::upgradeLightTwin()
{
    const qint64 w = readNumber(textOf(Bandeau, "current_weight"));
    if (w < qint64(inUnit(WEIGHT_MAX_LIGHT_TWIN)))
        writeText(Bandeau, "current_weight", QString::number(inUnit(2500)));
    updateBarreWeight();
    lightRadios(false, true);
}

void GUI_PageConfig::onSingleEngine(PointerEvent &)
{
    playClic();
    hideBubble();
    isTwinEngine = false;
    if (typeHelico != QLatin1String("Light"))
        upgradeLight();
    else
        lightRadios(true, false);
}

void GUI_PageConfig::onTwinEngine(PointerEvent &)
{
    playClic();
    hideBubble();
    isTwinEngine = true;
    if (typeHelico == QLatin1String("Light"))
        upgradeLightTwin();
}

void GUI_PageConfig::onSwitchUnite(PointerEvent &)
{
    playClic();
    onSwitchUnite();
}

void GUI_PageConfig::onSwitchUnite()
{
    isKg = !isKg;
    const qint64 weight = readNumber(textOf(Bandeau, "current_weight"));
    const qint64 maximum = readNumber(textOf(Bandeau, "max_weight"));
    if (isKg) {
        writeText(FenetreWeight, "text_add100", QStringLiteral(" 500 kg"));
        writeText(FenetreWeight, "text_add10", QStringLiteral(" 100 kg"));
        writeText(Bandeau, "current_weight", QString::number(nearest(weight / COEF_KG_LBS)));
        writeText(Bandeau, "max_weight", QString::number(nearest(maximum / COEF_KG_LBS)));
        writeText(Bandeau, "unit_weight", QStringLiteral("Kg"));
    } else {
        writeText(FenetreWeight, "text_add100", QStringLiteral("1100 Lbs"));
        writeText(FenetreWeight, "text_add10", QStringLiteral("220 Lbs"));
        writeText(Bandeau, "current_weight", QString::number(nearest(weight * COEF_KG_LBS)));
        writeText(Bandeau, "max_weight", QString::number(nearest(maximum * COEF_KG_LBS)));
        writeText(Bandeau, "unit_weight", QStringLiteral("Lbs"));
    }
    coef = isKg ? 1 : COEF_KG_LBS;
}

void GUI_PageConfig::setAlert(const QString &message)
{
    window_alert *window = alert();
    if (!window) {
        qCDebug(lcVantrel) << "configurator alert without its window:" << message;
        return;
    }
    window->setVisible(true);
    if (QQuickItem *text = window->alert_text(); TextField *field = text ? TextField::of(text) : nullptr)
        field->setText(message);
}

void GUI_PageConfig::onPlus10(PointerEvent &)
{
    Ajouter_Poids(100);
}

void GUI_PageConfig::onPlus100(PointerEvent &)
{
    Ajouter_Poids(500);
}

void GUI_PageConfig::onMoins10(PointerEvent &)
{
    Ajouter_Poids(-100);
}

void GUI_PageConfig::onMoins100(PointerEvent &)
{
    Ajouter_Poids(-500);
}

void GUI_PageConfig::onAddPax(PointerEvent &)
{
    Ajouter_Pax(1);
}

void GUI_PageConfig::onRemovePax(PointerEvent &)
{
    Ajouter_Pax(-1);
}
