/*
 * Gives a QML engine access managers that swap each request for one that cannot succeed.
 */
#include "localonlynetwork.h"

#include "debuglog.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>

namespace {

class RefusingAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    // The caller still gets an ordinary reply object and sees a failed load; the wanted address
    // goes only to the log.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        qCDebug(lcVantrel).noquote() << "screens may not load" << request.url().toString() << "- refused";
        // A scheme no manager serves: the reply fails at once and nothing leaves the machine.
        return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(QStringLiteral("refused:"))), data);
    }
};

} // namespace

void LocalOnlyNetwork::install(QQmlEngine *engine)
{
    // The engine does not own its factory, so the factory has to outlive it; a static does. It
    // holds no state, so several engines and threads can share it.
    static LocalOnlyNetwork factory;
    if (engine && !engine->networkAccessManagerFactory())
        engine->setNetworkAccessManagerFactory(&factory);
}

QNetworkAccessManager *LocalOnlyNetwork::create(QObject *parent)
{
    return new RefusingAccessManager(parent);
}
