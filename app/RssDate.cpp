#include "RssDate.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Offsets of the zone names that RFC 822 defines, in minutes east of UTC. Its military letters were
// defined with the wrong sign, so RFC 2822 reads them as an unknown zone: UTC here.
int namedZoneOffset(const QString &zone, bool *known)
{
    static const QHash<QString, int> zones = {
        {QStringLiteral("GMT"), 0},       {QStringLiteral("UT"), 0},        {QStringLiteral("UTC"), 0},
        {QStringLiteral("Z"), 0},         {QStringLiteral("EST"), -5 * 60}, {QStringLiteral("EDT"), -4 * 60},
        {QStringLiteral("CST"), -6 * 60}, {QStringLiteral("CDT"), -5 * 60}, {QStringLiteral("MST"), -7 * 60},
        {QStringLiteral("MDT"), -6 * 60}, {QStringLiteral("PST"), -8 * 60}, {QStringLiteral("PDT"), -7 * 60},
    };
    const QString upper = zone.toUpper();
    *known = true;
    if (zones.contains(upper))
        return zones.value(upper);
    if (upper.size() == 1 && upper.at(0).isLetter() && upper != QLatin1String("J"))
        return 0;
    *known = false;
    return 0;
}

// The same date-time in the one form Qt reads without fail: "dd MMM yyyy hh:mm:ss +hhmm".
QString canonical(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^(?:[A-Za-z]+\\s*,\\s*)?(\\d{1,2})\\s+([A-Za-z]{3})[A-Za-z]*\\.?\\s+(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})"
        "(?::(\\d{2}))?(?:\\s+([+-]\\d{4}|[A-Za-z]{1,3}))?$"));
    const QRegularExpressionMatch m = form.match(text.simplified());
    if (!m.hasMatch())
        return QString();

    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    QString zone = m.captured(7);
    if (zone.isEmpty()) {
        zone = QStringLiteral("+0000");
    } else if (!zone.startsWith(QLatin1Char('+')) && !zone.startsWith(QLatin1Char('-'))) {
        bool known = false;
        const int offset = namedZoneOffset(zone, &known);
        if (!known)
            return QString();
        zone = QStringLiteral("%1%2%3")
                   .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                   .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    }
    QString month = m.captured(2).toLower();
    month[0] = month.at(0).toUpper();
    return QStringLiteral("%1 %2 %3 %4:%5:%6 %7")
        .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(month)
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(m.captured(4).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(5), m.captured(6).isEmpty() ? QStringLiteral("00") : m.captured(6), zone);
}

} // namespace

QDateTime RssDate::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QDateTime();
    // Our own reading first: Qt takes a two-digit year as a year of the first century.
    const QString normalised = canonical(trimmed);
    return QDateTime::fromString(normalised.isEmpty() ? trimmed : normalised, Qt::RFC2822Date);
}

QString RssDate::dayText(const QString &pubDate)
{
    const QDateTime instant = parse(pubDate);
    if (!instant.isValid())
        return QString();
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(instant.toLocalTime(), QStringLiteral("MM-dd-yyyy"));
}
