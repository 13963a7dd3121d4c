/*
 * Builds one network manager with its disk cache on the first call and returns the same object
 * afterwards.
 */
#include "tilenetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace {
constexpr qint64 DiskCacheBytes = 200 * 1024 * 1024;
}

QString TileNetwork::cacheDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("tiles"));
}

QNetworkAccessManager *TileNetwork::manager()
{
    static QNetworkAccessManager *manager = [] {
        // The application object must exist by the first call: as parent it deletes the manager,
        // and the cache with it.
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        auto *cache = new QNetworkDiskCache(m);
        cache->setCacheDirectory(cacheDirectory());
        cache->setMaximumCacheSize(DiskCacheBytes);
        m->setCache(cache);
        return m;
    }();
    return manager;
}
