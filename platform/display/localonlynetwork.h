#pragma once

#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

// The network of a QML engine whose text fields show outside content: every request is refused, so
// that no markup can make a field fetch from the network. The application's own downloads go through
// its loaders, never through an engine.
class LocalOnlyNetwork : public QQmlNetworkAccessManagerFactory
{
public:
    // Gives the engine this network unless it already has a factory; safe to call again.
    static void install(QQmlEngine *engine);

    // Called by the engine, also from its loader threads.
    QNetworkAccessManager *create(QObject *parent) override;
};
