#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

// The mission backdrops: a landscape or cityscape per mission under a sky, kept calm and darkened
// toward the bottom so that the helicopter and the controls stand out.
class SceneryArtist
{
public:
    explicit SceneryArtist(const QString &mission);

    QImage render(int width, int height) const;

private:
    void sky(QPainter &p, const QColor &top, const QColor &horizon, qreal horizonY) const;
    void sun(QPainter &p, const QPointF &at, qreal radius, const QColor &colour) const;
    void ridge(QPainter &p, qreal baseY, qreal amplitude, const QColor &colour, int seed, qreal sharpness = 1,
               const QColor &snow = QColor(), qreal extent = -1, qreal foot = -1) const;
    void skyline(QPainter &p, qreal baseY, qreal maxHeight, const QColor &colour, int seed, qreal litWindows) const;
    void sea(QPainter &p, qreal topY, const QColor &top, const QColor &bottom, int seed, qreal caps) const;
    void rig(QPainter &p, qreal x, qreal baseY, qreal scale, const QColor &colour) const;
    void pylons(QPainter &p, qreal baseY, const QColor &colour) const;
    void trees(QPainter &p, qreal baseY, const QColor &colour, int seed) const;
    void clouds(QPainter &p, int seed, int count, qreal top, qreal bottom, const QColor &colour) const;
    void finish(QPainter &p) const;
    static void grain(QImage &image);

    QString m_mission;
    mutable qreal m_w = 0;
    mutable qreal m_h = 0;
};
