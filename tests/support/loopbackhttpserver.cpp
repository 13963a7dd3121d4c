#include "loopbackhttpserver.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    m_server.listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    if (m_applicationProxy)
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QNetworkProxy LoopbackHttpServer::proxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port());
}

void LoopbackHttpServer::installAsApplicationProxy()
{
    QNetworkProxy::setApplicationProxy(proxy());
    m_applicationProxy = true;
}

quint16 LoopbackHttpServer::port() const
{
    return m_server.serverPort();
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LoopbackHttpServer::setResponse(const QString &path, int status, const QByteArray &body,
                                     const QByteArray &contentType)
{
    m_responses.insert(path, {status, body, contentType});
}

void LoopbackHttpServer::setEndless(const QString &path, const QByteArray &chunk, const QByteArray &contentType)
{
    m_responses.insert(path, {200, chunk, contentType, true});
}

void LoopbackHttpServer::hold(const QString &path)
{
    m_held.insert(path);
}

void LoopbackHttpServer::release(const QString &path)
{
    m_held.remove(path);
    // Entries for other paths go back into the list in their old order, so the loop walks a copy
    // while the member is rebuilt.
    const QList<Waiting> waiting = m_waiting;
    m_waiting.clear();
    for (const Waiting &entry : waiting) {
        if (entry.path != path)
            m_waiting.append(entry);
        else if (entry.socket)
            respond(entry.socket, path);
    }
}

int LoopbackHttpServer::waitingCount(const QString &path) const
{
    int count = 0;
    for (const Waiting &entry : m_waiting) {
        // A client that hung up has its socket deleted, which nulls this pointer and takes the
        // entry out of the count.
        if (entry.path == path && entry.socket)
            ++count;
    }
    return count;
}

const QString LoopbackHttpServer::RoundTripPath = QStringLiteral("/round-trip");

bool LoopbackHttpServer::roundTrip()
{
    setResponse(RoundTripPath, 200, "ok", "text/plain");
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(url(RoundTripPath)))));
    return QTest::qWaitFor([&] { return reply->isFinished(); }, 10000) && reply->readAll() == "ok";
}

quint16 LoopbackHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before closing, since a server that no longer listens reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket *socket)
{
    // The request is complete once its headers are in: GET carries no body.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("request", request);
        return;
    }
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    m_log.append(target);
    // A proxied request names the whole address; it is answered by its path and query.
    QString path = target;
    if (!target.startsWith(QLatin1Char('/'))) {
        const QUrl url(target);
        path = url.path(QUrl::FullyEncoded) + (url.hasQuery() ? QLatin1Char('?') + url.query(QUrl::FullyEncoded) : QString());
    }
    ++m_requestCounts[path];
    emit requestReceived(path);
    if (m_held.contains(path))
        m_waiting.append({socket, path});
    else
        respond(socket, path);
}

void LoopbackHttpServer::respond(QTcpSocket *socket, const QString &path)
{
    const Response response = m_responses.value(path);
    if (response.endless) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + response.contentType + "\r\nConnection: close\r\n\r\n");
        stream(socket, response.body);
        return;
    }
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
        + "\r\nContent-Type: " + (response.contentType.isEmpty() ? "text/plain" : response.contentType)
        + "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
    for (const QByteArray &header : std::as_const(m_extraHeaders))
        answer += header + "\r\n";
    answer += "\r\n" + response.body;
    socket->write(answer);
    socket->disconnectFromHost();
}

void LoopbackHttpServer::stream(QTcpSocket *socket, const QByteArray &piece)
{
    // One more chunk each time the last has gone out, so the stream runs at the client's pace; chunks
    // of some size, so that it is not held back by waits for acknowledgements.
    const QByteArray chunk = piece.repeated(qMax<qsizetype>(1, 64 * 1024 / qMax<qsizetype>(1, piece.size())));
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, chunk] {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0) {
            socket->write(chunk);
            m_endlessWritten += chunk.size();
        }
    });
    socket->write(chunk);
    m_endlessWritten += chunk.size();
}
