/*
 * Fetches the press feed, keeps its items, and serves them to the news rows and to link opening.
 * loadRSS starts the transfer; its answer reaches onFeed, which parses it and emits RSSLoaded,
 * while a failed transfer and a parse error both end in onFailure and RSSFailed. Row numbers and
 * item indexes are the same, so what rowOf reads from a tapped part's name can be passed to
 * openLink as it is.
 */
#include "Page_Events.h"

#include "RssFeedParser.h"
#include "Settings.h"
#include "browser.h"
#include "debuglog.h"
#include "page_news.h"
#include "textloader.h"

#include <QQuickItem>

Page_Events::Page_Events(QObject *parent)
    : QObject(parent)
    , ADRESSE_RSS(Settings::current().pressFeedAddress)
    , m_loader(new TextLoader(this))
{
    m_loader->setMaxBytes(RSS_MAX_BYTES);
    connect(m_loader, &TextLoader::loaded, this, [this](const QByteArray &data) { onFeed(data); });
    connect(m_loader, &TextLoader::failed, this, [this](const QString &error) { onFailure(error); });
}

void Page_Events::loadRSS()
{
    qCDebug(lcVantrel).noquote() << "news feed requested:" << ADRESSE_RSS;
    m_loader->load(ADRESSE_RSS);
}

void Page_Events::onFeed(const QByteArray &document)
{
    QString error;
    const bool read = RssFeedParser::parse(document, &ArrayRSS, &error);
    // `document` is the loader's copy: it goes here, once the items are taken.
    m_loader->clear();
    if (!read) {
        onFailure(QStringLiteral("not a well-formed XML document: ") + error);
        return;
    }
    qCDebug(lcVantrel).noquote() << "news feed read:" << ArrayRSS.size() << "items";
    emit RSSLoaded();
}

void Page_Events::onFailure(const QString &error)
{
    qCDebug(lcVantrel).noquote() << "news feed" << ADRESSE_RSS << "not read:" << error;
    emit RSSFailed(error);
}

int Page_Events::setRows(page_news *news) const
{
    if (!news)
        return 0;
    int filled = 0;
    // With five items, rows 0 to 4 are filled, the rows from 5 on are blanked and lose their link
    // button, and the result is 5.
    for (int i = 0; i < page_news::ROWS; ++i) {
        const bool hasItem = i < ArrayRSS.size();
        if (hasItem) {
            const ItemRSS &item = ArrayRSS.at(i);
            news->setInfos(i, item.date, item.title, item.link);
            ++filled;
        } else {
            news->setInfos(i, QString(), QString(), QString());
        }
        // An item without title or date still opens its link: its button stays.
        news->setLinkShown(i, hasItem);
    }
    return filled;
}

int Page_Events::rowOf(const QQuickItem *part)
{
    const QString name = part ? part->objectName() : QString();
    if (name.isEmpty() || !name.back().isDigit())
        return -1;
    // Only the last character counts, so this naming works for rows 0 to 9.
    return name.back().digitValue();
}

bool Page_Events::openLink(int index) const
{
    // This also takes in the -1 that rowOf gives for a part without a row.
    if (index < 0 || index >= ArrayRSS.size()) {
        qCDebug(lcVantrel).noquote() << "news row" << index << "has no item";
        return false;
    }
    const QString &link = ArrayRSS.at(index).link;
    if (link.isEmpty()) {
        qCDebug(lcVantrel).noquote() << "news item" << index << "has no link";
        return false;
    }
    return Browser::instance()->open(link);
}

bool Page_Events::openChannel()
{
    return Browser::instance()->open(Settings::current().channelAddress);
}
