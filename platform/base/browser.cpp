#include "browser.h"

#include "debuglog.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
Browser *installedBrowser = nullptr;
}

bool Browser::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCDebug(lcBrowser) << "refused browser address" << address;
        return false;
    }
    return launch(url.toString());
}

Browser *Browser::instance()
{
    if (!installedBrowser) {
        static DesktopBrowser desktop;
        installedBrowser = &desktop;
    }
    return installedBrowser;
}

void Browser::setInstance(Browser *browser)
{
    installedBrowser = browser;
}

bool DesktopBrowser::launch(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}
