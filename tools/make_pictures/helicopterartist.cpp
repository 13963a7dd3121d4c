/*
 * Paints a helicopter from the side, nose to the left, in a drawing space 100 units wide and 48
 * high, with y growing downward. The constructor turns the weight class into a few measurements
 * such as roof, belly and end of cabin, and the part painters place their shapes relative to
 * those, while the tail keeps fixed coordinates. draw() maps the space onto the caller's box and
 * layers the parts from back to front, so the order of its calls decides what hides what.
 * drawTurningRotors() is a separate pass that lines up with draw() only when given the same box.
 */
#include "helicopterartist.h"

#include "painterkit.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal Length = 100;
constexpr qreal Height = Length / HelicopterArtist::Aspect;
constexpr qreal Top = 6; // y of the rotor hub; everything is laid out below it
// Shared by the still and the turning tail rotor, so that both sit on the same point of the fin.
const QPointF TailHub(96.2, 14);

// A rotor disc seen face on: `centre` at the hub, `ring` towards the tips, fading out at the rim.
void drawDisc(QPainter &painter, const QPointF &hub, qreal radius, const QColor &centre, const QColor &ring)
{
    QRadialGradient disc(hub, radius);
    disc.setColorAt(0, centre);
    disc.setColorAt(0.85, ring);
    // Only the alpha changes at the rim, so the disc fades out in the ring's own hue.
    QColor rim = ring;
    rim.setAlpha(0);
    disc.setColorAt(1, rim);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(hub, radius, radius);
}
} // namespace

// The tables are indexed by the enum value, so their entries must stay in the order Light to
// Heavy. Light gets roof 17 and belly 33.5, a body 16.5 units deep; Heavy gets 15.5 and 36, which
// makes 20.5.
HelicopterArtist::HelicopterArtist(WeightClass weightClass, const Livery &livery)
    : m_class(weightClass)
    , m_livery(livery)
{
    const qreal roofs[] = {17, 16.5, 16, 15.5};
    const qreal bellies[] = {33.5, 34, 35, 36};
    const qreal cabins[] = {40, 45, 50, 54};
    const int windows[] = {2, 3, 3, 4};
    m_roof = roofs[weightClass];
    m_belly = bellies[weightClass];
    m_cabinEnd = cabins[weightClass];
    m_windows = windows[weightClass];
    m_wheels = weightClass >= MedHeavy;
    m_twin = weightClass != Light;
}

// The outline runs clockwise from the nose: over the roof, along the boom and back under the
// belly. The boom ends near x 90 in each class, so a longer cabin leaves a shorter boom: its upper
// edge starts at 56 for Light and at 70 for Heavy.
QPainterPath HelicopterArtist::fuselage() const
{
    const qreal r = m_roof, b = m_belly, c = m_cabinEnd;
    QPainterPath p;
    p.moveTo(2, b - 8);
    p.cubicTo(2, r + 9, 7, r + 1.5, 16, r);
    p.lineTo(c, r);
    p.cubicTo(c + 7, r, c + 9, r + 3.5, c + 16, r + 4);
    p.lineTo(90, 20.5);
    p.lineTo(90.5, 24);
    p.lineTo(c + 12, 26.5);
    p.cubicTo(c + 5, 27, c + 3, b, c - 6, b);
    p.lineTo(11, b);
    p.cubicTo(5, b, 2, b - 3, 2, b - 8);
    p.closeSubpath();
    return p;
}

// Starts at x 85, ahead of the boom's end, so that the two shapes overlap and draw() can unite
// them into one outline without a seam.
QPainterPath HelicopterArtist::fin() const
{
    QPainterPath p;
    p.moveTo(85, 21);
    p.lineTo(91.2, 6.5);
    p.quadTo(92, 5.4, 93.5, 5.4);
    p.lineTo(97, 5.6);
    p.lineTo(96.8, 24);
    p.lineTo(88, 24.4);
    p.closeSubpath();
    return p;
}

// The mast stands midway between x 24 and the end of the cabin: at 32 for Light, with a radius of
// 40, and at 39 for Heavy, with 47.5. drawTurningRotors() repeats the mast formula, so change both
// together.
void HelicopterArtist::drawRotor(QPainter &painter) const
{
    const qreal mastX = (24 + m_cabinEnd) / 2;
    const qreal radius = 40 + m_class * 2.5;
    // Motion disc first, so that the blades read over it.
    QLinearGradient disc(0, Top - 2.2, 0, Top + 2.2);
    disc.setColorAt(0, QColor(60, 68, 78, 0));
    disc.setColorAt(0.5, QColor(60, 68, 78, 60));
    disc.setColorAt(1, QColor(60, 68, 78, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(mastX, Top + 0.4), radius, 2.2);

    for (int side : {-1, 1}) {
        QPainterPath blade;
        const qreal tip = mastX + side * radius;
        // A blade tapers from 0.9 units at the hub to 0.45 at the tip, and the tip sits lower than
        // the root, so the blades droop.
        blade.moveTo(mastX, Top - 0.45);
        blade.quadTo((mastX + tip) / 2, Top - 0.4, tip, Top + 0.5);
        blade.lineTo(tip, Top + 0.95);
        blade.quadTo((mastX + tip) / 2, Top + 0.6, mastX, Top + 0.45);
        blade.closeSubpath();
        painter.setBrush(QColor(0x2B, 0x30, 0x37));
        painter.drawPath(blade);
    }
    // The mast ends half a unit below the top of the cowling (m_roof - 4.5), so no gap shows
    // between them.
    const QRectF mast(mastX - 0.9, Top, 1.8, m_roof - 4 - Top);
    painter.setBrush(PainterKit::metal(mast.top(), mast.bottom(), Palette::Steel));
    painter.drawRect(QRectF(mast.left(), mast.top(), mast.width(), mast.height()));
    painter.setBrush(PainterKit::metal(Top - 1.3, Top + 1.6, QColor(0x70, 0x78, 0x82)));
    painter.drawRoundedRect(QRectF(mastX - 3.2, Top - 1.3, 6.4, 2.9), 1.2, 1.2);
}

void HelicopterArtist::drawTailRotor(QPainter &painter) const
{
    const QPointF hub = TailHub;
    const qreal r = 6.2 + m_class * 0.5;
    drawDisc(painter, hub, r, QColor(60, 68, 78, 20), QColor(60, 68, 78, 55));
    painter.setPen(QPen(QColor(0x2B, 0x30, 0x37, 150), 0.45, Qt::SolidLine, Qt::RoundCap));
    // An offset of 0.7 r on both axes gives a length of about 0.99 r, so the blades stop just
    // inside the disc's rim.
    painter.drawLine(hub + QPointF(-r * 0.7, -r * 0.7), hub + QPointF(r * 0.7, r * 0.7));
    painter.drawLine(hub + QPointF(-r * 0.7, r * 0.7), hub + QPointF(r * 0.7, -r * 0.7));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Steel);
    painter.drawEllipse(hub, 0.9, 0.9);
}

// Must be painted before the body: struts, wheel legs and sponson start above the belly line, and
// the fuselage then covers their upper ends.
void HelicopterArtist::drawGear(QPainter &painter) const
{
    const qreal b = m_belly, c = m_cabinEnd;
    const QColor tube(0x4A, 0x50, 0x58);
    if (!m_wheels) {
        painter.setPen(QPen(tube, 1.0, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath front, rear, skid;
        front.moveTo(17, b - 0.5);
        front.quadTo(15, b + 3, 14, b + 6.5);
        rear.moveTo(c - 8, b - 0.5);
        rear.quadTo(c - 6, b + 3, c - 5, b + 6.5);
        skid.moveTo(4, b + 4.8);
        skid.quadTo(5.5, b + 6.8, 9, b + 6.8);
        skid.lineTo(c + 1, b + 6.8);
        painter.drawPath(front);
        painter.drawPath(rear);
        painter.setPen(QPen(QColor(0x32, 0x37, 0x3D), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(skid);
        painter.setPen(QPen(QColor(255, 255, 255, 90), 0.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(skid.translated(0, -0.35));
        return;
    }
    // Wheeled classes: a nose wheel and main wheels under a sponson.
    const qreal sponsonLeft = c - 20;
    QPainterPath sponson;
    sponson.addRoundedRect(QRectF(sponsonLeft, b - 5.5, 17, 7), 3.4, 3.4);
    painter.setPen(QPen(m_livery.belly.darker(170), 0.25));
    painter.setBrush(PainterKit::metal(b - 5.5, b + 1.5, m_livery.belly));
    painter.drawPath(sponson);
    auto wheel = [&](QPointF centre, qreal r) {
        painter.setPen(QPen(QColor(0x55, 0x5B, 0x63), 0.8));
        // The leg starts 0.2 units above the belly line for both wheels (3.8 - 2.0 - 2 and 4.4 -
        // 2.6 - 2), so it meets the body without a gap.
        painter.drawLine(QPointF(centre.x(), centre.y() - r - 2), centre);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x16, 0x18, 0x1B));
        painter.drawEllipse(centre, r, r);
        painter.setBrush(PainterKit::metal(centre.y() - r * 0.5, centre.y() + r * 0.5, Palette::Silver));
        painter.drawEllipse(centre, r * 0.45, r * 0.45);
    };
    wheel(QPointF(11, b + 3.8), 2.0);
    wheel(QPointF(sponsonLeft + 9, b + 4.4), 2.6);
}

void HelicopterArtist::drawGlass(QPainter &painter) const
{
    const qreal r = m_roof, b = m_belly;
    painter.save();
    painter.setClipPath(fuselage());
    // The gradient is tied to roof and belly and not to the single pane, so windscreen and cabin
    // windows have the same tone at the same height.
    QLinearGradient glass(0, r, 0, b);
    glass.setColorAt(0, QColor(0x3A, 0x5F, 0x88));
    glass.setColorAt(0.45, QColor(0x10, 0x22, 0x3A));
    glass.setColorAt(1, QColor(0x07, 0x10, 0x1C));
    painter.setPen(QPen(QColor(0x10, 0x14, 0x1A), 0.3));
    painter.setBrush(glass);

    QPainterPath screen;
    screen.moveTo(4, b - 11.5);
    screen.cubicTo(5, r + 6, 9, r + 1.8, 15, r + 1.4);
    screen.lineTo(19.5, r + 1.4);
    screen.lineTo(19.5, r + 8.6);
    screen.quadTo(19.5, r + 9.6, 18.5, r + 9.8);
    screen.lineTo(5.5, b - 10.5);
    screen.closeSubpath();
    painter.drawPath(screen);

    // Divides the cabin evenly; a pane is 1.6 units narrower than its step, which leaves the
    // pillar. Light: (40 - 23) / 2 = 8.5, so the panes are 6.9 wide, start at x 22.5 and 31, and
    // end at 37.9.
    const qreal step = (m_cabinEnd - 23) / m_windows;
    for (int i = 0; i < m_windows; ++i) {
        const QRectF w(22.5 + i * step, r + 1.8, step - 1.6, 5.6);
        painter.drawRoundedRect(w, 1.3, 1.3);
    }
    // Highlights on the glass.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    QPainterPath shine;
    shine.moveTo(8, r + 4.5);
    shine.quadTo(11, r + 2.2, 15.5, r + 2);
    shine.lineTo(13.5, r + 3.2);
    shine.quadTo(10.5, r + 3.6, 8, r + 4.5);
    painter.drawPath(shine);
    // The cabin door frame.
    painter.setPen(QPen(m_livery.base.darker(150), 0.25));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(22, r + 1, step * qMin(2, m_windows) - 0.4, m_belly - r - 3.5), 1.2, 1.2);
    painter.restore();
}

void HelicopterArtist::drawCowling(QPainter &painter) const
{
    const qreal r = m_roof, c = m_cabinEnd;
    QPainterPath cowl;
    cowl.moveTo(21, r + 0.5);
    cowl.cubicTo(22, r - 3.5, 25, r - 4.5, 29, r - 4.5);
    cowl.lineTo(c - 2, r - 4.5);
    cowl.cubicTo(c + 2, r - 4.5, c + 5, r - 2, c + 6, r + 1.2);
    cowl.lineTo(21, r + 1.2);
    cowl.closeSubpath();
    painter.setPen(QPen(m_livery.base.darker(170), 0.25));
    painter.setBrush(PainterKit::metal(r - 4.5, r + 1.2, m_livery.base.lighter(105)));
    painter.drawPath(cowl);
    painter.save();
    // A second pass at 55 % opacity mixes the plain base colour into the lighter one. The restore
    // keeps that opacity from reaching the grille and the exhausts.
    painter.setOpacity(0.55);
    painter.setBrush(PainterKit::metal(r - 4.5, r + 1.2, m_livery.base));
    painter.drawPath(cowl);
    painter.restore();

    // Intake grille at the front and the exhaust at the back of each engine.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x22, 0x28));
    painter.drawRoundedRect(QRectF(25, r - 3, 4.5, 2.6), 0.8, 0.8);
    painter.setPen(QPen(QColor(0x8A, 0x94, 0x9F), 0.15));
    // Gives six slats, from x 25.6 to 29.1; the next one, at 29.8, would lie beyond the grille's
    // end at 29.5.
    for (qreal x = 25.6; x < 29.5; x += 0.7)
        painter.drawLine(QPointF(x, r - 2.8), QPointF(x, r - 0.6));
    const int engines = m_twin ? 2 : 1;
    for (int i = 0; i < engines; ++i) {
        // The second pipe sits 2.5 units further back and 1.2 lower and is drawn over the first,
        // which stays partly visible above it.
        const QRectF pipe(c - 1.5 + i * 2.5, r - 3.6 + i * 1.2, 4.5, 2.4);
        painter.setPen(QPen(QColor(0x20, 0x22, 0x26), 0.2));
        painter.setBrush(PainterKit::metal(pipe.top(), pipe.bottom(), QColor(0x6C, 0x62, 0x58)));
        painter.drawRoundedRect(pipe, 1.0, 1.0);
        painter.setBrush(QColor(0x0A, 0x0B, 0x0D));
        painter.drawEllipse(QRectF(pipe.right() - 1.2, pipe.top() + 0.3, 1.2, pipe.height() - 0.6));
    }
}

// The coloured areas reach out to x 0 and 100, and the belly down to y 60; the clip trims them to
// the body. The lettering comes after that clip is lifted, so the outline does not cut it.
void HelicopterArtist::drawMarkings(QPainter &painter, const QPainterPath &body) const
{
    const qreal b = m_belly, c = m_cabinEnd;
    painter.save();
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    // The belly colour below a line that rises toward the tail.
    QPainterPath belly;
    belly.moveTo(0, b - 5.5);
    belly.lineTo(c, b - 5);
    belly.lineTo(100, 23.2);
    belly.lineTo(100, 60);
    belly.lineTo(0, 60);
    belly.closeSubpath();
    painter.setBrush(m_livery.belly);
    painter.drawPath(belly);
    // A cheat line from nose to tail, with a thin accent under it.
    QPainterPath stripe;
    stripe.moveTo(0, b - 8.6);
    stripe.lineTo(c + 4, b - 8.2);
    stripe.lineTo(100, 20.8);
    stripe.lineTo(100, 22.0);
    stripe.lineTo(c + 4, b - 6.8);
    stripe.lineTo(0, b - 7.4);
    stripe.closeSubpath();
    painter.setBrush(m_livery.stripe);
    painter.drawPath(stripe);
    painter.setBrush(m_livery.accent);
    // The stripe is 1.2 units deep at nose and tail, so a shift of 2.1 leaves 0.9 units between it
    // and the accent.
    painter.drawPath(stripe.translated(0, 2.1));
    painter.restore();

    // The mission's name on the lower cabin, in an ink that reads on the belly colour.
    QColor ink = m_livery.text;
    // The livery's text colour is kept only if its lightness is at least 90 away from the belly's.
    // Text at 200 on a belly at 240 differs by 40, so it is replaced, and as 240 is above 128 the
    // dark ink is taken.
    if (qAbs(ink.lightness() - m_livery.belly.lightness()) < 90)
        ink = m_livery.belly.lightness() > 128 ? Palette::DeepBlue : Palette::White;
    painter.save();
    painter.setPen(ink);
    // Translating before scaling keeps the position in drawing units; the scale then shrinks the
    // 10 pixel font to 3 units.
    painter.translate(m_wheels ? 14 : 10, b - 1.3);
    painter.scale(0.3, 0.3);
    painter.setFont(PainterKit::font(10, QFont::ExtraBold, 0.8));
    painter.drawText(QPointF(0, 0), m_livery.marking);
    painter.restore();

    painter.save();
    painter.setPen(m_livery.base.lightness() > 128 ? m_livery.text : Palette::White);
    QFont code = PainterKit::font(10, QFont::Bold, 0.4);
    painter.translate(88.6, 20.2);
    painter.scale(0.18, 0.18);
    painter.setFont(code);
    painter.drawText(QPointF(0, 0), m_livery.code);
    painter.restore();
}

void HelicopterArtist::draw(QPainter &painter, const QRectF &box) const
{
    painter.save();
    toBox(painter, box);

    drawGear(painter);
    // Horizontal stabiliser on the far side, behind the boom.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_livery.base.darker(130));
    painter.drawRoundedRect(QRectF(79, 21.3, 8, 1.6), 0.7, 0.7);

    QPainterPath body = fuselage().united(fin());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_livery.base);
    painter.drawPath(body);
    drawMarkings(painter, body);

    // Round the body with light from above and shade underneath.
    QLinearGradient shade(0, m_roof - 2, 0, m_belly + 1);
    shade.setColorAt(0, QColor(255, 255, 255, 110));
    shade.setColorAt(0.25, QColor(255, 255, 255, 30));
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 110));
    painter.setBrush(shade);
    painter.drawPath(body);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 0.25));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);

    drawGlass(painter);
    drawCowling(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_livery.base.darker(120));
    painter.drawRoundedRect(QRectF(81, 21.6, 7, 1.3), 0.6, 0.6);
    drawTailRotor(painter);
    drawRotor(painter);

    // Navigation and anti-collision lights.
    painter.setBrush(QColor(0xFF, 0x3B, 0x30));
    painter.drawEllipse(QPointF(m_cabinEnd - 4, m_belly + 0.3), 0.55, 0.55);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawEllipse(QPointF(97.1, 6.2), 0.45, 0.45);
    painter.restore();
}

// Changes the painter's transform and hints without restoring them, so callers wrap it in save()
// and restore(). The smaller scale wins and the drawing is centred: a box of 1000 x 240 gives
// min(10, 5) = 5, a drawing 500 wide with 250 free at each side.
void HelicopterArtist::toBox(QPainter &painter, const QRectF &box) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = qMin(box.width() / Length, box.height() / Height);
    painter.translate(box.center().x() - Length * s / 2, box.center().y() - Height * s / 2);
    painter.scale(s, s);
}

// The point 36 % across and 62 % down the box lands on (1060, 560) for every class, so larger
// machines grow around it. Light is 900 x 432, with its left edge at 1060 - 324 = 736.
QRectF HelicopterArtist::canvasBox(WeightClass weightClass)
{
    const qreal widths[] = {900, 980, 1060, 1140};
    const qreal width = widths[weightClass];
    const qreal height = width / Aspect;
    return QRectF(1060 - width * 0.36, 560 - height * 0.62, width, height);
}

// The radii exceed those of the still rotors, by 2 units for the main and 0.8 for the tail rotor,
// so the blur reaches past the still blades beneath it.
void HelicopterArtist::drawTurningRotors(QPainter &painter, const QRectF &box) const
{
    painter.save();
    toBox(painter, box);
    painter.setPen(Qt::NoPen);

    // Main rotor: a pale disc seen edge-on, with the ghosts of the blades a moment before.
    const QPointF hub((24 + m_cabinEnd) / 2, Top + 0.4);
    const qreal radius = 42 + m_class * 2.5;
    QRadialGradient disc(hub, radius);
    disc.setColorAt(0, QColor(235, 240, 246, 150));
    disc.setColorAt(0.8, QColor(220, 228, 236, 120));
    disc.setColorAt(1, QColor(220, 228, 236, 0));
    painter.save();
    // The radial gradient is round, so the y axis is squashed about the hub: for Light by 3.4 /
    // 42, about 0.08, which leaves an ellipse 3.4 units high on either side of the hub.
    painter.translate(hub);
    painter.scale(1, 3.4 / radius);
    painter.translate(-hub);
    painter.setBrush(disc);
    painter.drawEllipse(hub, radius, radius);
    painter.restore();
    // A row holds the reach as a share of the radius, a vertical offset that is multiplied by 0.6,
    // and the alpha at the hub. For Light the first row reaches 42 * 0.98 = 41.16 units and lies
    // 0.54 below the hub.
    const qreal ghosts[][3] = {{0.98, 0.9, 70}, {0.62, -0.7, 55}, {0.84, 1.9, 40}, {0.45, -1.6, 35}};
    for (const auto &ghost : ghosts) {
        const qreal reach = radius * ghost[0];
        QLinearGradient streak(hub.x() - reach, 0, hub.x() + reach, 0);
        streak.setColorAt(0, QColor(40, 46, 54, 0));
        streak.setColorAt(0.5, QColor(40, 46, 54, int(ghost[2])));
        streak.setColorAt(1, QColor(40, 46, 54, 0));
        painter.setBrush(streak);
        painter.drawEllipse(QPointF(hub.x(), hub.y() + ghost[1] * 0.6), reach, 0.32);
    }
    // Bright tip paths at both ends of the disc.
    painter.setPen(QPen(QColor(255, 255, 255, 170), 0.35, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const QRectF edge(hub.x() - radius, hub.y() - 3.0, 2 * radius, 6.0);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The left arc covers 160 to 200 degrees and the right one -20 to 20, so each is centred
        // on its tip.
        painter.drawArc(edge, side < 0 ? 160 * 16 : -20 * 16, 40 * 16);
    }

    // Tail rotor: a full disc with curved blade ghosts.
    const QPointF tail = TailHub;
    const qreal r = 7 + m_class * 0.5;
    drawDisc(painter, tail, r, QColor(235, 240, 246, 60), QColor(220, 228, 236, 130));
    painter.setBrush(Qt::NoBrush);
    // Each ghost starts a quarter turn after the one before and is shorter and fainter: for Light
    // the reach falls from 5.95 to 3.43 units and the alpha from 70 to 34.
    for (int k = 0; k < 4; ++k) {
        painter.setPen(QPen(QColor(40, 46, 54, 70 - k * 12), 0.35, Qt::SolidLine, Qt::RoundCap));
        const qreal reach = r * (0.85 - k * 0.12);
        painter.drawArc(QRectF(tail.x() - reach, tail.y() - reach, 2 * reach, 2 * reach), (40 + k * 90) * 16, 55 * 16);
    }
    painter.restore();
}
