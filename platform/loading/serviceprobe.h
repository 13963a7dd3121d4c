#pragma once

#include <QObject>
#include <QPointer>

class QNetworkReply;

// Asks a web address once and reports only a failure to reach its server (no connection, no such
// host, a proxy that refuses, a time-out). Whatever the server answers, even an HTTP error or bytes
// that are not what was asked for, means it was reached, and nothing is reported.
class ServiceProbe : public QObject
{
    Q_OBJECT

public:
    explicit ServiceProbe(QObject *parent = nullptr);
    ~ServiceProbe() override;

    // Returns false when the request cannot even be started (an address that is not http or https).
    bool probe(const QString &address);
    bool isPending() const;

signals:
    // Always later than probe(), never inside it.
    void unreachable(const QString &error);
    void reached();

private:
    void finish();

    QPointer<QNetworkReply> m_reply;
};
