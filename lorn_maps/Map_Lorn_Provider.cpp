#include "Map_Lorn_Provider.h"

#include "debuglog.h"
#include "sphericalmercator.h"

#include <QRandomGenerator>
#include <cmath>

namespace {

// Only zoom level 3 has local tiles.
constexpr int offlineZoom = 3;

// Whole part of a number as a 32-bit two's complement integer, wrapped modulo 2^32, so that the
// quadkey's bits are defined for any row or column, however large or not finite.
qint32 toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double range = 4294967296.0;
    double wrapped = std::fmod(std::trunc(value), range);
    if (wrapped < 0.0)
        wrapped += range;
    return static_cast<qint32>(static_cast<quint32>(wrapped));
}

bool isFinite(const TileCoordinate &coordinate)
{
    return std::isfinite(coordinate.row) && std::isfinite(coordinate.column) && std::isfinite(coordinate.zoom);
}

} // namespace

int Map_Lorn_Provider::serverSalt = static_cast<int>(QRandomGenerator::global()->generateDouble() * 4.0);

Map_Lorn_Provider::Map_Lorn_Provider(const QString &tileHost)
{
    const QHash<QString, QString> letters {
        {AERIAL, QStringLiteral("a")}, {ROAD, QStringLiteral("r")}, {HYBRID, QStringLiteral("h")}};
    const QHash<QString, QString> suffixes {{AERIAL, QStringLiteral(".jpeg?g=90")},
                                            {ROAD, QStringLiteral(".png?g=90")},
                                            {HYBRID, QStringLiteral(".jpeg?g=90")}};
    for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
        urlStart.insert(it.key(), QStringLiteral("http://") + it.value());
        urlMiddle.insert(it.key(), QLatin1Char('.') + tileHost + QStringLiteral("/tiles/") + it.value());
        urlEnd.insert(it.key(), suffixes.value(it.key()));
    }
}

QString Map_Lorn_Provider::getZoomString(const TileCoordinate &coordinate) const
{
    const TileCoordinate source = sourceCoordinate(coordinate);
    const quint32 row = static_cast<quint32>(toInt32(source.row));
    const quint32 column = static_cast<quint32>(toInt32(source.column));
    const int zoom = qBound(0, static_cast<int>(toInt32(source.zoom)), 32);
    QString quadkey;
    quadkey.reserve(zoom);
    for (int bit = zoom - 1; bit >= 0; --bit) {
        const int digit = 2 * int((row >> bit) & 1u) + int((column >> bit) & 1u);
        quadkey.append(QLatin1Char(char('0' + digit)));
    }
    return quadkey;
}

QSize Map_Lorn_Provider::tileSize() const
{
    return QSize(256, 256);
}

TileCoordinate Map_Lorn_Provider::locationCoordinate(const MapLocation &location, double zoom) const
{
    return SphericalMercator::toCoordinate(location, zoom);
}

MapLocation Map_Lorn_Provider::coordinateLocation(const TileCoordinate &coordinate) const
{
    return SphericalMercator::toLocation(coordinate);
}

QString Map_Lorn_Provider::projectionText() const
{
    return SphericalMercator::description();
}

TileCoordinate Map_Lorn_Provider::topLeftLimit() const
{
    return TileCoordinate {0.0, 0.0, 2.0};
}

TileCoordinate Map_Lorn_Provider::bottomRightLimit() const
{
    // Past the 4096 rows and columns of zoom 12, so that the view may show a margin beyond the
    // eastern and southern edges.
    return TileCoordinate {4200.0, 4200.0, 12.0};
}

TileCoordinate Map_Lorn_Provider::sourceCoordinate(const TileCoordinate &coordinate) const
{
    const double columns = std::exp2(coordinate.zoom);
    double column = std::fmod(coordinate.column, columns);
    if (column < 0.0)
        column += columns;
    // A tiny negative remainder plus the width rounds up to the width itself.
    if (column >= columns)
        column -= columns;
    return TileCoordinate {coordinate.row, column, coordinate.zoom};
}

QStringList Map_Lorn_Provider::tileUrls(const TileCoordinate &coordinate) const
{
    if (!isFinite(coordinate)) {
        qCDebug(lcVantrel) << "Map_Lorn_Provider: no tile at" << coordinate;
        return {};
    }
    const TileCoordinate source = sourceCoordinate(coordinate);
    if (source.row < 0.0 || source.row >= std::exp2(source.zoom))
        return {};

    const QString quadkey = getZoomString(coordinate);
    if (!isOnline) {
        if (quadkey.size() != offlineZoom)
            return {};
        return {QStringLiteral("ressources/map/h") + quadkey + QStringLiteral(".jpg")};
    }

    if (!urlStart.contains(type) || !urlMiddle.contains(type) || !urlEnd.contains(type)) {
        qCDebug(lcVantrel) << "Map_Lorn_Provider: unknown tile type" << type;
        return {};
    }
    // The server digit comes from the coordinate as the view asked for it, before the column wrap.
    const double sum = serverSalt + coordinate.row + coordinate.column + coordinate.zoom;
    const int server = static_cast<int>(std::fmod(std::fabs(sum), 4.0));
    return {urlStart.value(type) + QString::number(server) + urlMiddle.value(type) + quadkey + urlEnd.value(type)};
}

QString Map_Lorn_Provider::identity() const
{
    return QStringLiteral("LORN_MAP");
}
