#include "GUI_PageConfig.h"

#include "GUI_PageConfig_parts.h"

using namespace ConfigParts;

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
