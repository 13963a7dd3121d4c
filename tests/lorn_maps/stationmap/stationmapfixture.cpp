/*
 * Builds and takes down the surroundings of a station map: a scratch folder with the station list,
 * a fake position sensor, a loopback server acting as proxy, and a window. setUp has to come
 * before createMap, because the map finds its list, sensor and network through what setUp
 * installs. The remaining helpers find pins, give their place in the window and move the test
 * clock.
 */
#include "stationmapfixture.h"

#include "Map_Marker.h"
#include "apppaths.h"
#include "bitmap.h"
#include "displaylist.h"
#include "pointerinput.h"
#include "testclock.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Covers the odd cases as well: a decimal comma in a latitude, an empty longitude that reads as 0,
// a type in the wrong case and an unknown type.
const QByteArray StationMapFixture::Stations = R"(<?xml version="1.0" encoding="UTF-8"?>
<network>
  <station type="maintenance" latitude="46" longitude="2"><titre>Centre Works</titre><infos>At the centre.</infos></station>
  <station type="maintenance" latitude="46" longitude="12"><titre>East Works</titre><infos>East of the centre.</infos></station>
  <station type="field_rep" latitude="40" longitude="-10"><titre>West Rep</titre><infos>West and south.</infos></station>
  <station type="field_rep" latitude="70" longitude="2"><titre>North Rep</titre><infos>Far north.</infos></station>
  <station type="sales" latitude="30" longitude="5"><titre>South Sales</titre><infos>Sells in the south.</infos></station>
  <station type="sales" latitude="43,5" longitude=""><titre>Comma Sales</titre><infos>Decimal comma.</infos></station>
  <station type="Sales" latitude="45" longitude="3"><titre>Upper Case</titre><infos>Never shown.</infos></station>
  <station type="depot" latitude="45" longitude="4"><titre>Depot</titre><infos>Never shown.</infos></station>
</network>)";

void StationMapFixture::setUp(const QSize &size, bool positionSensor)
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("ressources")));
    AppPaths::setAppDir(m_folder->path());
    writeStations(Stations);
    m_sensors = std::make_unique<FakeSensorBackend>(false, positionSensor);
    m_server = std::make_unique<LoopbackHttpServer>();
    // Held before a map exists, so the connectivity probe cannot be answered too early.
    m_server->hold(QStringLiteral("/tiles/h00.jpg?g=90"));
    m_server->installAsApplicationProxy();
    m_window = std::make_unique<TestWindow>(size.width(), size.height());
    QVERIFY(m_window->showAndWait());
}

void StationMapFixture::tearDown()
{
    // The map goes first, since it was made with the window's engine and sits in its overlay. If a
    // case already deleted the map, the QPointer is null and this does nothing.
    delete m_map;
    m_window.reset();
    m_server.reset();
    m_sensors.reset();
    m_folder.reset();
}

void StationMapFixture::writeStations(const QByteArray &xml)
{
    QFile file(m_folder->filePath(QStringLiteral("ressources/Stations.xml")));
    // Truncate replaces the list setUp wrote. A case that wants its own list calls this before
    // createMap.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
}

StationMap *StationMapFixture::createMap(bool loaded)
{
    m_map = new StationMap(m_window->width(), m_window->height(), TileHost, Centre, m_window->engine());
    DisplayList::addChild(m_window->overlay(), m_map);
    if (loaded) {
        // The list is a local file: it arrives at the next pass of the event loop.
        for (int i = 0; i < 10 && !m_map->popup; ++i)
            QCoreApplication::processEvents();
    }
    return m_map;
}

// Returns the first match, or null if no list has the title.
Map_Marker *StationMapFixture::pin(const QString &titre) const
{
    for (const QList<Map_Marker *> *list : {&m_map->Maintenance_Pois, &m_map->FieldRep_Pois, &m_map->Sales_Pois}) {
        for (Map_Marker *marker : *list) {
            if (marker->titre == titre)
                return marker;
        }
    }
    return nullptr;
}

// A filter can replace the picture, so ask again after each tap.
QPointF StationMapFixture::pinPoint(const Map_Marker *marker) const
{
    return centreOf(marker->epingle);
}

QPointF StationMapFixture::centreOf(const QQuickItem *item)
{
    return item->parentItem()->mapToScene(DisplayList::displayBounds(item).center());
}

void StationMapFixture::tap(const QPointF &point)
{
    PointerInput::click(m_window.get(), point);
}

void StationMapFixture::step(int ms)
{
    TestClock::instance()->step(ms);
}
