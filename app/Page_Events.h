#pragma once

#include "ItemRSS.h"

#include <QList>
#include <QObject>
#include <QString>

class QQuickItem;
class TextLoader;
class page_news;

// Reads the maker's press-release feed once and keeps its items for the news page, which the
// controller fills from them at each opening.
class Page_Events : public QObject
{
    Q_OBJECT

public:
    // The feed address is the setting read when the reader is made.
    explicit Page_Events(QObject *parent = nullptr);

    // Requests the feed at ADRESSE_RSS and returns at once; ArrayRSS is filled, in one step, when the
    // whole response has arrived. A feed that cannot be read, or larger than RSS_MAX_BYTES, leaves the
    // list as it was. The answer's bytes are not kept once read.
    void loadRSS();

    // Fills the eight rows of the news list from the list as it is now: the first items in feed order,
    // then blank rows; only a row with an item shows its link button. Returns how many rows show an item.
    int setRows(page_news *news) const;
    // The row of a part of the news list (`date3`, `info3`, `lien3` give 3): the last character of its
    // name read as a number; -1 when there is none.
    static int rowOf(const QQuickItem *part);
    // Opens the link of the item at `index` in the system browser. An index with no item or an item
    // without a link opens nothing.
    bool openLink(int index) const;
    // Opens the maker's channel page on the video-sharing service (a setting).
    static bool openChannel();

    // A feed answer beyond this size is refused as unreadable: a press-release feed is a small
    // fraction of it, and an endless or runaway answer must not grow without bound.
    static constexpr qint64 RSS_MAX_BYTES = 4 * 1024 * 1024;

    QString ADRESSE_RSS;
    // In feed order; appended to, never cleared.
    QList<ItemRSS> ArrayRSS;

signals:
    // The feed has been read: ArrayRSS holds its items.
    void RSSLoaded();
    // The feed could not be fetched or read; the list is unchanged.
    void RSSFailed(const QString &error);

private:
    void onFeed(const QByteArray &document);
    void onFailure(const QString &error);

    TextLoader *m_loader = nullptr;
};
