/*
 * Paints the values picture on a 1200 x 750 design grid that is scaled evenly and centred in the
 * requested size. The emblem and the dotted base line go down first, then each pass of the loop
 * lays a disc, an icon and a caption over them, so painting order decides what stays visible.
 */
#include "corevaluesartist.h"

#include "logoartist.h"
#include "painterkit.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

QImage CoreValuesArtist::render(int width, int height)
{
    QImage image = PainterKit::canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = qMin(width / 1200.0, height / 750.0);
    // For 1600 x 750 the scale is 1 and the grid starts at x = 800 - 600 = 200, leaving equal
    // margins at both sides.
    p.translate(width / 2.0 - 600 * s, height / 2.0 - 375 * s);
    p.scale(s, s);
    LogoArtist::drawEmblem(p, QPointF(600, 170), 120, Palette::White, Palette::White);
    const QString names[] = {"SAFETY", "RELIABILITY", "INNOVATION", "PROXIMITY"};
    p.setPen(QPen(QColor(255, 255, 255, 120), 4, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 500), QPointF(1050, 500));
    for (int i = 0; i < 4; ++i) {
        // Centres fall at x = 150, 450, 750 and 1050; the 300-wide caption boxes therefore meet
        // without overlapping.
        const QPointF c(150 + i * 300, 500);
        p.setPen(QPen(QColor(255, 255, 255, 120), 3));
        // This line stops 100 above the centre, just clear of the disc's radius of 95 and its
        // 6-wide rim.
        p.drawLine(QPointF(600, 300), c - QPointF(0, 100));
        QRadialGradient disc(c - QPointF(25, 30), 120);
        disc.setColorAt(0, Palette::BrightBlue);
        disc.setColorAt(1, Palette::DeepBlue);
        p.setPen(QPen(Palette::White, 6));
        p.setBrush(disc);
        p.drawEllipse(c, 95, 95);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 2 ? Palette::Accent : Palette::White);
        QPainterPath icon;
        if (i == 0) {
            icon.moveTo(c + QPointF(0, -48));
            icon.lineTo(c + QPointF(40, -32));
            icon.cubicTo(c + QPointF(40, 10), c + QPointF(22, 38), c + QPointF(0, 50));
            icon.cubicTo(c + QPointF(-22, 38), c + QPointF(-40, 10), c + QPointF(-40, -32));
            icon.closeSubpath();
            p.drawPath(icon);
        } else if (i == 1) {
            p.setPen(QPen(Palette::White, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({c + QPointF(-36, 2), c + QPointF(-10, 28), c + QPointF(38, -26)}));
        } else if (i == 2) {
            p.drawEllipse(c + QPointF(0, -12), 32, 32);
            p.drawRoundedRect(QRectF(c.x() - 16, c.y() + 16, 32, 26), 6, 6);
        } else {
            for (int k = -1; k <= 1; k += 2) {
                const QPointF h = c + QPointF(k * 24, -22);
                p.drawEllipse(h, 15, 15);
                p.drawRoundedRect(QRectF(h.x() - 22, h.y() + 20, 44, 40), 16, 16);
            }
        }
        // The icon branches leave the pen either off or 12 wide, and text is drawn with the pen.
        p.setPen(Palette::White);
        p.setFont(PainterKit::font(34, QFont::Bold, 3));
        p.drawText(QRectF(c.x() - 150, c.y() + 110, 300, 60), Qt::AlignCenter, names[i]);
    }
    return image;
}
