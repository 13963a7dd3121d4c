#pragma once

#include <QCache>
#include <QImage>
#include <QString>

// Decoded tile pictures by address, shared by every map view of the run so that a map opened again
// shows its tiles at once. Bounded by the bytes of the pictures; the least recently used go first.
class TileCache
{
public:
    static constexpr qsizetype DefaultBytes = 64 * 1024 * 1024;

    static TileCache &shared();

    bool contains(const QString &url) const { return m_images.contains(url); }
    // A null image when the address is not cached.
    QImage find(const QString &url);
    void insert(const QString &url, const QImage &image);
    void clear() { m_images.clear(); }

    qsizetype maxBytes() const { return m_images.maxCost(); }
    void setMaxBytes(qsizetype bytes) { m_images.setMaxCost(bytes); }
    qsizetype bytes() const { return m_images.totalCost(); }
    int count() const { return int(m_images.count()); }

private:
    TileCache();

    QCache<QString, QImage> m_images;
};
