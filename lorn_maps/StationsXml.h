#pragma once

#include "StationRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the station list: the elements named "station" right under the root (whatever the root's name),
// in document order. A coordinate may use a decimal comma; an empty or missing one reads as 0.
namespace StationsXml {

// Reads a whole document. A document that is not well-formed gives no station at all (and `error` says
// why); a station whose coordinates do not read as numbers is left out.
QList<StationRecord> read(const QByteArray &document, QString *error = nullptr);

// One coordinate's text: the first "," becomes ".", blanks around it are ignored, empty reads as 0.
// Returns false for a text that is no finite number.
bool readCoordinate(const QString &text, double *value);

} // namespace StationsXml
