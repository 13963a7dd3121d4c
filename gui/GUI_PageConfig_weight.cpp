#include "GUI_PageConfig.h"

#include "GUI_PageConfig_parts.h"
#include "debuglog.h"
#include "textfield.h"
#include "window_alert.h"

using namespace ConfigParts;

const QString GUI_PageConfig::ERROR_MIN_POIDS = QStringLiteral("THE WEIGHT CAN'T BE LESS THAN 1000KG / 2200LBS.");
const QString GUI_PageConfig::ERROR_MAX_POIDS = QStringLiteral("THE WEIGHT CAN'T BE MORE THAN 15000KG / 33000LBS.");
const QString GUI_PageConfig::ERROR_MIN_POIDS_SAR
    = QStringLiteral("THE WEIGHT CAN'T BE LESS THAN 3300KG / 7260LBS WITH YOUR MISSION CONFIGURATION.");
const QString GUI_PageConfig::ERROR_MAX_POIDS_TOURISM
    = QStringLiteral("THE WEIGHT CAN'T BE MORE THAN 4200KG / 9240LBS WITH YOUR MISSION CONFIGURATION.");
const QString GUI_PageConfig::ERROR_ENGINE_SAR
    = QStringLiteral("YOU CAN'T HAVE A SINGLE ENGINE WITH YOUR MISSION CONFIGURATION.");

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
