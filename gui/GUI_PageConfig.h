#pragma once

#include "pagescreen.h"

#include <QtQml/qqmlregistration.h>

class bulle_moteur;
class holder_fixe;
class holder_simple;

// The mission configurator: the mission's background and helicopters, the weight band, the
// engine, passenger and weight windows and the engine bubble. Laid out from 2048 x 1536.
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
    // The configurator's own fades: the fade-in restarts from transparent unless the item is
    // visible and fully opaque.
    static void FadeIn(QQuickItem *item, double seconds);
    static void FadeOut(QQuickItem *item, double seconds);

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
};
