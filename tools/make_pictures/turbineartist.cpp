/*
 * Draws a stylised engine in side view from a name, with every proportion derived from a hash, so
 * the same name gives the same picture. The constructor turns the name into shape and colour
 * fields, and the drawing methods only read them. draw() and drawSilhouette() save the painter,
 * let fitInto() map a fixed drawing space onto the box, and restore it at the end. The helpers
 * work in that space and depend on the mapping being in place. Parts are painted back to front, so
 * the call order in draw() decides what covers what.
 */
#include "turbineartist.h"

#include "painterkit.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {
// Everything below is measured in these units: the drawing is 100 wide and about 43.5 high,
// whatever the target box. Pen widths are in the same units and scale with it.
constexpr qreal Length = 100;
constexpr qreal Height = Length / TurbineArtist::Aspect;

// FNV-1a: qHash is seeded per process, and the same name must give the same engine on every run.
uint stableHash(const QString &text, uint salt)
{
    // Unsigned overflow wraps, which the hash relies on. The salt changes the starting value, so
    // the family hash and the full-name hash differ even for a one-word name.
    uint h = 2166136261u ^ salt;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

QPainterPath taperedBody(qreal x0, qreal x1, qreal r0, qreal r1, qreal cy)
{
    QPainterPath p;
    // Short bodies get a smaller bevel so that the corners at both ends cannot meet: a 4 wide band
    // gets 1, while an 8 wide shaft stays at the 1.2 limit.
    const qreal bevel = qMin(1.2, (x1 - x0) / 4);
    p.moveTo(x0, cy - r0 + bevel);
    p.quadTo(x0, cy - r0, x0 + bevel, cy - r0);
    p.lineTo(x1 - bevel, cy - r1);
    p.quadTo(x1, cy - r1, x1, cy - r1 + bevel);
    p.lineTo(x1, cy + r1 - bevel);
    p.quadTo(x1, cy + r1, x1 - bevel, cy + r1);
    p.lineTo(x0 + bevel, cy + r0);
    p.quadTo(x0, cy + r0, x0, cy + r0 - bevel);
    p.closeSubpath();
    return p;
}
} // namespace

TurbineArtist::TurbineArtist(const QString &name)
{
    // The family (first word) sets the character of the engine, the model only its details.
    const QString key = name.toLower();
    // Shifting f or h by different amounts below lets each field use other bits of the hash.
    // Changing a salt, shift or modulus reshapes the existing engines.
    const uint f = stableHash(key.section(' ', 0, 0), 7u);
    const uint h = stableHash(key, 11u);
    m_seed = int(h % 10007);
    m_family = key.section(' ', 0, 0).toUpper();
    const QColor tints[] = {QColor(0xC2, 0xC9, 0xD1), QColor(0xB9, 0xB2, 0xA6), QColor(0x9A, 0xA2, 0xAC),
                            QColor(0xCF, 0xC6, 0xB4), QColor(0xA9, 0xB6, 0xC4)};
    m_tint = tints[f % 5];
    m_band = (f >> 3) % 3 == 0 ? Palette::Accent : Palette::BrightBlue;
    // Gives 12.5 to 16.2, of which the model adds at most 0.4, so engines of a family stay alike.
    // The lower limit matters: the turbine section starts at m_bulge - 1 and must stay wider than
    // its end radius of 11.
    m_bulge = 12.5 + ((f >> 5) % 7) * 0.55 + (h % 3) * 0.2;
    m_combustorEnd = 57 + (f >> 8) % 11;
    m_exhaustFlare = 11.5 + ((f >> 12) % 5) * 0.6;
    const qreal angles[] = {0, -6, -11, 0, -15};
    // Y grows downwards, so a negative angle lifts the exhaust's right end. Two of the five
    // entries are 0 and leave it straight.
    m_exhaustAngle = angles[(f >> 15) % 5];
    m_gearboxX = 10 + ((f >> 18) % 4) * 3;
    m_gearboxLength = 26 + ((h >> 4) % 4) * 3;
    m_pipes = 2 + int((h >> 9) % 3);
}

void TurbineArtist::fitInto(QPainter &painter, const QRectF &box) const
{
    // The smaller scale keeps the whole drawing inside the box, and the translation centres what
    // is left over. The painter stays changed, so the caller has to save and restore it.
    const qreal s = qMin(box.width() / Length, box.height() / Height);
    painter.translate(box.center().x() - Length * s / 2, box.center().y() - Height * s / 2);
    painter.scale(s, s);
}

QPainterPath TurbineArtist::outline() const
{
    const qreal cy = m_centre;
    QPainterPath p;
    // Neighbouring sections overlap by a unit or more. Winding fill keeps those overlaps solid,
    // where the default odd-even rule would punch holes in them. The numbers repeat those in
    // draw() and must change with them.
    p.setFillRule(Qt::WindingFill);
    p.addPath(taperedBody(0, 8, 2.6, 2.6, cy));
    p.addPath(taperedBody(6, 22, 10.5, 11.5, cy));
    p.addPath(taperedBody(21, 46, 11.5, m_bulge, cy));
    p.addPath(taperedBody(45, m_combustorEnd, m_bulge, m_bulge - 0.5, cy));
    p.addPath(taperedBody(m_combustorEnd - 1, 82, m_bulge - 1, 11, cy));
    QTransform turn;
    // The steps apply to a point in reverse order: the joint at (81, cy) moves to the origin, the
    // duct turns, and the joint moves back.
    turn.translate(81, cy);
    turn.rotate(m_exhaustAngle);
    turn.translate(-81, -cy);
    p.addPath(turn.map(taperedBody(81, 99, 11, m_exhaustFlare, cy)));
    p.addRoundedRect(QRectF(m_gearboxX, cy + 8, m_gearboxLength, 13), 2.5, 2.5);
    return p.simplified();
}

void TurbineArtist::drawSilhouette(QPainter &painter, const QRectF &box, const QColor &colour) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fitInto(painter, box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(outline());
    painter.restore();
}

void TurbineArtist::drawCasing(QPainter &painter, const Section &s, const QColor &tint, int seed) const
{
    const qreal cy = m_centre;
    const QPainterPath body = taperedBody(s.x0, s.x1, s.r0, s.r1, cy);
    // The shading spans the wider end, so it stays symmetrical about the axis on a tapered
    // section.
    const qreal r = qMax(s.r0, s.r1);
    painter.setPen(QPen(tint.darker(260), 0.22));
    painter.setBrush(PainterKit::metal(cy - r, cy + r, tint));
    painter.drawPath(body);
    PainterKit::brushStreaks(painter, body, seed);
}

void TurbineArtist::drawFlange(QPainter &painter, qreal x, qreal r) const
{
    const qreal cy = m_centre;
    const QRectF ring(x - 0.7, cy - r - 0.6, 1.4, 2 * r + 1.2);
    painter.setPen(QPen(QColor(0x30, 0x36, 0x3D), 0.18));
    painter.setBrush(PainterKit::metal(ring.top(), ring.bottom(), QColor(0xA0, 0xA8, 0xB2)));
    painter.drawRoundedRect(ring, 0.5, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2A, 0x2F, 0x35));
    for (int i = 0; i < 7; ++i) {
        // Places the bolts at the middle of seven equal slices of the diameter: with r = 4.2 they
        // are 1.2 apart, from cy - 3.6 to cy + 3.6.
        const qreal y = cy - r + (2 * r) * (i + 0.5) / 7.0;
        painter.drawEllipse(QPointF(x, y), 0.28, 0.28);
    }
}

void TurbineArtist::drawGearbox(QPainter &painter) const
{
    const qreal cy = m_centre;
    // The same rectangle as in outline(); change both together.
    const QRectF box(m_gearboxX, cy + 8, m_gearboxLength, 13);
    QPainterPath p;
    p.addRoundedRect(box, 2.5, 2.5);
    painter.setPen(QPen(QColor(0x22, 0x27, 0x2D), 0.22));
    painter.setBrush(PainterKit::metal(box.top(), box.bottom(), QColor(0x7C, 0x86, 0x91)));
    painter.drawPath(p);
    PainterKit::brushStreaks(painter, p, m_seed + 11, 0.08);
    // Accessories hanging under the gearbox: starter, fuel pump, oil filter.
    const qreal ws[] = {6, 5, 4};
    for (int i = 0; i < 3; ++i) {
        // Each accessory starts 1 unit above the gearbox's lower edge, so no gap shows. The
        // spacing follows the gearbox length, while the widths are fixed.
        const QRectF acc(box.left() + 3 + i * box.width() * 0.3, box.bottom() - 1, ws[i], 4.5 - i * 0.8);
        painter.setBrush(PainterKit::metal(acc.top(), acc.bottom(), QColor(0x94, 0x9C, 0xA6)));
        painter.drawRoundedRect(acc, 1, 1);
    }
    painter.setBrush(Palette::Accent);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(box.left() + 2, box.top() + 2, 7, 1.2), 0.5, 0.5);
}

void TurbineArtist::drawPipes(QPainter &painter) const
{
    const qreal cy = m_centre;
    for (int i = 0; i < m_pipes; ++i) {
        const qreal startX = 48 + i * 5;
        QPainterPath pipe;
        pipe.moveTo(startX, cy - m_bulge + 0.4);
        // The index shifts the start, both control points and the end, so the pipes fan out
        // instead of lying on one another.
        pipe.cubicTo(startX - 2, cy - m_bulge - 3.5 - i, 30 - i * 4, cy - 16 - i * 0.8, 18 + i * 3, cy - 10.8);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x4A, 0x51, 0x5A), 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(pipe);
        // A thin light stroke, moved up a little over the wide dark one, makes the pipe look
        // round.
        painter.setPen(QPen(QColor(0xE8, 0xEC, 0xF0), 0.35, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(pipe.translated(0, -0.3));
    }
    // Fuel manifold along the combustor.
    painter.setPen(QPen(QColor(0x55, 0x5C, 0x64), 0.6));
    painter.drawLine(QPointF(47, cy - m_bulge + 1.6), QPointF(m_combustorEnd - 2, cy - m_bulge + 1.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0xD5, 0xDB));
    // The number of dots follows the combustor's length: an end at 57 gives three, at 67 six.
    for (qreal x = 48.5; x < m_combustorEnd - 2; x += 3)
        painter.drawEllipse(QPointF(x, cy - m_bulge + 1.6), 0.55, 0.55);
}

void TurbineArtist::drawPlate(QPainter &painter) const
{
    // The maker's name plate on the compressor casing, with the family under it.
    const qreal cy = m_centre;
    const QRectF plate(35.0, cy + 1.5, 10.4, 5.2);
    painter.setPen(QPen(QColor(0xD8, 0xDE, 0xE4), 0.2));
    QLinearGradient g(0, plate.top(), 0, plate.bottom());
    g.setColorAt(0, Palette::Blue);
    g.setColorAt(1, Palette::Night);
    painter.setBrush(g);
    painter.drawRoundedRect(plate, 0.8, 0.8);
    painter.save();
    painter.translate(plate.left() + 0.8, plate.top());
    // Ten text units now make one drawing unit, so fonts can be requested at whole sizes instead
    // of tiny fractions. The text rectangles are multiplied by 10 to match.
    painter.scale(0.1, 0.1);
    painter.setPen(Palette::White);
    painter.setFont(PainterKit::font(16, QFont::Bold, 1));
    painter.drawText(QRectF(0, 2, (plate.width() - 1.6) * 10, 26), Qt::AlignLeft | Qt::AlignVCenter, "VANTREL");
    painter.setPen(Palette::Accent);
    painter.setFont(PainterKit::font(13, QFont::DemiBold, 1));
    painter.drawText(QRectF(0, 27, (plate.width() - 1.6) * 10, 20), Qt::AlignLeft | Qt::AlignVCenter, m_family);
    painter.restore();
}

void TurbineArtist::draw(QPainter &painter, const QRectF &box, bool withShadow) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fitInto(painter, box);
    const qreal cy = m_centre;
    if (withShadow)
        PainterKit::softShadow(painter, QRectF(4, Height - 6, 92, 6), 0.40);

    // Drawn before the casings, which then cover its upper edge and make it look tucked under the
    // engine.
    drawGearbox(painter);

    // Output shaft and its flange at the front.
    drawCasing(painter, {0, 8, 2.6, 2.6}, QColor(0x9A, 0xA3, 0xAD), m_seed + 1);
    drawFlange(painter, 1.2, 4.2);

    // Intake with its screen.
    drawCasing(painter, {6, 22, 10.5, 11.5}, m_tint.darker(106), m_seed + 2);
    {
        const QRectF screen(8, cy - 8.5, 10, 17);
        QPainterPath mesh;
        mesh.addRoundedRect(screen, 1.5, 1.5);
        painter.setPen(Qt::NoPen);
        QLinearGradient g(0, screen.top(), 0, screen.bottom());
        g.setColorAt(0, QColor(0x1A, 0x1E, 0x24));
        g.setColorAt(0.5, QColor(0x3C, 0x43, 0x4C));
        g.setColorAt(1, QColor(0x12, 0x15, 0x19));
        painter.setBrush(g);
        painter.drawPath(mesh);
        painter.save();
        painter.setClipPath(mesh);
        painter.setPen(QPen(QColor(0x8C, 0x96, 0xA0, 140), 0.15));
        // Each line runs 17 to the left over the screen's height of 17. Starting points therefore
        // continue 17 past the right edge to reach the lower right corner, and the clip cuts off
        // the rest.
        for (qreal x = screen.left(); x < screen.right() + 17; x += 0.9)
            painter.drawLine(QPointF(x, screen.top()), QPointF(x - 17, screen.bottom()));
        painter.restore();
    }

    drawCasing(painter, {21, 46, 11.5, m_bulge}, m_tint, m_seed + 3);
    // The brand band on the compressor casing.
    {
        const qreal x = 30;
        // Interpolates the casing's radius at the band's left edge, so the band follows the bulge:
        // with m_bulge = 14 it is 11.5 + 2.5 * 9 / 25 = 12.4.
        const qreal r = 11.5 + (m_bulge - 11.5) * (x - 21) / 25;
        QPainterPath band = taperedBody(x, x + 4, r + 0.1, r + 0.45, cy);
        painter.setPen(Qt::NoPen);
        QLinearGradient g(0, cy - r, 0, cy + r);
        g.setColorAt(0, m_band.darker(300));
        g.setColorAt(0.3, m_band.lighter(110));
        g.setColorAt(0.55, m_band.darker(130));
        g.setColorAt(1, m_band.darker(300));
        painter.setBrush(g);
        painter.drawPath(band);
    }

    drawCasing(painter, {45, m_combustorEnd, m_bulge, m_bulge - 0.5}, m_tint.darker(110), m_seed + 4);

    // A turned exhaust sits on an elbow that fills the gap above the joint.
    if (m_exhaustAngle != 0) {
        painter.setPen(QPen(m_tint.darker(260), 0.22));
        painter.setBrush(PainterKit::metal(cy - 11.2, cy + 11.2, m_tint.darker(125)));
        painter.drawEllipse(QPointF(81.5, cy), 11.2, 11.2);
    }

    // Turbine section, tinted by heat.
    {
        // Painted here rather than through drawCasing() so that the heat tint lies between the
        // metal and the streaks. r0 is the larger radius, so it sets the span of the shading.
        const Section t {m_combustorEnd - 1, 82, m_bulge - 1, 11};
        const QPainterPath body = taperedBody(t.x0, t.x1, t.r0, t.r1, cy);
        painter.setPen(QPen(QColor(0x2E, 0x28, 0x24), 0.22));
        painter.setBrush(PainterKit::metal(cy - t.r0, cy + t.r0, QColor(0xA8, 0x92, 0x7C)));
        painter.drawPath(body);
        QLinearGradient heat(t.x0, 0, t.x1, 0);
        heat.setColorAt(0, QColor(0x6A, 0x4C, 0x9C, 0));
        heat.setColorAt(0.6, QColor(0x6A, 0x4C, 0x9C, 50));
        heat.setColorAt(1, QColor(0x38, 0x4C, 0x8C, 90));
        painter.setPen(Qt::NoPen);
        painter.setBrush(heat);
        painter.drawPath(body);
        PainterKit::brushStreaks(painter, body, m_seed + 5);
    }

    // Exhaust duct, straight or turned up.
    {
        painter.save();
        // The same turn about the joint as in outline(). It also carries the mouth along: at -15
        // degrees its centre, 17.8 from the joint, rises by about 4.6.
        painter.translate(81, cy);
        painter.rotate(m_exhaustAngle);
        painter.translate(-81, -cy);
        drawCasing(painter, {81, 99, 11, m_exhaustFlare}, m_tint.darker(125), m_seed + 6);
        const QRectF mouth(97.2, cy - m_exhaustFlare + 1, 3.2, 2 * m_exhaustFlare - 2);
        QRadialGradient g(mouth.center(), mouth.height() / 2);
        g.setColorAt(0, QColor(0x05, 0x06, 0x08));
        g.setColorAt(1, QColor(0x30, 0x34, 0x3A));
        painter.setPen(QPen(QColor(0xD8, 0xDD, 0xE2), 0.3));
        painter.setBrush(g);
        painter.drawEllipse(mouth);
        painter.restore();
    }

    // The flanges come after the casings because they hide the overlaps where two sections meet.
    drawFlange(painter, 21.5, 12.2);
    drawFlange(painter, 45.5, m_bulge + 0.4);
    drawFlange(painter, m_combustorEnd - 0.5, m_bulge + 0.1);
    drawFlange(painter, 81.5, 11.6);
    drawPipes(painter);
    drawPlate(painter);

    // A soft specular line along the top of the whole body.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(23, cy - 8.5), QPointF(m_combustorEnd - 2, cy - m_bulge * 0.62));
    painter.restore();
}
