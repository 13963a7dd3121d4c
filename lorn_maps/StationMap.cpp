/*
 * Builds the animated view on a tile source that both share, then lets later events complete it:
 * the probe may switch to local tiles, the loader delivers the stations, and the position source
 * places the device's pin. XMLLoaded creates the pins and popups without showing them; pins reach
 * the map when onClicIcone or addPOIsOnMap applies a filter. Pins, popups and view have this
 * object as parent and go with it. A change to the shared source's type or isOnline must be
 * followed by setTileSource once the view exists.
 */
#include "StationMap.h"

#include "Map_Lorn_Provider.h"
#include "Map_Marker.h"
#include "StationsXml.h"
#include "bitmap.h"
#include "TweenLornMap.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "geoloc_popup.h"
#include "sensorbackend.h"
#include "serviceprobe.h"
#include "textloader.h"
#include "windowsize.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

using namespace DisplayList;

namespace {

const QString LocationTexte = QStringLiteral("You are Here");

} // namespace

QString StationMap::probeAddress() const
{
    return QStringLiteral("http://h0.") + m_tileHost + QStringLiteral("/tiles/h00.jpg?g=90");
}

StationMap::StationMap(int width, int height, const QString &tileHost, const MapLocation &centre, QQmlEngine *engine,
                       QQuickItem *parent)
    : QQuickItem(parent)
    , m_engine(engine)
    , m_tileHost(tileHost)
{
    mapProvider = std::make_shared<Map_Lorn_Provider>(tileHost);
    mapProvider->type = Map_Lorn_Provider::HYBRID;
    mapProvider->isOnline = true;
    // Runs before the view exists: a probe that cannot even start clears isOnline in time for the
    // view to be built on local tiles, with no setTileSource needed.
    startProbe();

    map = new TweenLornMap(width, height, true, mapProvider);
    map->setParent(this);
    // Pinches arrive as gestures on the view from now on.
    DisplayEvents::setGestures(map, true);
    DisplayEvents::addListener(map, PointerEvent::DoubleClick, map, &TweenLornMap::onDoubleClick);
    DisplayEvents::addListener(map, PointerEvent::Wheel, map, &TweenLornMap::onMouseWheel);
    map->setCenterZoom(centre, 3);
    DisplayEvents::addListener(map, PointerEvent::Pinch, map, &TweenLornMap::pinchZoom);

    SensorBackend *sensors = SensorBackend::instance();
    if (sensors && sensors->hasPositionSource()) {
        geo = sensors->createPositionSource(this);
        // An unsupported source is dropped and geo set back to null, so that later code need only
        // test geo.
        if (geo && geo->isSupported()) {
            connect(geo, &PositionSource::accessChanged, this, &StationMap::onAccess);
            // Only an outright refusal keeps the link closed; any other state listens at once.
            // onAccess is connected before start() so that a change during the start is heard too.
            listenToPosition(geo->access() != PositionSource::Access::Denied);
            geo->start();
        } else {
            delete geo;
            geo = nullptr;
        }
    }

    connect(map, &TweenLornMap::panStarted, this, &StationMap::startPanning);
    addChildAt(this, map, 0);
    map->setPosition(QPointF(0, 0));

    myXMLLoader = new TextLoader(this);
    connect(myXMLLoader, &TextLoader::loaded, this, [this](const QByteArray &, const QString &text) { XMLLoaded(text); });
    connect(myXMLLoader, &TextLoader::failed, this, [](const QString &error) {
        qCDebug(lcVantrel).noquote() << "station list not read:" << error;
    });
    // Started last, once both outcomes are connected, so that even an immediate answer is heard.
    myXMLLoader->load(QStringLiteral("ressources/Stations.xml"));
}

StationMap::~StationMap()
{
    // Silences the position source first, so that onPosition cannot run while the members are
    // being destroyed.
    if (geo)
        geo->stop();
    listenToPosition(false);
}

void StationMap::startProbe()
{
    // Only a failure to reach the service counts: any answer, a picture or not, leaves the tiles online.
    m_probe = new ServiceProbe(this);
    connect(m_probe, &ServiceProbe::unreachable, this, &StationMap::onProbeFailed);
    if (!m_probe->probe(probeAddress())) {
        qCDebug(lcVantrel).noquote() << "tile service probe cannot start:" << probeAddress();
        mapProvider->isOnline = false;
    }
}

void StationMap::onProbeFailed()
{
    qCDebug(lcVantrel) << "tile service unreachable: local tiles";
    mapProvider->isOnline = false;
    if (map)
        map->setTileSource(mapProvider);
}

// Can be called repeatedly with the same value: access may change several times, and a second
// connection would rebuild the device's pin twice per position.
void StationMap::listenToPosition(bool on)
{
    if (!on) {
        disconnect(m_positionLink);
        m_positionLink = {};
        return;
    }
    if (geo && !m_positionLink)
        m_positionLink = connect(geo, &PositionSource::positionUpdated, this, &StationMap::onPosition);
}

void StationMap::onAccess(PositionSource::Access access)
{
    listenToPosition(access != PositionSource::Access::Denied);
}

void StationMap::onPosition(double latitude, double longitude)
{
    // The pin is made anew for each position. The old one must leave the map before it is deleted,
    // or the view would be left with a dangling pointer. poi_selected cannot point to it, because
    // only station pins get the Press listener.
    if (poi_loc) {
        map->removeMarker(poi_loc);
        delete poi_loc;
    }
    poi_loc = new Map_Marker({latitude, longitude}, Map_Marker::LOCATION_TITRE, LocationTexte, QStringLiteral("location"));
    poi_loc->setParent(this);
    map->putMarker(poi_loc, poi_loc->location);
}

QQuickItem *StationMap::createArtwork(const char *file)
{
    QQmlEngine *engine = m_engine;
    // Without a given engine, climbs from this item through its visual parents to the first one
    // tied to an engine. In that case this item must already be in the page's tree when the
    // station list arrives.
    for (QQuickItem *item = this; !engine && item; item = item->parentItem())
        engine = qmlEngine(item);
    if (!engine) {
        qCDebug(lcVantrel) << "station map: no engine for" << file;
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/LornMaps/artwork/%1").arg(QLatin1String(file))));
    QQuickItem *item = qobject_cast<QQuickItem *>(component.create());
    if (!item) {
        qCDebug(lcVantrel).noquote() << "station map:" << file << "not made:" << component.errorString();
        return nullptr;
    }
    // A component's root object comes without a parent, so this is what makes it go with the map.
    item->setParent(this);
    item->setVisible(false);
    return item;
}

void StationMap::XMLLoaded(const QString &text)
{
    QString error;
    const QList<StationRecord> stations = StationsXml::read(text.toUtf8(), &error);
    // Cut off even before the error check, so that nothing the loader emits later can add a second
    // set of pins and popups.
    disconnect(myXMLLoader, nullptr, this, nullptr);
    if (!error.isEmpty()) {
        qCDebug(lcVantrel).noquote() << "station list not well-formed:" << error;
        return;
    }
    const qreal W = WindowSize::width();
    const qreal H = WindowSize::height();
    // Either may come back null. setPopups then ignores the pair, and the pins still appear on the
    // map but open nothing.
    popup = qobject_cast<geoloc_popup *>(createArtwork("GeolocPopup.qml"));
    minipopup = createArtwork("GeolocMiniPopup.qml");
    for (QQuickItem *item : {static_cast<QQuickItem *>(popup), minipopup}) {
        if (!item)
            continue;
        setScaleX(item, W / 1024);
        setScaleY(item, H / 768);
        addChild(this, item);
    }
    for (const StationRecord &station : stations) {
        QList<Map_Marker *> *list = station.type == QLatin1String("maintenance") ? &Maintenance_Pois
            : station.type == QLatin1String("field_rep")                         ? &FieldRep_Pois
            : station.type == QLatin1String("sales")                             ? &Sales_Pois
                                                                                 : nullptr;
        // A station of any other type gets no pin, since no filter could show it.
        if (!list)
            continue;
        auto *pin = new Map_Marker(station.location, station.titre, station.infos, station.type);
        pin->setParent(this);
        pin->setMap(map);
        pin->setPopups(popup, minipopup);
        DisplayEvents::addListener(
            pin, PointerEvent::Press, {this, QByteArrayLiteral("poi_selected")},
            [this, pin](PointerEvent &) { poi_selected = pin; }, this);
        list->append(pin);
    }
    qCDebug(lcVantrel).noquote() << "stations loaded:" << Maintenance_Pois.size() << FieldRep_Pois.size()
                                 << Sales_Pois.size();
    // New pins still have their pictures' own size; the resize routine brings them and the popups
    // to the window's scale.
    onWindowResize();
}

void StationMap::onClicIcone(const QString &icone_name)
{
    // A filter replaces the one before. This also takes away the device's pin, which is why it is
    // put back at the end.
    map->removeAllMarkers();
    const qsizetype at = icone_name.indexOf(QLatin1String("icone_"));
    // The prefix is six characters long: "icone_sales" gives "sales", and anything ahead of the
    // prefix is dropped. A name without it gives an empty key, which matches no filter and leaves
    // at most the device's pin.
    addPOIsOnMap(at < 0 ? QString() : icone_name.mid(at + 6));
    if (poi_loc)
        map->putMarker(poi_loc, poi_loc->location);
}

// Adds to what the map shows without clearing it, which lets the combined filters call it again
// for their parts. Sales pins also appear under "maintenance" and "all", each time wearing that
// filter's picture.
void StationMap::addPOIsOnMap(const QString &key)
{
    const auto put = [this](const QList<Map_Marker *> &pins, const QString &picture = {}) {
        for (Map_Marker *pin : pins) {
            // Maintenance and field_rep pins pass no picture name and keep the one they were made
            // with.
            if (!picture.isEmpty())
                pin->creerIcone(picture);
            map->putMarker(pin, pin->location);
        }
    };
    if (key == QLatin1String("maintenance")) {
        put(Maintenance_Pois);
        addPOIsOnMap(QStringLiteral("sales_maintenance"));
    } else if (key == QLatin1String("field_rep")) {
        put(FieldRep_Pois);
    } else if (key == QLatin1String("sales")) {
        put(Sales_Pois, QStringLiteral("sales"));
    } else if (key == QLatin1String("sales_maintenance")) {
        put(Sales_Pois, QStringLiteral("maintenance"));
    } else if (key == QLatin1String("sales_all")) {
        put(Sales_Pois, QStringLiteral("all"));
    } else if (key == QLatin1String("all")) {
        addPOIsOnMap(QStringLiteral("maintenance"));
        addPOIsOnMap(QStringLiteral("field_rep"));
        // Must come after "maintenance", which has just given the sales pins the maintenance
        // picture; the last call decides the picture that stays.
        addPOIsOnMap(QStringLiteral("sales_all"));
    }
}

void StationMap::sizePin(Map_Marker *pin, qreal W, qreal H)
{
    // With a window of 1024 by 768 the picture becomes 17 wide and 83 high. Its offset depends on
    // its size, so it is centred again, here at (-8.5, -41.5).
    setDisplayWidth(pin->epingle, EPINGLE_WIDTH * W / 2048);
    setDisplayHeight(pin->epingle, EPINGLE_HEIGHT * H / 1536);
    pin->epingle->setPosition(QPointF(-displayWidth(pin->epingle) / 2, -displayHeight(pin->epingle) / 2));
}

void StationMap::onWindowResize()
{
    const qreal W = WindowSize::width();
    const qreal H = WindowSize::height();
    // Before the station list has loaded the popups are null and the lists empty, so an early
    // resize passes through without effect.
    if (popup && minipopup) {
        setDisplayWidth(popup, POPUP_WIDTH * W / 1024);
        setDisplayHeight(popup, POPUP_HEIGHT * H / 768);
        setDisplayWidth(minipopup, MINIPOPUP_WIDTH * W / 1024);
        setDisplayHeight(minipopup, MINIPOPUP_HEIGHT * H / 768);
    }
    for (const QList<Map_Marker *> *list : {&Maintenance_Pois, &FieldRep_Pois, &Sales_Pois}) {
        for (Map_Marker *pin : *list)
            sizePin(pin, W, H);
    }
}

void StationMap::zoomPlus()
{
    map->zoomBy(1);
}

void StationMap::zoomMoins()
{
    map->zoomBy(-1);
}

void StationMap::switchView()
{
    // Any type other than HYBRID goes back to HYBRID, so the first switch from the initial view
    // gives ROAD.
    mapProvider->type = mapProvider->type == Map_Lorn_Provider::HYBRID ? Map_Lorn_Provider::ROAD : Map_Lorn_Provider::HYBRID;
    map->setTileSource(mapProvider);
}

void StationMap::startPanning()
{
    // Set by the first press on a station pin and not cleared here, so from then on every pan
    // hides both popups.
    if (!poi_selected)
        return;
    if (minipopup)
        minipopup->setVisible(false);
    if (popup)
        popup->setVisible(false);
}
