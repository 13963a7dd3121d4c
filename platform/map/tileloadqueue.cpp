/*
 * Moves each address from the waiting list through the running table to a loaded() or failed()
 * signal. startNext() fills the free places: local files are read and decoded on a worker thread,
 * web tiles are fetched first and then decoded there. Both ways end in finish(), which frees the
 * place and calls startNext() again. Each start gets a fresh id, so a late result whose address
 * and id no longer match the running table is dropped.
 */
#include "tileloadqueue.h"

#include "apppaths.h"
#include "maplog.h"
#include "networkaccess.h"
#include "tilecache.h"
#include "tilenetwork.h"

#include <QBuffer>
#include <QFile>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

struct Decoded
{
    QImage image;
    QString error;
};

bool isRemote(const QString &url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// Runs on a worker thread, so it works on its own QByteArray and touches no member of the queue.
Decoded decodeBytes(QByteArray data)
{
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    Decoded result;
    result.image = reader.read();
    if (result.image.isNull())
        result.error = reader.errorString();
    return result;
}

Decoded readAndDecode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QImage(), file.errorString()};
    return decodeBytes(file.readAll());
}

} // namespace

TileLoadQueue::TileLoadQueue(QObject *parent)
    : QObject(parent)
{ }

TileLoadQueue::~TileLoadQueue()
{
    clear();
}

void TileLoadQueue::setMaxConcurrent(int count)
{
    // With a limit of 0 startNext() would never start anything. Lowering the limit cancels no
    // running load; new ones wait until enough have finished.
    m_maxConcurrent = qMax(1, count);
    startNext();
}

void TileLoadQueue::setWanted(const QStringList &urls)
{
    // A copy of the keys, because cancel() removes entries from the table while the loop runs.
    const QStringList running = m_running.keys();
    for (const QString &url : running) {
        if (!urls.contains(url))
            cancel(url);
    }
    // Rebuilt from scratch to take over the new order. With B and D running and A, B, C wanted, D
    // is cancelled, B goes on and the list becomes A, C.
    m_waiting.clear();
    for (const QString &url : urls) {
        if (!m_running.contains(url) && !m_waiting.contains(url))
            m_waiting.append(url);
    }
    startNext();
}

void TileLoadQueue::clear()
{
    m_waiting.clear();
    const QStringList running = m_running.keys();
    for (const QString &url : running)
        cancel(url);
}

void TileLoadQueue::cancel(const QString &url)
{
    // The entry goes first, so a handler that runs during the discard finds nothing to finish. A
    // local load has no reply: its worker runs on and finish() drops the result.
    const Running entry = m_running.take(url);
    NetworkAccess::discard(entry.reply, this);
}

void TileLoadQueue::startNext()
{
    while (m_running.size() < m_maxConcurrent && !m_waiting.isEmpty()) {
        const QString url = m_waiting.takeFirst();
        const quint64 id = m_nextId++;
        m_running.insert(url, Running{id, nullptr});
        emit started(url);
        if (isRemote(url))
            startRemote(url, id);
        else
            startLocal(url, id);
    }
}

void TileLoadQueue::startLocal(const QString &url, quint64 id)
{
    auto *watcher = new QFutureWatcher<Decoded>(this);
    // Connected before setFuture(), so that the end of a very short job is not missed.
    connect(watcher, &QFutureWatcher<Decoded>::finished, this, [this, watcher, url, id] {
        const Decoded result = watcher->result();
        watcher->deleteLater();
        finish(url, id, result.image, result.error);
    });
    watcher->setFuture(QtConcurrent::run(readAndDecode, AppPaths::resolve(url)));
}

void TileLoadQueue::startRemote(const QString &url, quint64 id)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = TileNetwork::manager()->get(request);
    m_running[url].reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, id] {
        reply->deleteLater();
        const auto found = m_running.constFind(url);
        if (found == m_running.constEnd() || found->id != id)
            return;
        // The status is 0 when the reply carries no HTTP status; otherwise only 200 counts as a
        // picture.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || (status != 0 && status != 200)) {
            finish(url, id, QImage(), reply->errorString());
            return;
        }
        decode(url, id, reply->readAll());
    });
}

void TileLoadQueue::decode(const QString &url, quint64 id, const QByteArray &data)
{
    auto *watcher = new QFutureWatcher<Decoded>(this);
    connect(watcher, &QFutureWatcher<Decoded>::finished, this, [this, watcher, url, id] {
        const Decoded result = watcher->result();
        watcher->deleteLater();
        finish(url, id, result.image, result.error);
    });
    watcher->setFuture(QtConcurrent::run(decodeBytes, data));
}

void TileLoadQueue::finish(const QString &url, quint64 id, const QImage &image, const QString &error)
{
    const auto found = m_running.constFind(url);
    // Cancelled or superseded meanwhile: nobody wants this result any more.
    if (found == m_running.constEnd() || found->id != id)
        return;
    // Removed before the signals, so that a slot calling setWanted() sees the address as no longer
    // running and can queue it again.
    m_running.remove(url);
    if (image.isNull()) {
        qCDebug(lcMap) << "tile" << url << "failed:" << error;
        emit failed(url, error);
    } else {
        TileCache::shared().insert(url, image);
        emit loaded(url, image);
    }
    startNext();
}
