#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

class bulle_moteur;
class holder_fixe;
class holder_simple;
class radio_button_off;
class window_alert;

// The mission configurator: the mission's background and helicopters, the weight band, the
// engine, passenger and weight windows and the engine bubble. Laid out from 2048 x 1536.
// Weight and passenger count live only in the texts `current_weight` and `current_pax`: every rule
// reads them back from there. Weights are whole numbers in the unit shown (kilograms times `coef`).
class GUI_PageConfig : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageConfig(QQuickItem *parent = nullptr);

    // The page's overall size now becomes its reference size.
    void setNewResolution();

    holder_fixe *holder(const QString &name) const;
    holder_simple *pax_holder() const;
    bulle_moteur *bulle() const;

    // Puts the helicopters back home, transparent, and hides the bubble.
    void ReplaceHelico();
    // The take-off of the current class's helicopter and its rotor: a 5 degree tilt over 0.75 s, a
    // flight out to the left over 1.25 s, then back home, fading in with the title and phrase over 0.75 s.
    void TakeOff();
    void TakeOff(PointerEvent &) { TakeOff(); }
    void FinRotateHelico();
    void FinAnimHelico();
    void reFadeHelicos();
    // The configurator's own fades: the fade-in restarts from transparent unless the item is
    // visible and fully opaque.
    static void FadeIn(QQuickItem *item, double seconds);
    static void FadeOut(QQuickItem *item, double seconds);

    static constexpr double COEF_KG_LBS = 2.2;
    static constexpr unsigned WEIGHT_MAX_LIGHT_SINGLE = 3000;
    static constexpr unsigned WEIGHT_MAX_LIGHT_TWIN = 2700;
    static constexpr unsigned WEIGHT_MAX_MED_LIGHT = 6000;
    static constexpr unsigned WEIGHT_MAX_MED_HEAVY = 10000;
    static constexpr unsigned WEIGHT_MAX_HEAVY = 15000;
    static constexpr unsigned PAX_MAX_LIGHT = 8;
    static constexpr unsigned PAX_MAX_MED_LIGHT = 12;
    static constexpr unsigned PAX_MAX_MED_HEAVY = 16;
    static constexpr unsigned PAX_MAX_HEAVY = 19;
    static const QString ERROR_MIN_POIDS;
    static const QString ERROR_MAX_POIDS;
    static const QString ERROR_MIN_POIDS_SAR;
    static const QString ERROR_MAX_POIDS_TOURISM;
    static const QString ERROR_ENGINE_SAR;

    // The redraw for the current class: its picture, radio, limits, clamped weight and passengers,
    // then the bar and the layout.
    void updateScreen();
    // Redraws the weight bar inside the class and hides the bubble.
    void updateBarreWeight();
    // A weight step of `step` kilograms; a step leaving 1000 to 15000 kg raises an alert instead.
    void Ajouter_Poids(int step);
    // A passenger step of +1 or -1 and the class it leads to.
    void Ajouter_Pax(int step);
    void upgradeLight();
    void upgradeMedLight();
    void upgradeMedHeavy();
    void upgradeHeavy();
    // Two engines on a "Light" helicopter: at least 2500 kg, the twin radio lit, the class kept.
    void upgradeLightTwin();
    void upgradeLight(PointerEvent &) { upgradeLight(); }
    void upgradeMedLight(PointerEvent &) { upgradeMedLight(); }
    void upgradeMedHeavy(PointerEvent &) { upgradeMedHeavy(); }
    void upgradeHeavy(PointerEvent &) { upgradeHeavy(); }
    void upgradeLightTwin(PointerEvent &) { upgradeLightTwin(); }
    // Switches kilograms and pounds; only the button's switch (given an event) clicks.
    void onSwitchUnite();
    void onSwitchUnite(PointerEvent &event);
    // Shows the alert window with `message`.
    void setAlert(const QString &message);

    void onPlus10(PointerEvent &);
    void onPlus100(PointerEvent &);
    void onMoins10(PointerEvent &);
    void onMoins100(PointerEvent &);
    void onAddPax(PointerEvent &);
    void onRemovePax(PointerEvent &);
    void onSingleEngine(PointerEvent &);
    void onTwinEngine(PointerEvent &);

    window_alert *alert() const;
    radio_button_off *radio(const QString &name) const;

    QString typeHelico = QStringLiteral("Light");
    bool isTwinEngine = false;
    bool isKg = true;
    double coef = 1;

    qreal this_width = 2048;
    qreal this_height = 1536;
    qreal holder_light_x = 0, holder_light_y = 0;
    qreal holder_medlight_x = 0, holder_medlight_y = 0;
    qreal holder_medheavy_x = 0, holder_medheavy_y = 0;
    qreal holder_heavy_x = 0, holder_heavy_y = 0;

protected:
    void layout() override;
    void setUp() override;
    void onClose() override;

private:
    void placeHolders();
    QQuickItem *flyingPicture() const;
    QQuickItem *flyingRotor() const;
    void wireControls();
    void setUpRules();
    void playClic();
    void hideBubble();
    QQuickItem *inside(const char *window, const char *name) const;
    QString textOf(const char *window, const char *name) const;
    void writeText(const char *window, const char *name, const QString &text);
    // A weight of the class table in the unit shown, cut to a whole number.
    unsigned inUnit(unsigned kilograms) const;
    // The lightest weight of the current class, in the unit shown.
    unsigned classFloor() const;
    void lightRadios(bool single, bool twin);
};
