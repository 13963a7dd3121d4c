#pragma once

#include "tilesource.h"

#include <QHash>
#include <QString>

// The station map's tile source: quadkey tiles of the online tile service, spread over four numbered
// servers, or the 64 local tiles of zoom level 3 once the service has been found unreachable.
// The owner sets `type` and `isOnline`, then hands the source to the view again.
class Map_Lorn_Provider : public TileSource
{
public:
    static inline const QString AERIAL = QStringLiteral("AERIAL");
    static inline const QString ROAD = QStringLiteral("ROAD");
    static inline const QString HYBRID = QStringLiteral("HYBRID");

    // Offsets the server choice; drawn once per run (0 to 3) and shared by every source, so that a
    // tile always comes from the same server. Tests may assign it.
    static int serverSalt;

    QString type = HYBRID;
    bool isOnline = false;

    // The fixed parts of an online address, keyed by type: urlStart, server digit, urlMiddle,
    // quadkey, urlEnd.
    QHash<QString, QString> urlStart;
    QHash<QString, QString> urlMiddle;
    QHash<QString, QString> urlEnd;

    // `tileHost` is the bare domain of the tile service, spliced into every online address.
    explicit Map_Lorn_Provider(const QString &tileHost);

    // The quadkey of the tile at a coordinate (column wrapped): one digit 0 to 3 per zoom level.
    QString getZoomString(const TileCoordinate &coordinate) const;

    QSize tileSize() const override;
    TileCoordinate locationCoordinate(const MapLocation &location, double zoom) const override;
    MapLocation coordinateLocation(const TileCoordinate &coordinate) const override;
    QString projectionText() const override;
    TileCoordinate topLeftLimit() const override;
    TileCoordinate bottomRightLimit() const override;
    TileCoordinate sourceCoordinate(const TileCoordinate &coordinate) const override;
    QStringList tileUrls(const TileCoordinate &coordinate) const override;
    QString identity() const override;
};
