/*
 * Paints the scene's textures with QPainter: blade labels, title bands, two metals, the backdrop
 * and the hint pointer. The constructor settles the font family that the label and band painters
 * use; the other pictures contain no text. The metals and the labels start from the same streak
 * generator and are tinted over it. Layers are painted back to front, and several steps switch the
 * composition mode or the transform, so their order decides the result.
 */
#include "texturepainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace {

const QColor deepBlueTop(0x1f, 0x55, 0x9a);
const QColor deepBlue(0x12, 0x3b, 0x72);
const QColor deepBlueBottom(0x08, 0x1d, 0x40);
const QColor amber(0xf5, 0xa6, 0x23);
const QColor silver(0xd8, 0xde, 0xe6);

QFont typeface(const QString &family, qreal pixelSize, int weight)
{
    QFont font(family);
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::Weight(weight));
    // The wider spacing counts in the measured width, so text has to be measured with the same
    // font that draws it.
    font.setLetterSpacing(QFont::PercentageSpacing, 106);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Fine streaks along x, as left by a brush, in a value around `base`.
QImage streaks(int width, int height, int base, int spread, quint32 seed)
{
    // 32 bits per pixel, which lets the rows below be written as QRgb. The fixed seed and order of
    // draws make equal arguments give an equal picture.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QVector<float> row(width);
    for (int y = 0; y < height; ++y) {
        // A whole-row offset: spread 10 draws from -10 to 10 and scales to at most 6 either way.
        const float rowShade = float(random.bounded(2 * spread + 1) - spread) * 0.6f;
        for (int x = 0; x < width; ++x)
            row[x] = float(random.bounded(2 * spread + 1) - spread);
        // A running average along the row stretches the noise into streaks.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Starting from the first sample rather than 0 spares the left edge a visible ramp.
        float acc = row[0];
        for (int x = 0; x < width; ++x) {
            acc = acc * 0.85f + row[x] * 0.15f;
            // acc stays within the spread, so a value strays at most 2.6 spreads from the base:
            // 178 with spread 10 runs from 152 to 204. The small lifts in green and blue give a
            // cool tint, capped at 255.
            const int v = qBound(0, base + int(rowShade + acc * 2.f), 255);
            line[x] = qRgb(v, v + 2 > 255 ? 255 : v + 2, v + 5 > 255 ? 255 : v + 5);
        }
    }
    return image;
}

} // namespace

TexturePainter::TexturePainter()
{
    const QStringList candidates {QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf"),
                                  QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"),
                                  QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf")};
    // All the files are registered so that their weights are available, but the first one that
    // loads names the family. If none loads, the plain family name is left for Qt to match or
    // substitute.
    for (const QString &file : candidates) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0 && m_family.isEmpty())
            m_family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    if (m_family.isEmpty())
        m_family = QStringLiteral("Open Sans");
}

QImage TexturePainter::bladeLabel(const QString &title) const
{
    // About 6.7 to 1, close to the blade's 4.2 by 0.62, so letters keep their proportions.
    const int w = 1024;
    const int h = 152;
    QImage image = streaks(w, h, 128, 6, qHash(title));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The brushed streaks show through the blue like anodised metal.
    QLinearGradient panel(0, 0, 0, h);
    panel.setColorAt(0.0, deepBlueTop);
    panel.setColorAt(0.45, deepBlue);
    panel.setColorAt(1.0, deepBlueBottom);
    // Multiplying by streaks around 128 roughly halves the gradient: a blue of 154 comes out near
    // 80, lighter or darker with the grain.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(image.rect(), panel);
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QLinearGradient sheen(0, 0, 0, h);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.22, QColor(120, 170, 230, 70));
    sheen.setColorAt(0.32, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), sheen);
    // Back to normal painting, since under Screen the dark ends that follow could not darken
    // anything.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Both ends fade to a darker blue so that the root and the tip read as one piece with the edges.
    QLinearGradient ends(0, 0, w, 0);
    ends.setColorAt(0.0, QColor(4, 14, 32, 150));
    ends.setColorAt(0.12, QColor(4, 14, 32, 0));
    ends.setColorAt(0.88, QColor(4, 14, 32, 0));
    ends.setColorAt(1.0, QColor(4, 14, 32, 150));
    p.fillRect(image.rect(), ends);

    qreal size = 58;
    QFont font = typeface(m_family, size, QFont::DemiBold);
    // Shrinks in steps of 2 until the title fits in about 676 pixels. It stops at 30, so a longer
    // title keeps that size and may exceed the limit.
    while (QFontMetricsF(font).horizontalAdvance(title) > w * 0.66 && size > 30) {
        size -= 2;
        font = typeface(m_family, size, QFont::DemiBold);
    }
    const QFontMetricsF metrics(font);
    const qreal textWidth = metrics.horizontalAdvance(title);
    // Centres the capitals, then lifts them 4 pixels to leave room for the accent bar.
    const qreal baseline = h * 0.5 + metrics.capHeight() * 0.5 - 4;
    QPainterPath text;
    text.addText((w - textWidth) / 2, baseline, font, title);
    p.fillPath(text.translated(0, 2), QColor(0, 8, 24, 140));
    p.fillPath(text, Qt::white);

    // Titles narrower than about 171 pixels get the minimum bar of 60.
    const qreal accentWidth = qMax(60.0, textWidth * 0.35);
    p.fillRect(QRectF((w - accentWidth) / 2, baseline + 14, accentWidth, 5), amber);
    p.setPen(QPen(QColor(216, 222, 230, 120), 2));
    // 16.5 is the middle of the accent bar, which starts at 14 and is 5 high.
    p.drawLine(QPointF(w * 0.16, baseline + 16.5), QPointF((w - accentWidth) / 2 - 18, baseline + 16.5));
    p.drawLine(QPointF((w + accentWidth) / 2 + 18, baseline + 16.5), QPointF(w * 0.84, baseline + 16.5));
    return image;
}

QImage TexturePainter::titleBand(const QString &title, int repeats) const
{
    const int w = 2048;
    const int h = 128;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0.0, QColor(0x0c, 0x25, 0x4a));
    band.setColorAt(0.5, QColor(0x07, 0x18, 0x33));
    band.setColorAt(1.0, QColor(0x04, 0x0e, 0x20));
    p.fillRect(image.rect(), band);
    p.fillRect(QRectF(0, 6, w, 3), silver);
    p.fillRect(QRectF(0, h - 9, w, 3), silver);

    const QFont font = typeface(m_family, 64, QFont::Bold);
    const QFontMetricsF metrics(font);
    // `repeats` must be at least 1. Titles are not shrunk here, so one wider than its slot, 512
    // pixels for four repeats, would run into its neighbours.
    const qreal slot = qreal(w) / repeats;
    const qreal textWidth = metrics.horizontalAdvance(title);
    const qreal baseline = h * 0.5 + metrics.capHeight() * 0.5;
    // A word is centred on u = 0, the side a floor shows the viewer before it turns; it wraps across the edge.
    for (int i = 0; i <= repeats; ++i) {
        // One pass more than `repeats`: with four, words are centred on 0, 512, 1024, 1536 and
        // 2048. The first and last are each cut in half by the edge and join into one word where
        // the band closes. The last dot falls outside the picture.
        QPainterPath text;
        text.addText(slot * i - textWidth / 2, baseline, font, title);
        p.fillPath(text, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        p.drawEllipse(QPointF(slot * (i + 0.5), h * 0.5), 7, 7);
    }
    return image;
}

QImage TexturePainter::brushedMetal() const
{
    return streaks(512, 512, 178, 10, 7);
}

QImage TexturePainter::darkMetal() const
{
    QImage image = streaks(512, 512, 150, 8, 11);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Tints a grey of about 150 to roughly (25, 44, 74) while keeping the streaks.
    p.fillRect(image.rect(), QColor(0x2a, 0x4a, 0x7a));
    return image;
}

QImage TexturePainter::backdrop() const
{
    const int w = 1024;
    const int h = 768;
    const QColor night(0x01, 0x02, 0x05);
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, night);
    sky.setColorAt(0.3, QColor(0x04, 0x0b, 0x19));
    sky.setColorAt(0.5, QColor(0x0b, 0x1f, 0x3d));
    sky.setColorAt(0.58, QColor(0x07, 0x15, 0x2b));
    sky.setColorAt(1.0, night);
    p.fillRect(image.rect(), sky);

    // A soft light behind the rotor.
    QRadialGradient glow(QPointF(w * 0.5, h * 0.48), w * 0.3);
    glow.setColorAt(0.0, QColor(0x2a, 0x5f, 0xa5, 120));
    glow.setColorAt(0.55, QColor(0x17, 0x3c, 0x70, 45));
    glow.setColorAt(1.0, QColor(0x10, 0x30, 0x60, 0));
    p.save();
    // Scaling about the glow's own centre flattens its circle into an ellipse, about 307 by 215
    // pixels in radius, without moving it.
    p.translate(w * 0.5, h * 0.48);
    p.scale(1.0, 0.7);
    p.translate(-w * 0.5, -h * 0.48);
    p.fillRect(image.rect(), glow);
    p.restore();

    // A faint floor grid running to the horizon, fading out towards the viewer.
    const qreal horizon = h * 0.56;
    for (int i = -14; i <= 14; ++i) {
        QLinearGradient fade(0, horizon, 0, h);
        fade.setColorAt(0.0, QColor(110, 160, 220, 0));
        fade.setColorAt(0.2, QColor(110, 160, 220, 14));
        fade.setColorAt(0.55, QColor(110, 160, 220, 0));
        p.setPen(QPen(QBrush(fade), 1.2));
        // Spacing grows from 12 pixels at the horizon to 150 at the bottom, which gives the
        // perspective.
        p.drawLine(QPointF(w * 0.5 + i * 12, horizon), QPointF(w * 0.5 + i * 150, h));
    }
    for (int i = 1; i <= 8; ++i) {
        // Squaring crowds the rows near the horizon: the first lies about 4 pixels below it, the
        // last about 237.
        const qreal y = horizon + std::pow(qreal(i) / 8, 2.0) * (h - horizon) * 0.7;
        const int alpha = qMax(0, 16 - i * 2);
        p.setPen(QPen(QColor(110, 160, 220, alpha), 1.0));
        p.drawLine(QPointF(w * 0.15, y), QPointF(w * 0.85, y));
    }

    // The edges fade to the night colour, which continues beyond the picture.
    QRadialGradient vignette(QPointF(w * 0.5, h * 0.5), w * 0.62);
    vignette.setColorAt(0.0, QColor(1, 2, 5, 0));
    vignette.setColorAt(0.7, QColor(1, 2, 5, 0));
    vignette.setColorAt(1.0, QColor(1, 2, 5, 255));
    p.save();
    p.translate(w * 0.5, h * 0.5);
    p.scale(1.0, qreal(h) / w);
    p.translate(-w * 0.5, -h * 0.5);
    // Larger than the picture because the transform squeezes it vertically to three quarters; the
    // plain image rectangle would leave 96 pixels bare at top and bottom.
    p.fillRect(QRectF(-w, -h, 3 * w, 3 * h), vignette);
    p.restore();
    // The pen is centred on the border, so 4 of its 8 pixels land inside. The vignette is not yet
    // opaque at the middle of the sides, and this frame makes the edge the pure night colour.
    p.setPen(QPen(night, 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect());
    // Closes the painter before the pixels are written directly.
    p.end();

    // A little noise keeps the gradient free of bands once it is stretched over the sphere.
    QRandomGenerator random(3);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Skips the 4 frame columns on either side so that they stay exactly the night colour. One
        // offset of -1, 0 or 1 serves all three channels, changing brightness rather than hue.
        for (int x = 4; x < w - 4; ++x) {
            const int n = random.bounded(3) - 1;
            line[x] = qRgb(qBound(0, qRed(line[x]) + n, 255), qBound(0, qGreen(line[x]) + n, 255),
                           qBound(0, qBlue(line[x]) + n, 255));
        }
    }
    return image;
}

QImage TexturePainter::hintPointer() const
{
    const int s = 256;
    QImage image(s, s, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath arrow;
    arrow.moveTo(128, 18);
    arrow.lineTo(188, 96);
    arrow.lineTo(150, 96);
    arrow.lineTo(150, 170);
    arrow.quadTo(150, 184, 136, 184);
    arrow.lineTo(120, 184);
    arrow.quadTo(106, 184, 106, 170);
    arrow.lineTo(106, 96);
    arrow.lineTo(68, 96);
    arrow.closeSubpath();

    // Six faint strokes from 30 down to 5 pixels wide overlap into a glow, about 9% opaque at its
    // rim and 42% next to the outline. The white fill must come afterwards to cover the half that
    // falls inside the arrow.
    for (int i = 6; i >= 1; --i)
        p.strokePath(arrow, QPen(QColor(245, 166, 35, 22), i * 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(arrow, Qt::white);
    p.strokePath(arrow, QPen(amber, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The swipe: two chevrons either side of the arrow's foot.
    p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF {QPointF(62, 198), QPointF(38, 220), QPointF(62, 242)});
    p.drawPolyline(QPolygonF {QPointF(194, 198), QPointF(218, 220), QPointF(194, 242)});
    p.setPen(QPen(QColor(255, 255, 255, 170), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(76, 220), QPointF(180, 220));
    return image;
}
