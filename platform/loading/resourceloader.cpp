/*
 * Turns a source string into bytes for the subclass's deliver(), by a queued file read or a
 * network reply, and turns what goes wrong into failed(). load() picks the way, and both ways end
 * in conclude() or fail(), which clear the loading flag before they hand anything on. The request
 * number ties the deferred steps together: cancel(), and so load(), raises it, and a callback that
 * carries an older number returns without a result.
 */
#include "resourceloader.h"

#include "apppaths.h"
#include "debuglog.h"
#include "networkaccess.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace {

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("larger than %1 bytes").arg(maxBytes);
}

} // namespace

ResourceLoader::ResourceLoader(QObject *parent)
    : QObject(parent)
{ }

ResourceLoader::~ResourceLoader()
{
    // The reply's parent is the network manager, not this loader, so it has to be given up
    // explicitly.
    dropReply();
}

bool ResourceLoader::isRemote(const QString &source)
{
    return source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void ResourceLoader::load(const QString &source)
{
    // Raises the number before it is copied below. If m_request was 4, this load runs as 5, and a
    // queued read that still carries 4 does nothing.
    cancel();
    m_source = source;
    m_loading = true;
    const quint64 request = m_request;
    if (isRemote(source)) {
        startRemote(request);
        return;
    }
    // Queued, so that no result is emitted before load() has returned.
    QMetaObject::invokeMethod(
        this, [this, request] { readLocal(request); }, Qt::QueuedConnection);
}

void ResourceLoader::cancel()
{
    ++m_request;
    m_loading = false;
    dropReply();
}

void ResourceLoader::readLocal(quint64 request)
{
    if (request != m_request)
        return;
    const bool fileUrl = m_source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
    const QString path = AppPaths::resolve(fileUrl ? QUrl(m_source).toLocalFile() : m_source);
    // The source itself is tested for emptiness, so the refusal does not depend on what resolve()
    // makes of an empty path.
    if (m_source.isEmpty() || QFileInfo(path).isDir()) {
        fail(QStringLiteral("no file named in \"%1\"").arg(m_source));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return;
    }
    // Read no further than the limit: a device file or a pipe may never end.
    const QByteArray data = m_maxBytes > 0 ? file.read(m_maxBytes + 1) : file.readAll();
    // One byte past the limit is enough to tell: with a limit of 100, a file of 100 bytes passes,
    // and a longer one yields 101 and is refused.
    if (m_maxBytes > 0 && data.size() > m_maxBytes) {
        fail(tooLarge(m_maxBytes));
        return;
    }
    conclude(data);
}

void ResourceLoader::startRemote(quint64 request)
{
    const QUrl url(m_source);
    if (!url.isValid() || url.host().isEmpty()) {
        // Reported from the event loop like any other failure; the number is compared again
        // because cancel() or another load() may come first.
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (request == m_request)
                    fail(QStringLiteral("invalid address \"%1\"").arg(m_source));
            },
            Qt::QueuedConnection);
        return;
    }
    m_reply = NetworkAccess::manager()->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::finished, this, [this, request] { finishRemote(request); });
    if (m_maxBytes > 0) {
        // The reply then reads from the connection no more than about twice the limit, however fast
        // the answer comes; room enough past the limit that an answer beyond it is always seen.
        // Its progress signal is held back between steps, its data signal is not.
        m_reply->setReadBufferSize(2 * m_maxBytes + 1);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, [this, request] { checkRemoteSize(request); });
        connect(m_reply, &QNetworkReply::readyRead, this, [this, request] { checkRemoteSize(request); });
    }
}

void ResourceLoader::checkRemoteSize(quint64 request)
{
    // The limit is tested again because setMaxBytes() can lift it during the transfer.
    if (request != m_request || !m_reply || m_maxBytes <= 0)
        return;
    // The announced length refuses a large answer before it arrives; the count stops one without it.
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Nothing is read from the reply before finishRemote(), so bytesAvailable() counts all of the
    // body received so far.
    if (m_reply->bytesAvailable() <= m_maxBytes && (!announced.isValid() || announced.toLongLong() <= m_maxBytes))
        return;
    // Dropped before failed() goes out: a slot may call load() at once, and dropping afterwards
    // would take the new reply.
    dropReply();
    fail(tooLarge(m_maxBytes));
}

void ResourceLoader::finishRemote(quint64 request)
{
    QNetworkReply *reply = m_reply;
    if (request != m_request || !reply)
        return;
    m_reply = nullptr;
    // This runs inside the reply's own finished signal, so the deletion waits for the event loop,
    // and the reply can still be read below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        QString error = reply->errorString();
        if (status.isValid())
            error += QStringLiteral(" (HTTP %1)").arg(status.toInt());
        fail(error);
        return;
    }
    conclude(reply->readAll());
}

void ResourceLoader::conclude(const QByteArray &data)
{
    // Cleared before deliver(), whose signal may lead a slot to call load(); clearing it
    // afterwards would mark that new request as idle.
    m_loading = false;
    QString error;
    if (!deliver(data, &error))
        fail(error);
}

void ResourceLoader::fail(const QString &error)
{
    m_loading = false;
    qCDebug(lcLoading).noquote() << "loading" << m_source << "failed:" << error;
    emit failed(error);
}

void ResourceLoader::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    // Cleared first, so that a finished signal raised while the reply is given up finds none in
    // finishRemote() and is ignored.
    m_reply = nullptr;
    NetworkAccess::discard(reply, this);
}
