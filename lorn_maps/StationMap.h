#pragma once

#include "maplocation.h"
#include "positionsource.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <memory>

class Map_Lorn_Provider;
class Map_Marker;
class QQmlEngine;
class ServiceProbe;
class TextLoader;
class TweenLornMap;
class geoloc_popup;

// The station map inside the map page: the animated view on its tile source, the connectivity probe,
// the station list from Stations.xml with a pin per station, the popups those pins share, and the
// device's position. Made anew at every opening of the page; its owner calls it from the page's
// controls and it never calls back.
class StationMap : public QQuickItem
{
    Q_OBJECT

public:
    // Station pin picture, on the 2048 x 1536 design space.
    static constexpr int EPINGLE_WIDTH = 34;
    static constexpr int EPINGLE_HEIGHT = 166;
    // Popups, on the 1024 x 768 design space.
    static constexpr int POPUP_WIDTH = 251;
    static constexpr int POPUP_HEIGHT = 309;
    static constexpr int MINIPOPUP_WIDTH = 246;
    static constexpr int MINIPOPUP_HEIGHT = 33;

    // The tiles come from `tileHost` (a bare domain) and the view opens on `centre` at zoom level 3.
    // `engine` makes the popups' artwork; without one it is taken from the item's ancestors.
    StationMap(int width, int height, const QString &tileHost, const MapLocation &centre,
               QQmlEngine *engine = nullptr, QQuickItem *parent = nullptr);
    ~StationMap() override;

    void onWindowResize();
    // Applies the filter of a banner icon's name ("icone_all", "icone_sales", ...).
    void onClicIcone(const QString &icone_name);
    void addPOIsOnMap(const QString &key);
    void zoomPlus();
    void zoomMoins();
    void switchView();
    void startPanning();
    void XMLLoaded(const QString &text);

    TweenLornMap *map = nullptr;
    std::shared_ptr<Map_Lorn_Provider> mapProvider;
    geoloc_popup *popup = nullptr;
    QQuickItem *minipopup = nullptr;
    QList<Map_Marker *> Maintenance_Pois;
    QList<Map_Marker *> FieldRep_Pois;
    QList<Map_Marker *> Sales_Pois;
    Map_Marker *poi_loc = nullptr;
    Map_Marker *poi_selected = nullptr;
    PositionSource *geo = nullptr;
    TextLoader *myXMLLoader = nullptr;

    // The address the connectivity probe asks for.
    QString probeAddress() const;

private:
    void startProbe();
    void onProbeFailed();
    void onPosition(double latitude, double longitude);
    void onAccess(PositionSource::Access access);
    void listenToPosition(bool on);
    QQuickItem *createArtwork(const char *file);
    void sizePin(Map_Marker *pin, qreal W, qreal H);

    QPointer<QQmlEngine> m_engine;
    QString m_tileHost;
    ServiceProbe *m_probe = nullptr;
    QMetaObject::Connection m_positionLink;
};
