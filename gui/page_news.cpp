/*
 * Fills the rows of a news list, finding each part by a name made of a prefix and the row number.
 * setInfos() passes the title through shownTitle(), which cleans it with cleanTitle() before
 * cutting it. A row number out of range changes nothing, and a child the artwork lacks is skipped.
 */
#include "page_news.h"

#include "debuglog.h"
#include "displaylist.h"
#include "textfield.h"

#include <QRegularExpression>

page_news::page_news(QQuickItem *parent)
    : QQuickItem(parent)
{ }

QString page_news::cleanTitle(const QString &title)
{
    static const QRegularExpression tags(QStringLiteral("<[^>\\r\\n]*>"));
    static const QRegularExpression escapedTags(QStringLiteral("lt;[^\\r\\n]*?gt;"));
    QString text = title;
    text.remove(tags);
    text.remove(escapedTags);
    // The pattern for escaped tags does not take in the & in front: "&lt;b&gt;News" is "&News" at
    // this point, and dropping the first & leaves "News".
    const qsizetype ampersand = text.indexOf(QLatin1Char('&'));
    if (ampersand >= 0)
        text.remove(ampersand, 1);
    return text;
}

QString page_news::shownTitle(const QString &title)
{
    const QString cleaned = cleanTitle(title);
    // The length of the title as received decides, not that of what is left of it.
    if (title.size() < TITLE_MAX)
        return cleaned;
    // Because the received length decides, a title of 60 characters that cleans down to 40 is
    // shown whole and still gets the dots.
    return cleaned.left(TITLE_MAX) + QStringLiteral("...");
}

void page_news::setInfos(int i, const QString &date, const QString &title, const QString &)
{
    if (i < 0 || i >= ROWS) {
        qCDebug(lcVantrel).noquote() << "news list: no row" << i;
        return;
    }
    if (TextField *field = dateField(i))
        field->setText(date);
    if (TextField *field = infoField(i))
        field->setHtmlText(shownTitle(title));
}

void page_news::setLinkShown(int i, bool shown)
{
    if (i < 0 || i >= ROWS)
        return;
    if (QQuickItem *button = rowPart("lien", i))
        button->setVisible(shown);
}

QQuickItem *page_news::rowPart(const char *prefix, int i) const
{
    // Prefix "lien" and row 3 give "lien3".
    const QString name = QLatin1String(prefix) + QString::number(i);
    QQuickItem *item = DisplayList::child(this, name);
    if (!item)
        qCDebug(lcVantrel).noquote() << "news list has no child" << name;
    return item;
}

QList<QQuickItem *> page_news::rowParts(int i) const
{
    QList<QQuickItem *> parts;
    for (const char *prefix : {"date", "info", "lien"}) {
        if (QQuickItem *item = rowPart(prefix, i))
            parts.append(item);
    }
    return parts;
}

QQuickItem *page_news::youtube_channel_instance() const
{
    return DisplayList::child(this, QStringLiteral("youtube_channel_instance"));
}

TextField *page_news::dateField(int i) const
{
    QQuickItem *item = rowPart("date", i);
    return item ? TextField::of(item) : nullptr;
}

TextField *page_news::infoField(int i) const
{
    QQuickItem *item = rowPart("info", i);
    return item ? TextField::of(item) : nullptr;
}
