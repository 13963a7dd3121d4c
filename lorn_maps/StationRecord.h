#pragma once

#include "maplocation.h"

#include <QString>

// One station of the service network as Stations.xml gives it.
struct StationRecord
{
    QString type;
    MapLocation location;
    QString titre;
    QString infos;
};
