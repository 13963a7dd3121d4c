#pragma once

#include "maplocation.h"
#include "pointerevent.h"

#include <QPointer>
#include <QQuickItem>

class Bitmap;
class TweenLornMap;
class geoloc_popup;

// A pin on the station map: the picture of its type centred on its origin, which the view's marker
// overlay keeps on the pin's location. A release on a station pin's picture opens the shared mini
// popup over it; a release on the mini popup then opens the shared information popup beside it.
class Map_Marker : public QQuickItem
{
    Q_OBJECT

public:
    // The title of the device's own position, whose pin ignores releases.
    static inline const QString LOCATION_TITRE = QStringLiteral("you are here");

    Map_Marker(const MapLocation &location, const QString &titre, const QString &text, const QString &type,
               QQuickItem *parent = nullptr);

    void setMap(TweenLornMap *view);
    void setPopups(geoloc_popup *popup, QQuickItem *minipopup);
    // Replaces the pin picture by the one of `type` ("location", "maintenance", "field_rep", "sales",
    // "all"); any other type gives an empty picture.
    void creerIcone(const QString &type);
    void onClic();
    void affichepopup();

    // The picture shown for a type, as the map page's artwork has it.
    static QImage pictureFor(const QString &type);

    MapLocation location;
    QString titre;
    QString text;
    QPointer<TweenLornMap> map;
    QPointer<geoloc_popup> popup;
    QPointer<QQuickItem> minipopup;
    Bitmap *epingle = nullptr;
};
