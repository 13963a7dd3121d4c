#include "StationsXml.h"
#include "fuzztarget.h"

// Stations.xml as the map reads it; its first line also goes through the coordinate reader alone.
VANTREL_FUZZ_TARGET(bytes)
{
    QString error;
    StationsXml::read(bytes, &error);
    double value = 0;
    StationsXml::readCoordinate(QString::fromUtf8(bytes.left(bytes.indexOf('\n'))), &value);
}
