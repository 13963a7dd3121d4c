#pragma once

#include "ItemRSS.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads an RSS 2.0 document: every `item` of every `channel` under the root element, in document
// order, none sorted or left out.
namespace RssFeedParser {

// Appends the document's items to `items` only when the whole document is well-formed XML;
// otherwise `items` is left untouched and `error` (when given) says what is wrong.
bool parse(const QByteArray &document, QList<ItemRSS> *items, QString *error = nullptr);

} // namespace RssFeedParser
