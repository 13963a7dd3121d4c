/*
 * Checks an address in open() before the installed backend's launch() gets it, so a replaced
 * backend is held to the same checks.
 */
#include "browser.h"

#include "backendslot.h"
#include "debuglog.h"

#include <QDesktopServices>
#include <QUrl>

bool Browser::open(const QString &address)
{
    // An address without a scheme parses as a bare path and is refused for its empty host.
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
    return BackendSlot<Browser, DesktopBrowser>::get();
}

void Browser::setInstance(Browser *browser)
{
    BackendSlot<Browser, DesktopBrowser>::set(browser);
}

bool DesktopBrowser::launch(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}
