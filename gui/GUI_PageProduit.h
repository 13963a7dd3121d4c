#pragma once

#include "pagescreen.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class GUI_HotPoint;

// A product page: product picture, logo, hot points and the band showing a hot point's entries.
// Laid out in window pixels from the 1024 x 768 design.
class GUI_PageProduit : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr unsigned RESO_NATIVE_WIDTH = 1024;
    static constexpr unsigned RESO_NATIVE_HEIGHT = 768;

    explicit GUI_PageProduit(QQuickItem *parent = nullptr);

    // The product page keeps its reference size.
    void setNewResolution() { }

    // Hides the band and its arrows and adds the widget on top of the hot point layer.
    void addHP(GUI_HotPoint *hp);
    // Takes every widget out of the hot point layer and empties ArrayHP.
    void removeHP();

    // Guarded: the controller owns the widgets and may discard them.
    QList<QPointer<GUI_HotPoint>> ArrayHP;
    qreal this_width = 0;
    qreal this_height = 0;
    int TextLeading = -13;

protected:
    void layout() override;
    void setUp() override;
    void onClose() override;
};
