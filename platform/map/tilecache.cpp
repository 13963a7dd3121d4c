/*
 * Wraps a QCache that owns a heap copy of each picture and hands pictures out by value.
 */
#include "tilecache.h"

TileCache::TileCache()
    : m_images(DefaultBytes)
{ }

TileCache &TileCache::shared()
{
    static TileCache cache;
    return cache;
}

QImage TileCache::find(const QString &url)
{
    const QImage *image = m_images.object(url);
    return image ? *image : QImage();
}

void TileCache::insert(const QString &url, const QImage &image)
{
    if (image.isNull())
        return;
    // A 256 by 256 picture at 4 bytes per pixel costs 262144, so 256 of them fill the default
    // limit.
    m_images.insert(url, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
}
