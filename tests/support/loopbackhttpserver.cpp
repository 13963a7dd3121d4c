#include "loopbackhttpserver.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>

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

void LoopbackHttpServer::hold(const QString &path)
{
    m_held.insert(path);
}

void LoopbackHttpServer::release(const QString &path)
{
    m_held.remove(path);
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
        if (entry.path == path && entry.socket)
            ++count;
    }
    return count;
}

quint16 LoopbackHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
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
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
        + "\r\nContent-Type: " + (response.contentType.isEmpty() ? "text/plain" : response.contentType)
        + "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
    for (const QByteArray &header : std::as_const(m_extraHeaders))
        answer += header + "\r\n";
    answer += "\r\n" + response.body;
    socket->write(answer);
    socket->disconnectFromHost();
}
