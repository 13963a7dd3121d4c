#pragma once

#include <QDateTime>
#include <QString>

// Publication dates of an RSS 2.0 feed (RFC 822 date-times) and the day text the news rows show.
namespace RssDate {

// The instant of an RFC 822 date-time. Beyond what Qt reads itself, it takes the zone names of
// RFC 822 (GMT, UT, EST, PDT...), two-digit years, a missing seconds field and a weekday that does
// not match the date, all of which real feeds carry. Invalid when the text cannot be read.
QDateTime parse(const QString &text);

// The day of that instant in the device's local time zone, "MM-dd-yyyy" under the locale en-US;
// empty when the text cannot be read.
QString dayText(const QString &pubDate);

} // namespace RssDate
