/*
 * Turns the list into records in one forward pass: readStation consumes each station element, and
 * readCoordinate decides whether the station is kept. Whether the document is well-formed is known
 * only at its end, so records gathered before any damage are dropped together.
 */
#include "StationsXml.h"

#include "debuglog.h"

#include <QXmlStreamReader>
#include <cmath>

namespace StationsXml {

// Leaves `value` untouched on failure. " 48,85 " reads as 48.85; "1,234,5" becomes "1.234,5" and
// is refused, since only the first comma is replaced.
bool readCoordinate(const QString &text, double *value)
{
    QString number = text.trimmed();
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0)
        number[comma] = QLatin1Char('.');
    if (number.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    const double read = number.toDouble(&ok);
    // toDouble also takes "inf" and "nan", which place nothing on a map.
    if (!ok || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

namespace {

// Reads the station element the reader stands on, up to its end.
bool readStation(QXmlStreamReader &xml, StationRecord *station)
{
    // Taken before any child is read, because the reader holds only the current element's
    // attributes.
    const QXmlStreamAttributes attributes = xml.attributes();
    station->type = attributes.value(QLatin1String("type")).toString();
    const QString latitude = attributes.value(QLatin1String("latitude")).toString();
    const QString longitude = attributes.value(QLatin1String("longitude")).toString();
    bool haveTitre = false;
    bool haveInfos = false;
    // Every branch must consume its child whole. The loop then ends on the station's own end tag,
    // where the caller's loop expects the reader.
    while (xml.readNextStartElement()) {
        // The first titre and the first infos count; repeats are skipped like unknown elements.
        if (xml.name() == QLatin1String("titre") && !haveTitre) {
            station->titre = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            haveTitre = true;
        } else if (xml.name() == QLatin1String("infos") && !haveInfos) {
            station->infos = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            haveInfos = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    const bool placed = readCoordinate(latitude, &station->location.latitude)
        && readCoordinate(longitude, &station->location.longitude);
    if (!placed)
        qCDebug(lcVantrel).noquote() << "station" << station->titre << "left out: coordinates" << latitude << longitude
                                     << "are not numbers";
    return placed;
}

} // namespace

QList<StationRecord> read(const QByteArray &document, QString *error)
{
    QList<StationRecord> stations;
    QXmlStreamReader xml(document);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("station")) {
                xml.skipCurrentElement();
                continue;
            }
            StationRecord station;
            if (readStation(xml, &station))
                stations.append(station);
        }
    }
    // Reads on to the end, so that damage after the root also counts.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError()) {
        if (error)
            *error = xml.errorString();
        // An empty list alone is ambiguous, as a sound document may hold no stations; `error`
        // tells the two apart.
        return {};
    }
    if (error)
        error->clear();
    return stations;
}

} // namespace StationsXml
