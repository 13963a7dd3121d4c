#pragma once

#include "StationMap.h"
#include "fakesensorbackend.h"
#include "loopbackhttpserver.h"
#include "testwindow.h"

#include <QPointer>
#include <QTemporaryDir>
#include <memory>

class Map_Marker;

// A station map as the map page holds it: made with the window's size, at the window's origin, from a
// station list of the test's own in a scratch application folder. The tile service answers through
// the loopback proxy, which keeps the connectivity probe waiting unless the test says otherwise.
class StationMapFixture
{
protected:
    // Six stations around the map's initial centre (46, 2) and two that are never shown.
    static const QByteArray Stations;
    static constexpr MapLocation Centre {46.0, 2.0};
    // The tile hosts end in this address; the loopback proxy answers for all of them.
    static inline const QString TileHost = QStringLiteral("127.0.0.1");

    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<FakeSensorBackend> m_sensors;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_folder;
    QPointer<StationMap> m_map;

    void setUp(const QSize &size = QSize(1024, 768), bool positionSensor = true);
    void tearDown();

    void writeStations(const QByteArray &xml);
    // A new map; `loaded` waits for its station list.
    StationMap *createMap(bool loaded = true);

    FakePositionSource *position() const { return m_sensors->lastPositionSource(); }
    // The station pin whose title is `titre`, in any of the three lists.
    Map_Marker *pin(const QString &titre) const;
    // Where a pin's picture shows in the window.
    QPointF pinPoint(const Map_Marker *marker) const;
    static QPointF centreOf(const QQuickItem *item);
    void tap(const QPointF &point);
    void step(int ms);
};
