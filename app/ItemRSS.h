#pragma once

#include <QString>

// One press release of the maker's feed, as the news page shows it.
class ItemRSS
{
public:
    ItemRSS(const QString &date, const QString &title, const QString &link);

    // Publication day "MM-dd-yyyy" in the device's zone; empty when the feed gave no readable date.
    QString date;
    // As the feed gives it: markup it carries is removed only when shown.
    QString title;
    QString link;
};
