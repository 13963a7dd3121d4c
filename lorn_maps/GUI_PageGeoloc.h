#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The service-network map page: the banner `bandeau_geoloc` with the filter icons and the close
// button, the zoom buttons, the view switch, the background and `map_holder` for the StationMap.
// Laid out from 2048 x 1536.
class GUI_PageGeoloc : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageGeoloc(QQuickItem *parent = nullptr);

    Q_INVOKABLE void onWindowResize();

    qreal bg_width = 0;
    qreal bg_height = 0;
    qreal zoom_width = 0;
    qreal zoom_height = 0;
    qreal switch_width = 0;
    qreal switch_height = 0;

signals:
    // The screen has just been laid out.
    void laidOut();

protected:
    void componentComplete() override;

private:
    void onClose();
};
