#include "RssDate.h"
#include "RssFeedParser.h"
#include "fuzztarget.h"

// A feed document as the server sends it; its first line also goes through the date reader alone.
VANTREL_FUZZ_TARGET(bytes)
{
    QList<ItemRSS> items;
    QString error;
    RssFeedParser::parse(bytes, &items, &error);
    const QString firstLine = QString::fromUtf8(bytes.left(bytes.indexOf('\n')));
    RssDate::parse(firstLine);
    RssDate::dayText(firstLine);
}
