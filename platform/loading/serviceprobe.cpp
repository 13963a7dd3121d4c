/*
 * Sends one GET and sorts its end into two signals: unreachable() when the connection or the proxy
 * failed, reached() for whatever the server answered. probe() checks the address and keeps the
 * reply in m_reply, finish() takes it out again, and isPending() tells whether one is held. A
 * reply still held at destruction goes to NetworkAccess::discard().
 */
#include "serviceprobe.h"

#include "debuglog.h"
#include "networkaccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

ServiceProbe::ServiceProbe(QObject *parent)
    : QObject(parent)
{ }

ServiceProbe::~ServiceProbe()
{
    NetworkAccess::discard(m_reply, this);
}

bool ServiceProbe::probe(const QString &address)
{
    // Strict parsing refuses malformed text, such as a raw space, where the default mode would
    // repair it.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    m_reply = NetworkAccess::manager()->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::finished, this, &ServiceProbe::finish);
    return true;
}

bool ServiceProbe::isPending() const
{
    return !m_reply.isNull();
}

void ServiceProbe::finish()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    const QNetworkReply::NetworkError error = reply->error();
    // Below 200: the connection itself or the proxy failed; above, the server answered.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) {
        qCDebug(lcLoading).noquote() << "probe of" << reply->url().toString() << "failed:" << reply->errorString();
        emit unreachable(reply->errorString());
        return;
    }
    emit reached();
}
