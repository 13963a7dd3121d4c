/*
 * Reads the feed in one forward pass, from root to channel to item. Each level consumes its
 * element up to the end tag, so the loop of the level above goes on with the next sibling. Items
 * gather in a local list and reach the caller only after the whole document has been read without
 * error.
 */
#include "RssFeedParser.h"

#include "RssDate.h"

#include <QXmlStreamReader>

namespace {

// The empty namespace matters: a prefixed element such as atom:link has the local name "link" too,
// and must not be taken for the item's own.
bool isPlain(const QXmlStreamReader &xml, QLatin1String name)
{
    return xml.isStartElement() && xml.namespaceUri().isEmpty() && xml.name() == name;
}

// The element's content as text; child elements stay in it as markup, as a title may carry them.
QString innerText(QXmlStreamReader &xml)
{
    QString text;
    // Counts the child elements still open. For "a<b>c</b>" it goes 0, 1, 0, and the next end tag,
    // met at 0, is the element's own and ends the loop.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            text += QLatin1Char('<');
            text += xml.qualifiedName();
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                text += QStringLiteral(" %1=\"%2\"").arg(attribute.qualifiedName(), attribute.value());
            text += QLatin1Char('>');
        } else if (xml.isEndElement()) {
            if (depth == 0)
                break;
            --depth;
            text += QStringLiteral("</%1>").arg(xml.qualifiedName());
        }
    }
    return text;
}

// An element that is missing leaves its text empty; the item is kept all the same.
ItemRSS readItem(QXmlStreamReader &xml)
{
    QString pubDate, title, link;
    bool hasDate = false, hasTitle = false, hasLink = false;
    while (xml.readNextStartElement()) {
        // The first element of each name counts, as a reader of the feed sees it.
        if (!hasDate && isPlain(xml, QLatin1String("pubDate"))) {
            pubDate = innerText(xml);
            hasDate = true;
        } else if (!hasTitle && isPlain(xml, QLatin1String("title"))) {
            title = innerText(xml);
            hasTitle = true;
        } else if (!hasLink && isPlain(xml, QLatin1String("link"))) {
            link = innerText(xml).trimmed();
            hasLink = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    return ItemRSS(RssDate::dayText(pubDate), title, link);
}

void readChannel(QXmlStreamReader &xml, QList<ItemRSS> &found)
{
    while (xml.readNextStartElement()) {
        if (isPlain(xml, QLatin1String("item")))
            found.append(readItem(xml));
        else
            xml.skipCurrentElement();
    }
}

} // namespace

bool RssFeedParser::parse(const QByteArray &document, QList<ItemRSS> *items, QString *error)
{
    QXmlStreamReader xml(document);
    QList<ItemRSS> found;
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (isPlain(xml, QLatin1String("channel")))
                readChannel(xml, found);
            else
                xml.skipCurrentElement();
        }
    }
    // Whatever follows the root element must still be well-formed.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    // readNextStartElement returns false at an end tag and on an error alike, so an error met in
    // the nested loops shows up only here.
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("line %1, column %2: %3")
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber())
                         .arg(xml.errorString());
        return false;
    }
    if (items)
        items->append(found);
    return true;
}
