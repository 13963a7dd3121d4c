#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;

// Side view of a stylised turboshaft engine: output shaft, intake, compressor, combustor,
// turbine and exhaust over an accessory gearbox. The name picks the proportions, so each
// engine family keeps its own recognisable shape.
class TurbineArtist
{
public:
    explicit TurbineArtist(const QString &name = QString());

    // Width over height of the drawing; draw() fits it centred into any box.
    static constexpr qreal Aspect = 2.3;

    void draw(QPainter &painter, const QRectF &box, bool withShadow = true) const;
    // A flat single-colour outline, for silhouettes in titles and video.
    void drawSilhouette(QPainter &painter, const QRectF &box, const QColor &colour) const;

private:
    struct Section
    {
        qreal x0, x1, r0, r1;
    };
    void fitInto(QPainter &painter, const QRectF &box) const;
    void drawCasing(QPainter &painter, const Section &s, const QColor &tint, int seed) const;
    void drawFlange(QPainter &painter, qreal x, qreal r) const;
    void drawGearbox(QPainter &painter) const;
    void drawPipes(QPainter &painter) const;
    void drawPlate(QPainter &painter) const;
    QPainterPath outline() const;

    qreal m_centre = 20;
    qreal m_bulge = 14;
    qreal m_combustorEnd = 64;
    qreal m_exhaustFlare = 13;
    qreal m_exhaustAngle = 0;
    qreal m_gearboxX = 13;
    qreal m_gearboxLength = 32;
    QColor m_tint = QColor(0xC2, 0xC9, 0xD1);
    QColor m_band;
    int m_pipes = 3;
    int m_seed = 1;
    QString m_family;
};
