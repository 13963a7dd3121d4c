#pragma once

#include <QObject>
#include <QPointer>

class QNetworkReply;

// Reads one resource at a time for the holder that owns it: a path relative to the application's
// folder (or absolute), or an http:// or https:// address. The result always arrives later, as a
// signal; a new request supersedes the one under way, whose result is never delivered. A local file
// completes at the next pass of the event loop.
class ResourceLoader : public QObject
{
    Q_OBJECT

public:
    explicit ResourceLoader(QObject *parent = nullptr);
    ~ResourceLoader() override;

    void load(const QString &source);
    // Drops the request under way, if any: nothing more is delivered for it.
    void cancel();

    // Refuses, as a failure, a resource larger than this many bytes; 0 (the default) takes any size.
    // The transfer is stopped as soon as it goes beyond, so an endless answer costs no more.
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    qint64 maxBytes() const { return m_maxBytes; }

    QString source() const { return m_source; }
    bool isLoading() const { return m_loading; }

    static bool isRemote(const QString &source);

signals:
    void failed(const QString &error);

protected:
    // Turns the bytes read into the loader's result and emits it; returns false with the reason when
    // they cannot be used.
    virtual bool deliver(const QByteArray &data, QString *error) = 0;

private:
    void readLocal(quint64 request);
    void startRemote(quint64 request);
    void finishRemote(quint64 request);
    void checkRemoteSize(quint64 request);
    void conclude(const QByteArray &data);
    void fail(const QString &error);
    void dropReply();

    QString m_source;
    quint64 m_request = 0;
    bool m_loading = false;
    qint64 m_maxBytes = 0;
    QPointer<QNetworkReply> m_reply;
};
