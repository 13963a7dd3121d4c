#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// An HTTP server on 127.0.0.1 at a free port, answering GET requests with canned responses by path
// (unknown paths get 404). A held path keeps its requests waiting until the test releases it, so a
// slow server is played without sleeping.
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
    void hold(const QString &path);
    // Answers the requests waiting on `path` and stops holding it.
    void release(const QString &path);

    int requestCount(const QString &path) const { return m_requestCounts.value(path); }
    // The paths of every request so far, in the order they came, round trips left out.
    QStringList requests() const { return m_requests; }
    int waitingCount(const QString &path) const;

    // Fetches a path of the server's own through a manager of its own and waits for the answer; a
    // request that a client had started before has arrived by then. Its path is RoundTripPath.
    bool roundTrip();
    static const QString RoundTripPath;

    // A loopback port on which nothing listens, for refused connections.
    static quint16 closedPort();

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
    QStringList m_requests;
    QSet<QString> m_held;
    QList<Waiting> m_waiting;
    qint64 m_endlessWritten = 0;
};
