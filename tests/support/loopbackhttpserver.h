#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTcpServer>

class QNetworkProxy;
class QTcpSocket;

// An HTTP server on 127.0.0.1 at a free port, answering GET requests with canned responses by path
// (unknown paths get 404). A held path keeps its requests waiting until the test releases it, so a
// slow server is played without sleeping. It also serves as an HTTP proxy: requests for any host
// (such as "h0.127.0.0.1", which resolves nowhere) reach it and are answered by their path.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);

    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by `path`, which begins with "/".
    QString url(const QString &path) const;

    void setResponse(const QString &path, int status, const QByteArray &body,
                     const QByteArray &contentType = "application/octet-stream");
    // Answers `path` with `chunk` written again and again, without a length, until the client
    // goes away: an endless stream.
    void setEndless(const QString &path, const QByteArray &chunk,
                    const QByteArray &contentType = "application/octet-stream");
    // Bytes of body written so far on endless answers.
    qint64 endlessBytesWritten() const { return m_endlessWritten; }
    // Header lines ("Name: value") added to every answer, for example to let clients cache them.
    void setExtraHeaders(const QList<QByteArray> &headers) { m_extraHeaders = headers; }
    void hold(const QString &path);
    // Answers the requests waiting on `path` and stops holding it.
    void release(const QString &path);

    int requestCount(const QString &path) const { return m_requestCounts.value(path); }
    // Every request in the order it arrived: the whole address for a proxied one ("http://host/path"),
    // the path otherwise.
    QStringList requestLog() const { return m_log; }
    void clearLog() { m_log.clear(); }

    // This server as an HTTP proxy; installAsApplicationProxy() makes every request of the process
    // go through it until the server is destroyed.
    QNetworkProxy proxy() const;
    void installAsApplicationProxy();
    int waitingCount(const QString &path) const;

    // Fetches a path of the server's own through a manager of its own and waits for the answer; a
    // request that a client had started before has arrived by then. Its path is RoundTripPath.
    bool roundTrip();
    static const QString RoundTripPath;

    // A loopback port on which nothing listens, for refused connections.
    static quint16 closedPort();

    ~LoopbackHttpServer() override;

signals:
    void requestReceived(const QString &path);

private:
    struct Response
    {
        int status = 404;
        QByteArray body;
        QByteArray contentType;
        bool endless = false;
    };

    struct Waiting
    {
        QPointer<QTcpSocket> socket;
        QString path;
    };

    void accept();
    void readRequest(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QString &path);
    void stream(QTcpSocket *socket, const QByteArray &chunk);

    QTcpServer m_server;
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_requestCounts;
    QSet<QString> m_held;
    QStringList m_log;
    QList<QByteArray> m_extraHeaders;
    bool m_applicationProxy = false;
    QList<Waiting> m_waiting;
    qint64 m_endlessWritten = 0;
};
