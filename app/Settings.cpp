/*
 * Reads the run's settings from an INI file and keeps one shared copy of them. load starts from
 * the built-in defaults and replaces a value only when its key is present and passes its check, so
 * a missing file gives the plain defaults. current loads the default file at the first call;
 * setCurrent puts other settings in its place, and when called first, that file is not read at
 * all.
 */
#include "Settings.h"

#include "apppaths.h"
#include "debuglog.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <optional>

namespace {

// Empty until the first call of current or setCurrent.
std::optional<Settings> currentSettings;

bool isWebAddress(const QString &value)
{
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The tile host is spliced into tile addresses: only a plain DNS name may go there.
bool isHostName(const QString &value)
{
    // The lookahead limits the whole name to 253 characters; each label has 1 to 63 and neither
    // starts nor ends with a hyphen. "tiles.example.com" passes, while "host:8080" and "host/path"
    // do not.
    static const QRegularExpression hostName(QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                                                            ")(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return hostName.match(value).hasMatch();
}

// target must already hold the default, since an absent key or a refused value leaves it as it is.
void readText(const QSettings &ini, const char *key, QString &target, bool (*valid)(const QString &))
{
    if (!ini.contains(QLatin1String(key)))
        return;
    const QString value = ini.value(QLatin1String(key)).toString().trimmed();
    if (valid(value))
        target = value;
    else
        qCDebug(lcVantrel).noquote() << "settings: bad value for" << key << ", default kept:" << target;
}

void readCentre(const QSettings &ini, Settings &settings)
{
    const char *key = "map/initialCentre";
    if (!ini.contains(QLatin1String(key)))
        return;
    // QSettings splits "lat, lon" into a list at the comma.
    const QVariant raw = ini.value(QLatin1String(key));
    // An unquoted 46.0, 2.0 arrives as two parts; a quoted one arrives as a single string and is
    // split below.
    QStringList parts = raw.toStringList();
    if (parts.size() == 1)
        parts = parts.first().split(QLatin1Char(','));
    bool latOk = false;
    bool lonOk = false;
    // With any count of parts but two, both flags stay false, so a lone "46" is refused as a
    // whole.
    const double lat = parts.size() == 2 ? parts.at(0).trimmed().toDouble(&latOk) : 0.0;
    const double lon = parts.size() == 2 ? parts.at(1).trimmed().toDouble(&lonOk) : 0.0;
    // Latitude and longitude are replaced together or not at all. A "nan" fails these comparisons
    // too.
    if (latOk && lonOk && lat >= -85.0511 && lat <= 85.0511 && lon >= -180.0 && lon <= 180.0) {
        settings.mapCentreLatitude = lat;
        settings.mapCentreLongitude = lon;
    } else {
        qCDebug(lcVantrel).noquote() << "settings: bad value for" << key
                                     << ", default kept:" << settings.mapCentreLatitude << settings.mapCentreLongitude;
    }
}

} // namespace

QString Settings::defaultFilePath()
{
    return AppPaths::resolve(QStringLiteral("vantrel.ini"));
}

Settings Settings::load(const QString &iniPath)
{
    Settings settings;
    const QSettings ini(iniPath, QSettings::IniFormat);
    readText(ini, "network/pressFeed", settings.pressFeedAddress, isWebAddress);
    readText(ini, "network/channel", settings.channelAddress, isWebAddress);
    readText(ini, "network/tileHost", settings.tileHost, isHostName);
    readCentre(ini, settings);
    return settings;
}

const Settings &Settings::current()
{
    if (!currentSettings)
        currentSettings = load(defaultFilePath());
    return *currentSettings;
}

void Settings::setCurrent(const Settings &settings)
{
    currentSettings = settings;
}
