/*
 * Paints a row of three seated figures over a seat back and lays a soft dark shadow beneath the
 * whole group. The mission's livery supplies the seat and belt colours, while the figures stay
 * nearly white. The group is painted on its own canvas first, because the shadow is made from its
 * finished outline.
 */
#include "passengerartist.h"

#include "painterkit.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The base point is the bottom centre, and all proportions are fractions of h. With h = 100 the
// head spans 100 to 74 above the base and the torso ends at 72, leaving a gap of 2 as a neck.
void figure(QPainter &p, const QPointF &base, qreal h, const QColor &body, const QColor &detail, bool cap)
{
    const qreal headR = h * 0.13;
    const QPointF head(base.x(), base.y() - h + headR);
    QPainterPath torso;
    torso.moveTo(base.x() - h * 0.26, base.y());
    torso.lineTo(base.x() - h * 0.26, base.y() - h * 0.45);
    torso.cubicTo(base.x() - h * 0.26, base.y() - h * 0.68, base.x() - h * 0.14, base.y() - h * 0.72, base.x(),
                  base.y() - h * 0.72);
    torso.cubicTo(base.x() + h * 0.14, base.y() - h * 0.72, base.x() + h * 0.26, base.y() - h * 0.68,
                  base.x() + h * 0.26, base.y() - h * 0.45);
    torso.lineTo(base.x() + h * 0.26, base.y());
    torso.closeSubpath();
    // The gradient covers the full figure, so head and torso share one continuous shading.
    QLinearGradient g(0, base.y() - h, 0, base.y());
    g.setColorAt(0, body.lighter(125));
    g.setColorAt(1, body.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(torso);
    p.drawEllipse(head, headR, headR);
    p.setBrush(detail);
    p.drawRect(QRectF(base.x() - h * 0.26, base.y() - h * 0.42, h * 0.52, h * 0.05));
    if (cap)
        p.drawChord(QRectF(head.x() - headR * 1.05, head.y() - headR * 1.1, headR * 2.1, headR * 1.6), 0, 180 * 16);
}
} // namespace

QImage PassengerArtist::render(const QString &mission, int width, int height)
{
    const Livery livery = Livery::forMission(mission);
    QImage art = PainterKit::canvas(width, height);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = height * 0.78;
    // White pictograms in front of seat backs in the mission's colour.
    const QColor seatColour = livery.base.lightness() > 200 ? livery.belly : livery.base;
    const QColor body(0xF4, 0xF7, 0xFA);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(seatColour.red(), seatColour.green(), seatColour.blue(), 210));
    p.drawRoundedRect(QRectF(width * 0.04, height * 0.42, width * 0.92, height * 0.5), height * 0.08, height * 0.08);
    const int seats = 3;
    for (int i = 0; i < seats; ++i) {
        // Places the figures at 0.2, 0.5 and 0.8 of the width, with the middle one slightly
        // taller.
        const qreal x = width * (0.2 + 0.3 * i);
        figure(p, QPointF(x, height * 0.93), h * (i == 1 ? 1.0 : 0.93), body, livery.accent, false);
    }
    p.setBrush(Palette::Silver);
    // Drawn after the figures to cover their flat lower ends: at height 200 they end at 186 and
    // this strip runs from 180 to 194.
    p.drawRoundedRect(QRectF(width * 0.04, height * 0.90, width * 0.92, height * 0.07), 3, 3);
    // Painting must be finished before the art is read for the shadow.
    p.end();

    QImage result = PainterKit::canvas(width, height);
    QPainter q(&result);
    PainterKit::glowBehind(q, art, QColor(0, 0, 0, 120), 4, QPointF(0, 2));
    q.drawImage(0, 0, art);
    return result;
}
