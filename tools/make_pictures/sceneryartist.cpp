/*
 * Paints landscape and city backdrops in code, one scene for each mission name it knows and a city
 * at dusk for any other. render sets up a stage 2048 units wide, then calls the private helpers
 * from the back of the scene to the front, since later shapes cover earlier ones. The helpers read
 * the stage size from m_w and m_h, which render has to set first. Random shapes come from fixed
 * seeds, so the same mission and size give the same picture. finish then tints and darkens the
 * scene, and grain alters the pixels themselves.
 */
#include "sceneryartist.h"

#include "painterkit.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

// render compares the name with lower-case words, so it is lowered here; an unknown or empty name
// gets the last scene.
SceneryArtist::SceneryArtist(const QString &mission)
    : m_mission(mission.toLower())
{ }

// The gradient ends at horizonY but the whole stage is filled, so below the horizon the last
// colour carries on. This also replaces the undefined pixels of the new image, so each scene has
// to begin with it.
void SceneryArtist::sky(QPainter &p, const QColor &top, const QColor &horizon, qreal horizonY) const
{
    QLinearGradient g(0, 0, 0, horizonY);
    g.setColorAt(0, top);
    g.setColorAt(1, horizon);
    p.fillRect(QRectF(0, 0, m_w, m_h), g);
}

// setAlpha replaces the alpha of the colour, so what the caller passes counts only at the centre.
// The later stops are fixed: 90 at 8 percent of the radius, 30 at 35 percent and 0 at the rim,
// which hides the edge of the disc.
void SceneryArtist::sun(QPainter &p, const QPointF &at, qreal radius, const QColor &colour) const
{
    QRadialGradient g(at, radius);
    QColor c = colour;
    g.setColorAt(0, c);
    c.setAlpha(90);
    g.setColorAt(0.08, c);
    c.setAlpha(30);
    g.setColorAt(0.35, c);
    c.setAlpha(0);
    g.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

// An extent of zero or less means the full width, a foot of zero or less the bottom of the stage,
// and an invalid snow colour no snow.
void SceneryArtist::ridge(QPainter &p, qreal baseY, qreal amplitude, const QColor &colour, int seed, qreal sharpness,
                          const QColor &snow, qreal extent, qreal foot) const
{
    QRandomGenerator random {quint32(seed)};
    qreal phases[5];
    for (qreal &ph : phases)
        ph = random.generateDouble() * 6.283;
    // The weights sum to 0.92 plus 0.105 times the sharpness, so with sharpness 1 the crest stays
    // between about 1.01 amplitudes above baseY and 0.01 below it. Sharpness scales only the two
    // fastest waves, the small crags.
    auto height = [&](qreal x) {
        const qreal u = x / m_w;
        qreal v = 0.5 * qSin(u * 3.1 + phases[0]) + 0.28 * qSin(u * 7.3 + phases[1]) + 0.14 * qSin(u * 15.7 + phases[2])
            + 0.07 * qSin(u * 33.1 + phases[3]) * sharpness + 0.035 * qSin(u * 71.0 + phases[4]) * sharpness;
        return baseY - amplitude * (0.5 + 0.5 * v);
    };
    // A ridge with an extent ends there in a headland that drops to its foot in the sea.
    const qreal end = extent > 0 ? extent : m_w + 8;
    const qreal bottom = foot > 0 ? foot : m_h;
    QPainterPath path;
    path.moveTo(0, bottom);
    for (qreal x = 0; x <= end; x += 8) {
        // t stays 0 for the first 55 percent of the extent and then rises to 1. With an extent of
        // 1024 the fall starts at about 563; at the end the crest has come 85 percent of the way
        // to the foot, and the closing side drops the rest.
        const qreal t = extent > 0 ? qBound(0.0, (x - end * 0.55) / (end * 0.45), 1.0) : 0;
        path.lineTo(x, height(x) + (bottom - height(x)) * t * t * 0.85);
    }
    path.lineTo(end, bottom);
    path.closeSubpath();
    QLinearGradient g(0, baseY - amplitude, 0, baseY + amplitude * 0.3);
    g.setColorAt(0, colour.lighter(115));
    g.setColorAt(1, colour.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    if (snow.isValid()) {
        // Snow caps: the part of the ridge above a line, clipped to it.
        p.save();
        p.setClipPath(path);
        QLinearGradient s(0, baseY - amplitude, 0, baseY - amplitude * 0.55);
        QColor c = snow;
        s.setColorAt(0, c);
        c.setAlpha(0);
        s.setColorAt(1, c);
        // The band starts 1.1 amplitudes up to clear crests that overshoot, and ends at 0.5, past
        // the point at 0.55 where the snow is fully transparent, so its lower edge does not show.
        p.fillRect(QRectF(0, baseY - amplitude * 1.1, m_w, amplitude * 0.6), s);
        p.restore();
    }
}

void SceneryArtist::skyline(QPainter &p, qreal baseY, qreal maxHeight, const QColor &colour, int seed,
                            qreal litWindows) const
{
    QRandomGenerator random {quint32(seed)};
    qreal x = -20;
    while (x < m_w) {
        const qreal w = 40 + random.generateDouble() * 110;
        const qreal h = maxHeight * (0.25 + 0.75 * random.generateDouble() * random.generateDouble() + 0.1);
        const QRectF tower(x, baseY - h, w, h + 4);
        QLinearGradient g(tower.left(), 0, tower.right(), 0);
        g.setColorAt(0, colour.lighter(112));
        g.setColorAt(1, colour.darker(110));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(tower);
        if (random.bounded(4) == 0)
            p.drawRect(QRectF(x + w * 0.45, baseY - h - 30, 3, 30));
        if (litWindows > 0) {
            // Each window tested takes one random number and each lit one two more, so changing
            // litWindows also changes the sizes of the later towers, even under the same seed.
            for (qreal wy = tower.top() + 12; wy < baseY - 8; wy += 14) {
                for (qreal wx = tower.left() + 7; wx < tower.right() - 8; wx += 12) {
                    if (random.generateDouble() < litWindows) {
                        const int warm = random.bounded(3);
                        const QColor lamp = warm == 0 ? QColor(0xFF, 0xD9, 0x8A) : QColor(0xCF, 0xE4, 0xFF);
                        p.setBrush(QColor(lamp.red(), lamp.green(), lamp.blue(), 110 + random.bounded(120)));
                        p.drawRect(QRectF(wx, wy, 5, 7));
                    }
                }
            }
        }
        x += w + random.generateDouble() * 14;
    }
}

void SceneryArtist::sea(QPainter &p, qreal topY, const QColor &top, const QColor &bottom, int seed, qreal caps) const
{
    QLinearGradient g(0, topY, 0, m_h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, topY, m_w, m_h - topY), g);
    QRandomGenerator random {quint32(seed)};
    // Wave lines grow longer and farther apart toward the viewer.
    for (qreal y = topY + 3; y < m_h; y += 3 + (y - topY) * 0.05) {
        const qreal depth = (y - topY) / (m_h - topY);
        const int count = 6 + int(depth * 10);
        for (int i = 0; i < count; ++i) {
            const qreal x = random.generateDouble() * m_w;
            const qreal len = 20 + depth * 160 * random.generateDouble();
            const bool cap = random.generateDouble() < caps;
            QColor c = cap ? QColor(255, 255, 255, 90) : top.lighter(130);
            if (!cap)
                c.setAlpha(50);
            p.setPen(QPen(c, 1 + depth * 2.5));
            p.drawLine(QPointF(x, y), QPointF(x + len, y));
        }
    }
}

// The rig is drawn around its own origin, at the waterline between the legs, with up as negative
// y. Scaling the painter thins the lines of a distant rig as well.
void SceneryArtist::rig(QPainter &p, qreal x, qreal baseY, qreal s, const QColor &colour) const
{
    p.save();
    p.translate(x, baseY);
    p.scale(s, s);
    p.setPen(QPen(colour, 3));
    p.setBrush(Qt::NoBrush);
    for (qreal lx : {-60.0, -20.0, 20.0, 60.0})
        p.drawLine(QPointF(lx, 0), QPointF(lx * 0.8, -90));
    p.drawLine(QPointF(-55, -30), QPointF(55, -30));
    p.drawLine(QPointF(-52, -60), QPointF(52, -60));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(-80, -110, 160, 20));
    p.drawRect(QRectF(-70, -150, 70, 40));
    p.drawRect(QRectF(10, -135, 50, 25));
    // Derrick and the helideck.
    QPainterPath derrick;
    derrick.moveTo(-50, -150);
    derrick.lineTo(-36, -240);
    derrick.lineTo(-28, -240);
    derrick.lineTo(-14, -150);
    derrick.closeSubpath();
    p.drawPath(derrick);
    p.drawRect(QRectF(30, -142, 80, 7));
    p.setBrush(QColor(0xFF, 0x9A, 0x3C, 200));
    p.drawEllipse(QPointF(-32, -244), 5, 5);
    p.restore();
}

void SceneryArtist::pylons(QPainter &p, qreal baseY, const QColor &colour) const
{
    // Each pylon is smaller than the one before and its foot 30 units higher, which reads as
    // distance. The last stands at 1.04 of the width, out of view, so the wires run on to the
    // right edge.
    const qreal xs[] = {m_w * 0.12, m_w * 0.42, m_w * 0.74, m_w * 1.04};
    const qreal hs[] = {260, 210, 170, 140};
    p.setPen(QPen(colour, 3));
    QPointF prevTop[2];
    for (int i = 0; i < 4; ++i) {
        const qreal x = xs[i], h = hs[i], y = baseY - i * 30;
        p.drawLine(QPointF(x - h * 0.15, y), QPointF(x, y - h));
        p.drawLine(QPointF(x + h * 0.15, y), QPointF(x, y - h));
        p.drawLine(QPointF(x - h * 0.22, y - h * 0.75), QPointF(x + h * 0.22, y - h * 0.75));
        p.drawLine(QPointF(x - h * 0.1, y - h * 0.4), QPointF(x + h * 0.1, y - h * 0.4));
        const QPointF tops[2] = {QPointF(x - h * 0.22, y - h * 0.75), QPointF(x + h * 0.22, y - h * 0.75)};
        if (i > 0) {
            p.save();
            p.setPen(QPen(colour, 1.4));
            for (int k = 0; k < 2; ++k) {
                QPainterPath wire;
                wire.moveTo(prevTop[k]);
                // A quadratic curve passes halfway between its chord and its control point, so the
                // 40 units make a sag of 20 at mid-span.
                const QPointF mid = (prevTop[k] + tops[k]) / 2 + QPointF(0, 40);
                wire.quadTo(mid, tops[k]);
                p.drawPath(wire);
            }
            p.restore();
        }
        prevTop[0] = tops[0];
        prevTop[1] = tops[1];
    }
}

void SceneryArtist::trees(QPainter &p, qreal baseY, const QColor &colour, int seed) const
{
    QRandomGenerator random {quint32(seed)};
    p.setPen(Qt::NoPen);
    for (qreal x = -10; x < m_w + 20; x += 10 + random.generateDouble() * 18) {
        const qreal h = 40 + random.generateDouble() * 70;
        const qreal y = baseY + random.generateDouble() * 20;
        QPainterPath t;
        t.moveTo(x, y - h);
        t.lineTo(x + h * 0.22, y);
        t.lineTo(x - h * 0.22, y);
        t.closeSubpath();
        p.setBrush(random.bounded(2) ? colour : colour.darker(115));
        p.drawPath(t);
    }
    p.fillRect(QRectF(0, baseY + 15, m_w, m_h), colour.darker(125));
}

void SceneryArtist::clouds(QPainter &p, int seed, int count, qreal top, qreal bottom, const QColor &colour) const
{
    QRandomGenerator random {quint32(seed)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // A cloud is a flat-bottomed cluster of soft puffs, smaller toward the horizon.
        const qreal y = top + random.generateDouble() * (bottom - top);
        // qMax keeps the division valid when top and bottom are equal. The base width shrinks from
        // 420 units at the top to 160 at the bottom and is then scaled by a random 0.6 to 1.4.
        const qreal depth = (y - top) / qMax(1.0, bottom - top);
        const qreal w = (420 - 260 * depth) * (0.6 + random.generateDouble() * 0.8);
        const qreal x = random.generateDouble() * (m_w + w) - w / 2;
        auto puff = [&](const QPointF &c, qreal rx, qreal ry) {
            // The gradient is made for a unit circle and the painter is stretched to rx by ry,
            // which gives oval puffs. The alpha steps are relative to the caller's alpha, so thin
            // clouds stay thin.
            QRadialGradient g(0, 0, 1);
            QColor inner = colour;
            g.setColorAt(0, inner);
            inner.setAlphaF(colour.alphaF() * 0.55);
            g.setColorAt(0.65, inner);
            inner.setAlpha(0);
            g.setColorAt(1, inner);
            p.save();
            p.translate(c);
            p.scale(rx, ry);
            p.setBrush(g);
            p.drawEllipse(QPointF(0, 0), 1, 1);
            p.restore();
        };
        puff(QPointF(x, y), w * 0.55, w * 0.09);
        const int puffs = 7 + random.bounded(6);
        for (int k = 0; k < puffs; ++k) {
            const qreal u = random.generateDouble() - 0.5;
            const qreal r = w * (0.16 + random.generateDouble() * 0.12) * (1 - qAbs(u) * 1.2);
            puff(QPointF(x + u * w * 0.7, y - r * 0.45), r * 1.25, r * 0.85);
        }
    }
}

void SceneryArtist::finish(QPainter &p) const
{
    // A brand-blue wash and a darker foot, where the weight band and the windows sit.
    p.fillRect(QRectF(0, 0, m_w, m_h), QColor(0x0B, 0x2A, 0x55, 40));
    QLinearGradient foot(0, m_h * 0.5, 0, m_h);
    foot.setColorAt(0, QColor(0x06, 0x16, 0x2E, 0));
    foot.setColorAt(0.5, QColor(0x06, 0x16, 0x2E, 120));
    foot.setColorAt(1, QColor(0x06, 0x16, 0x2E, 220));
    p.fillRect(QRectF(0, m_h * 0.5, m_w, m_h * 0.5), foot);
    // The vignette is clear up to 0.55 of its radius of 1638 units. On a stage 1152 high a lower
    // corner lies 1235 units from the centre, 0.75 of the radius, and gets an alpha of about 50.
    QRadialGradient vignette(m_w / 2, m_h * 0.4, m_w * 0.8);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, m_w, m_h), vignette);
}

void SceneryArtist::grain(QImage &image)
{
    // A faint noise breaks up the banding of long gradients once saved as JPEG.
    QRandomGenerator random {2048};
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // n runs from -3 to 3 and is added to all three channels alike, so it changes
            // brightness rather than hue. qBound stops a value such as 254 + 3 from wrapping round
            // to 1.
            const int n = int(random.bounded(7)) - 3;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
}

QImage SceneryArtist::render(int width, int height) const
{
    m_w = width;
    m_h = height;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every scene is drawn on a 2048-wide stage and scaled, so that details keep their proportions.
    const qreal s = width / 2048.0;
    // For an image of 1024 by 600, s is 0.5, the stage is 2048 by 1200 and the horizon hz lies at
    // 744. From here on all positions are in stage units.
    p.scale(s, s);
    // These members are mutable and written by a const method, so one object must not render in
    // two threads at once.
    m_w = 2048;
    m_h = height / s;
    const qreal hz = m_h * 0.62;
    const QString &m = m_mission;
    if (m == "army") {
        sky(p, QColor(0x2A, 0x3E, 0x58), QColor(0xF0, 0xB0, 0x6A), hz);
        sun(p, QPointF(m_w * 0.78, hz - 60), 640, QColor(0xFF, 0xE8, 0xB8));
        ridge(p, hz + 10, 120, QColor(0x7A, 0x5E, 0x4A), 11, 0.3);
        ridge(p, hz + 120, 90, QColor(0x8E, 0x6C, 0x4C), 12, 0.2);
        ridge(p, hz + 260, 120, QColor(0x5C, 0x45, 0x32), 13, 0.1);
    } else if (m == "ems") {
        sky(p, QColor(0x0E, 0x27, 0x48), QColor(0xF0, 0xA8, 0x68), hz);
        sun(p, QPointF(m_w * 0.3, hz), 600, QColor(0xFF, 0xC8, 0x8A));
        skyline(p, hz + 40, 420, QColor(0x2A, 0x30, 0x45), 21, 0.0);
        skyline(p, hz + 160, 520, QColor(0x16, 0x1C, 0x2B), 22, 0.25);
        p.fillRect(QRectF(0, hz + 160, m_w, m_h), QColor(0x10, 0x14, 0x1F));
    } else if (m == "offshore") {
        sky(p, QColor(0x5E, 0x8F, 0xBF), QColor(0xE4, 0xEE, 0xF4), hz);
        sun(p, QPointF(m_w * 0.2, hz - 260), 480, QColor(0xFF, 0xFF, 0xF0));
        clouds(p, 32, 9, hz * 0.25, hz - 40, QColor(255, 255, 255, 150));
        sea(p, hz, QColor(0x3C, 0x6E, 0x98), QColor(0x0B, 0x2A, 0x55), 31, 0.06);
        rig(p, m_w * 0.8, hz + 14, 1.2, QColor(0x34, 0x44, 0x56));
        rig(p, m_w * 0.56, hz + 4, 0.45, QColor(0x6D, 0x84, 0x9C));
    } else if (m == "police") {
        sky(p, QColor(0x04, 0x0A, 0x18), QColor(0x24, 0x42, 0x6C), hz);
        skyline(p, hz + 30, 460, QColor(0x14, 0x20, 0x36), 41, 0.08);
        skyline(p, hz + 150, 560, QColor(0x0A, 0x12, 0x22), 42, 0.32);
        p.fillRect(QRectF(0, hz + 150, m_w, m_h), QColor(0x08, 0x0E, 0x1A));
        sun(p, QPointF(m_w * 0.5, hz + 200), 900, QColor(0x5A, 0x8C, 0xD8, 70));
    } else if (m == "sar") {
        sky(p, QColor(0x36, 0x41, 0x4C), QColor(0x9A, 0xA5, 0xAC), hz);
        sun(p, QPointF(m_w * 0.62, hz - 320), 700, QColor(0xE8, 0xEE, 0xF2, 120));
        clouds(p, 53, 12, 0, hz - 60, QColor(0x4E, 0x58, 0x62, 190));
        sea(p, hz, QColor(0x4C, 0x60, 0x6E), QColor(0x15, 0x23, 0x2E), 51, 0.25);
        ridge(p, hz + 60, 520, QColor(0x2E, 0x34, 0x3A), 52, 1.4, QColor(), m_w * 0.5, hz + 330);
        p.setPen(QPen(QColor(255, 255, 255, 70), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, hz + 334), QPointF(m_w * 0.5, hz + 334));
    } else if (m == "tourism") {
        sky(p, QColor(0x2F, 0x7F, 0xCF), QColor(0xD4, 0xEA, 0xF8), hz);
        sun(p, QPointF(m_w * 0.72, hz - 420), 420, QColor(0xFF, 0xFF, 0xF2));
        clouds(p, 65, 7, hz * 0.15, hz * 0.6, QColor(255, 255, 255, 170));
        ridge(p, hz - 20, 420, QColor(0x6F, 0x86, 0xA0), 61, 1.3, QColor(0xF4, 0xF8, 0xFC));
        ridge(p, hz + 60, 240, QColor(0x48, 0x66, 0x58), 62, 0.8);
        // The ridges are filled to the bottom of the stage, so the sea has to follow them; it cuts
        // them off in a straight shoreline.
        sea(p, hz + 110, QColor(0x3C, 0x8C, 0xC4), QColor(0x1B, 0x4E, 0x7A), 63, 0.02);
        trees(p, hz + 300, QColor(0x2C, 0x52, 0x34), 64);
    } else if (m == "utility") {
        sky(p, QColor(0x5F, 0x9D, 0xD6), QColor(0xEC, 0xF3, 0xF8), hz);
        sun(p, QPointF(m_w * 0.25, hz - 380), 420, QColor(0xFF, 0xFF, 0xF0));
        clouds(p, 74, 8, hz * 0.2, hz - 80, QColor(255, 255, 255, 160));
        ridge(p, hz, 200, QColor(0x7C, 0x95, 0x8A), 71, 0.6);
        ridge(p, hz + 110, 150, QColor(0x5C, 0x80, 0x4C), 72, 0.4);
        trees(p, hz + 210, QColor(0x3A, 0x5E, 0x34), 73);
        pylons(p, hz + 260, QColor(0x3A, 0x40, 0x46));
    } else {
        // The sea starts at the base of the far skyline and covers the 4 units that its towers
        // reach below it. The near skyline comes after the sea, so it stands in front.
        sky(p, QColor(0x24, 0x1C, 0x46), QColor(0xF2, 0xB3, 0x6F), hz);
        sun(p, QPointF(m_w * 0.58, hz - 10), 640, QColor(0xFF, 0xD6, 0x9A));
        clouds(p, 84, 6, hz * 0.3, hz * 0.7, QColor(0xF5, 0xB8, 0xA0, 90));
        skyline(p, hz + 20, 620, QColor(0x2C, 0x2E, 0x52), 81, 0.05);
        sea(p, hz + 20, QColor(0x6A, 0x5A, 0x7A), QColor(0x14, 0x18, 0x30), 82, 0.0);
        skyline(p, hz + 260, 300, QColor(0x12, 0x16, 0x2A), 83, 0.12);
        p.fillRect(QRectF(0, hz + 260, m_w, m_h), QColor(0x0E, 0x12, 0x22));
    }
    finish(p);
    // The painter must let go of the image before grain writes to its pixels directly.
    p.end();
    grain(image);
    return image;
}
