#pragma once

#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class TextField;

// The list of the news page: eight rows of date, title and link button (`date0`..`date7`,
// `info0`..`info7`, `lien0`..`lien7`) and the channel button `youtube_channel_instance`. The row of
// a child is the last character of its name. It knows nothing of the feed: the controller fills it.
class page_news : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PageNews)

public:
    static constexpr int ROWS = 8;
    // Titles of this many characters or more, as received, are cut to it and end in "...".
    static constexpr int TITLE_MAX = 48;

    explicit page_news(QQuickItem *parent = nullptr);

    // Fills row i (0 to 7): the date as received, the title cleaned and cut, as HTML. The link is the
    // controller's business: the page does not use it.
    void setInfos(int i, const QString &date, const QString &title, const QString &link);
    // Shows or hides the link button of row i; the controller hides it on rows without an item.
    void setLinkShown(int i, bool shown);

    // Removes tags and escaped tags (neither across a line break), then the first "&" left.
    static QString cleanTitle(const QString &title);
    // The cleaned title, cut when the title as received is long.
    static QString shownTitle(const QString &title);

    // The date, title and link button of row i, those the artwork has.
    QList<QQuickItem *> rowParts(int i) const;
    QQuickItem *youtube_channel_instance() const;
    TextField *dateField(int i) const;
    TextField *infoField(int i) const;

private:
    QQuickItem *rowPart(const char *prefix, int i) const;
};
