/*
 * Draws the maker's emblem and wordmark and the engine family logos as vector artwork that scales
 * to any box. The two logo methods lay everything out on a fixed grid, scale that grid evenly and
 * centre it, so the numbers in them are grid units and not pixels. The full logo calls the emblem
 * method for its rotor. Each method brackets its work with save and restore, so the caller's
 * transform, pen and opacity come back unchanged.
 */
#include "logoartist.h"

#include "painterkit.h"
#include "palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

void LogoArtist::drawEmblem(QPainter &painter, const QPointF &centre, qreal radius, const QColor &ring,
                            const QColor &blades, qreal turn)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // The stroke is centred on the 0.93 circle, so its outer edge reaches 0.93 + 0.055 = 0.985 of
    // the radius and the ring stays inside the requested size.
    painter.setPen(QPen(ring, radius * 0.11));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), radius * 0.93, radius * 0.93);
    painter.rotate(turn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blades);
    for (int i = 0; i < 3; ++i) {
        // A swept blade: narrow at the hub, widening and curving toward the tip.
        QPainterPath blade;
        blade.moveTo(radius * 0.10, -radius * 0.06);
        blade.cubicTo(radius * 0.35, -radius * 0.42, radius * 0.62, -radius * 0.40, radius * 0.78, -radius * 0.18);
        blade.cubicTo(radius * 0.60, -radius * 0.14, radius * 0.40, -radius * 0.02, radius * 0.14, radius * 0.10);
        blade.closeSubpath();
        painter.drawPath(blade);
        // The rotation adds up, so the same blade outline lands at 0, 120 and 240 degrees from the
        // starting turn.
        painter.rotate(120);
    }
    painter.setBrush(Palette::Accent);
    painter.drawEllipse(QPointF(0, 0), radius * 0.13, radius * 0.13);
    painter.restore();
}

void LogoArtist::drawVantrel(QPainter &painter, const QRectF &box, bool light, qreal reveal)
{
    // Laid out on a 1000 x 300 grid, then fitted into the box.
    const qreal s = qMin(box.width() / 1000, box.height() / 300);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Puts grid point (500, 150), the middle of the layout, on the box centre. A box with other
    // proportions than 10:3 gets equal margins on two sides and no stretching.
    painter.translate(box.center().x() - 500 * s, box.center().y() - 150 * s);
    painter.scale(s, s);
    const QColor ink = light ? Palette::White : Palette::DeepBlue;
    const QColor bladeInk = light ? Palette::White : Palette::Blue;
    // The reveal runs in two overlapping stages: e drives the emblem and t the lettering. At
    // reveal 0.3 they are 0.6 and 0, at 0.5 they are 1 and 0.4, and from 0.8 on both are 1. Values
    // outside 0 to 1 are clamped.
    const qreal e = qBound(0.0, reveal * 2, 1.0);
    const qreal t = qBound(0.0, reveal * 2 - 0.6, 1.0);
    painter.setOpacity(e);
    // The emblem turns from -90 degrees to its rest position while it fades in.
    drawEmblem(painter, QPointF(140, 150), 120, ink, bladeInk, (1 - e) * -90);

    painter.setOpacity(t);
    painter.setPen(ink);
    // Both lines are fitted to the grid's right edge, whatever the font's exact widths.
    QFont word = PainterKit::font(150, QFont::Bold, 6);
    // The width is measured because it depends on the font actually found. A word 750 units wide,
    // for instance, drops from 150 to 150 * 690 / 750 = 138 pixels.
    const qreal wordWidth = QFontMetricsF(word).horizontalAdvance("VANTREL");
    if (wordWidth > 690)
        word.setPixelSize(int(150 * 690 / wordWidth));
    painter.setFont(word);
    // The word slides in from 30 units to the left and comes to rest at x = 290 when t is 1.
    painter.drawText(QRectF(290 - (1 - t) * 30, 40, 720, 170), Qt::AlignLeft | Qt::AlignVCenter, "VANTREL");
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Accent);
    painter.drawRect(QRectF(298, 214, 110 * t, 8));
    painter.setPen(light ? QColor(0xDD, 0xE6, 0xF2) : Palette::Blue);
    QFont claimFont = PainterKit::font(40, QFont::DemiBold, 8);
    const qreal claimWidth = QFontMetricsF(claimFont).horizontalAdvance(claim());
    if (claimWidth > 560)
        claimFont.setPixelSize(int(40 * 560 / claimWidth));
    painter.setFont(claimFont);
    // Starts at 425 to clear the accent bar, which ends at 298 + 110 = 408 when fully grown.
    painter.drawText(QRectF(425, 190, 575, 56), Qt::AlignLeft | Qt::AlignVCenter, claim());
    painter.restore();
}

void LogoArtist::drawFamily(QPainter &painter, const QRectF &box, const QString &family, const QString &model,
                            const QColor &colour)
{
    const qreal s = qMin(box.width() / 800, box.height() / 280);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(box.center().x() - 400 * s, box.center().y() - 140 * s);
    painter.scale(s, s);

    const QString name = family.toUpper();
    QFont word = PainterKit::font(150, QFont::ExtraBold, 4);
    word.setItalic(true);
    const QFontMetricsF fm(word);
    qreal w = fm.horizontalAdvance(name);
    if (w > 640) {
        word.setPixelSize(int(150 * 640 / w));
        // Measured again after shrinking, because the centring, the text box and the underline
        // below all use w.
        w = QFontMetricsF(word).horizontalAdvance(name);
    }
    // Centres chevron and name as one group, with 120 units kept for the chevron. At the widest
    // name, w = 640, the group runs from 20 to 780 on the 800 unit grid.
    const qreal left = 400 - (w + 120) / 2;
    // A speed chevron before the name.
    QPainterPath chevron;
    chevron.moveTo(left, 60);
    chevron.lineTo(left + 50, 60);
    chevron.lineTo(left + 95, 140);
    chevron.lineTo(left + 50, 220);
    chevron.lineTo(left, 220);
    chevron.lineTo(left + 45, 140);
    chevron.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Accent);
    painter.drawPath(chevron);

    painter.setPen(colour);
    painter.setFont(word);
    painter.drawText(QRectF(left + 120, 30, w + 40, 180), Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(left + 124, 214, w - 4, 5));
    painter.setPen(colour);
    painter.setFont(PainterKit::font(34, QFont::DemiBold, 8));
    const QString line = model.isEmpty() ? QStringLiteral("BY VANTREL") : model.toUpper() + "  |  VANTREL";
    painter.drawText(QRectF(left + 120, 224, w + 200, 50), Qt::AlignLeft | Qt::AlignVCenter, line);
    painter.restore();
}
