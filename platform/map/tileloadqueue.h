#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QNetworkReply;

// Loads the tile pictures a map view wants: a few at once, in the order the view wants them
// (nearest its centre first), one load per address however many tiles show it. Local paths
// (relative to the application's folder) and web addresses take the same way; pictures are read and
// decoded off the GUI thread and go into the shared tile cache. Results arrive as signals, later.
class TileLoadQueue : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultConcurrent = 4;

    explicit TileLoadQueue(QObject *parent = nullptr);
    ~TileLoadQueue() override;

    // The addresses wanted now, most wanted first. Waiting addresses that are no longer wanted are
    // dropped and loads under way for them are cancelled; new ones wait their turn.
    void setWanted(const QStringList &urls);
    // Drops everything: nothing more is delivered for what was asked before.
    void clear();

    int maxConcurrent() const { return m_maxConcurrent; }
    void setMaxConcurrent(int count);
    QStringList waiting() const { return m_waiting; }
    QStringList running() const { return m_running.keys(); }
    bool isIdle() const { return m_waiting.isEmpty() && m_running.isEmpty(); }

signals:
    // A load begins (for tests and the debug log).
    void started(const QString &url);
    void loaded(const QString &url, const QImage &image);
    void failed(const QString &url, const QString &reason);

private:
    struct Running
    {
        quint64 id = 0;
        QPointer<QNetworkReply> reply;
    };

    void startNext();
    void startLocal(const QString &url, quint64 id);
    void startRemote(const QString &url, quint64 id);
    void decode(const QString &url, quint64 id, const QByteArray &data);
    void finish(const QString &url, quint64 id, const QImage &image, const QString &error);
    void cancel(const QString &url);

    QStringList m_waiting;
    QHash<QString, Running> m_running;
    int m_maxConcurrent = DefaultConcurrent;
    quint64 m_nextId = 1;
};
