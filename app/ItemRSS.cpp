/*
 * Stores the three given strings as they are, without any check.
 */
#include "ItemRSS.h"

ItemRSS::ItemRSS(const QString &date, const QString &title, const QString &link)
    : date(date)
    , title(title)
    , link(link)
{ }
