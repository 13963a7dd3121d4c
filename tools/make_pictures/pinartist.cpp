/*
 * Paints the map's two kinds of marker with nearly all measures derived from the picture size,
 * layered from back to front: shadow, needle and head for a station; halo, white disc and blue dot
 * for the device's position.
 */
#include "pinartist.h"

#include "palette.h"
#include "painterkit.h"

#include <QPainter>
#include <QRadialGradient>

QImage PinArtist::stationPin(int width, int height, const QColor &head)
{
    QImage art = PainterKit::canvas(width, height);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width;
    // At 68 x 332 the tip is (34, 166) and the head's centre (34, 34). The half below the tip
    // holds only part of the shadow, but cutting it off would move the tip away from the centre.
    const QPointF tip(w / 2, height / 2.0);
    const qreal radius = w / 2 - 1.5;
    const QPointF centre(w / 2, radius + 1.5);

    // A soft shadow where the needle meets the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(tip + QPointF(0, 1), w * 0.22, w * 0.08);

    p.setBrush(Palette::Graphite);
    p.drawRoundedRect(QRectF(w / 2 - w * 0.06, centre.y(), w * 0.12, tip.y() - centre.y()), w * 0.05, w * 0.05);

    p.setPen(QPen(Palette::White, w * 0.08));
    QRadialGradient ball(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    ball.setColorAt(0, head.lighter(150));
    ball.setColorAt(0.6, head);
    ball.setColorAt(1, head.darker(140));
    p.setBrush(ball);
    // Half of the 0.08 w outline falls outside the ellipse, so taking 0.04 w off makes its outer
    // edge meet the radius exactly.
    p.drawEllipse(centre, radius - w * 0.04, radius - w * 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(centre, radius * 0.28, radius * 0.28);
    return art;
}

QImage PinArtist::locationPin(int size)
{
    QImage art = PainterKit::canvas(size, size);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    const qreal r = size / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7B, 0xD6, 70));
    p.drawEllipse(c, r - 0.5, r - 0.5);
    p.setBrush(Palette::White);
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.setBrush(Palette::BrightBlue);
    p.drawEllipse(c, r * 0.36, r * 0.36);
    return art;
}
