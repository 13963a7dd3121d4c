/*
 * Paints the hot-point marker and the hint hand, both in two passes. The shape is first painted
 * alone on its own canvas, then that finished image serves twice on a second canvas: as the source
 * for a dark glow and as the picture drawn on top. glyphFor() picks the marker's glyph from the
 * file name.
 */
#include "iconartist.h"

#include "painterkit.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

IconArtist::Glyph IconArtist::glyphFor(const QString &fileName)
{
    // Matching ignores case and tests "info" first, so a name with both "info" and "play" gives
    // Info; a name with no known word gives Plus.
    const QString name = fileName.toLower();
    if (name.contains("info"))
        return Info;
    if (name.contains("play") || name.contains("video"))
        return Play;
    return Plus;
}

QImage IconArtist::hotPoint(int size, Glyph glyph)
{
    QImage art = PainterKit::canvas(size, size);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 100.0;
    p.scale(s, s);
    const QPointF c(50, 50);

    // A halo ring, a white rim and an accent core carrying the glyph.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(c, 47, 47);
    QRadialGradient rim(c - QPointF(8, 10), 44);
    rim.setColorAt(0, Palette::White);
    rim.setColorAt(1, QColor(0xD6, 0xDC, 0xE3));
    p.setBrush(rim);
    p.drawEllipse(c, 38, 38);
    QLinearGradient core(0, 18, 0, 82);
    core.setColorAt(0, Palette::Accent.lighter(115));
    core.setColorAt(1, Palette::Accent.darker(125));
    if (glyph == Info) {
        // Setting a colour at a stop that already exists replaces it, so these two calls turn the
        // accent core blue.
        core.setColorAt(0, Palette::BrightBlue);
        core.setColorAt(1, Palette::DeepBlue);
    }
    p.setBrush(core);
    p.drawEllipse(c, 31, 31);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(30, 22, 40, 18));

    p.setBrush(Palette::White);
    if (glyph == Plus) {
        p.drawRoundedRect(QRectF(46, 33, 8, 34), 3, 3);
        p.drawRoundedRect(QRectF(33, 46, 34, 8), 3, 3);
    } else if (glyph == Info) {
        p.drawEllipse(QPointF(50, 35), 5, 5);
        p.drawRoundedRect(QRectF(45.5, 44, 9, 24), 3, 3);
    } else {
        QPainterPath tri;
        tri.moveTo(43, 34);
        tri.lineTo(68, 50);
        tri.lineTo(43, 66);
        tri.closeSubpath();
        p.drawPath(tri);
    }
    // Painting must be finished before the image is used as a source below.
    p.end();

    QImage icon = PainterKit::canvas(size, size);
    QPainter q(&icon);
    // The integer division gives 4 for a size of 96, and the lower limit of 2 holds for sizes
    // under 72.
    PainterKit::glowBehind(q, art, QColor(0, 0, 0, 120), qMax(2, size / 24), QPointF(0, size / 40.0));
    q.drawImage(0, 0, art);
    return icon;
}

QImage IconArtist::hand(int width, int height)
{
    // A pointing hand drawn on a 122 x 112 grid, index finger up and to the left.
    QImage art = PainterKit::canvas(width, height);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    // The two axes scale separately, so the grid fills the requested size and the hand is
    // stretched when the proportions differ from 122 : 112.
    p.scale(width / 122.0, height / 112.0);
    QPainterPath hand;
    hand.moveTo(30, 8);
    hand.cubicTo(30, 3, 41, 3, 41, 8);
    hand.lineTo(41, 44);
    hand.cubicTo(41, 39, 51, 39, 51, 44);
    hand.lineTo(51, 48);
    hand.cubicTo(51, 43, 61, 43, 61, 48);
    hand.lineTo(61, 52);
    hand.cubicTo(61, 47, 71, 47, 71, 52);
    hand.lineTo(71, 78);
    hand.cubicTo(71, 92, 63, 104, 48, 104);
    hand.lineTo(40, 104);
    hand.cubicTo(30, 104, 24, 98, 18, 88);
    hand.lineTo(7, 66);
    hand.cubicTo(4, 60, 11, 55, 16, 60);
    hand.lineTo(30, 74);
    hand.closeSubpath();
    QLinearGradient fill(0, 0, 0, 104);
    fill.setColorAt(0, Palette::White);
    fill.setColorAt(1, QColor(0xE2, 0xE8, 0xEF));
    p.setPen(QPen(Palette::DeepBlue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(hand);
    p.setPen(QPen(Palette::DeepBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(41, 46), QPointF(41, 62));
    p.drawLine(QPointF(51, 50), QPointF(51, 64));
    p.drawLine(QPointF(61, 54), QPointF(61, 66));
    // Tap ripples beside the fingertip.
    p.setPen(QPen(Palette::Accent, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock: this arc
    // runs from 200 to 330 degrees, through the bottom of its circle.
    p.drawArc(QRectF(47, 0, 30, 30), 200 * 16, 130 * 16);
    p.drawArc(QRectF(52, -8, 44, 44), 210 * 16, 110 * 16);
    p.end();

    QImage result = PainterKit::canvas(width, height);
    QPainter q(&result);
    PainterKit::glowBehind(q, art, QColor(0, 0, 0, 110), qMax(2, width / 40), QPointF(2, 3));
    q.drawImage(0, 0, art);
    return result;
}
