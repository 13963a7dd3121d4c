#include "networkaccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {
// A stalled server must end in a failure, not in a request that never completes.
constexpr int TransferTimeoutMs = 30000;
} // namespace

QNetworkAccessManager *NetworkAccess::manager()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        shared->setTransferTimeout(TransferTimeoutMs);
    }
    return shared;
}

void NetworkAccess::discard(QNetworkReply *reply, const QObject *receiver)
{
    if (!reply)
        return;
    reply->disconnect(receiver);
    reply->deleteLater();
}
