/*
 * Paints any moment of an eight-second film as a still image. The constructor prepares two
 * pictures of the engine, a glowing one and a large tinted one, and frame layers the backdrop,
 * logo, claim, engine and closing line over each other before a dark veil fades the whole. Every
 * movement is computed from the time alone through phase and eased, so frames can be drawn in any
 * order. The layers share one painter, so each must leave its opacity at 1 for the next.
 */
#include "introstoryboard.h"

#include "logoartist.h"
#include "painterkit.h"
#include "palette.h"
#include "turbineartist.h"

#include <QEasingCurve>
#include <QPainter>
#include <QStringList>

namespace {
qreal phase(qreal t, qreal from, qreal to)
{
    // Gives the progress through a time span, held at 0 before it and at 1 after it: for 4.2 to
    // 5.0, t = 4.6 gives 0.5. The two ends must differ.
    return qBound(0.0, (t - from) / (to - from), 1.0);
}

qreal eased(qreal t, qreal from, qreal to)
{
    // Starts fast and settles gently: halfway through the span the result is already 0.875.
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(phase(t, from, to));
}
} // namespace

IntroStoryboard::IntroStoryboard(const QSize &size)
    : m_size(size)
{
    // The engine is drawn once with its glow; frames only move and fade it.
    const int w = size.width() * 7 / 10;
    const int h = int(w / TurbineArtist::Aspect);
    QImage art = PainterKit::canvas(w, h);
    {
        // The inner scope ends this painter before the picture is used as a source below.
        QPainter p(&art);
        TurbineArtist("intro").draw(p, QRectF(0, 0, w, h), false);
    }
    m_engine = PainterKit::canvas(w, h);
    QPainter p(&m_engine);
    PainterKit::glowBehind(p, art, QColor(0x8F, 0xC4, 0xFF, 150), 18);
    p.drawImage(0, 0, art);
    p.end();

    // The same engine, large and tinted toward the sky colour, drifts behind the opening.
    const int gw = size.width() * 5 / 4;
    m_ghost = art.scaled(gw, int(gw / TurbineArtist::Aspect), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter g(&m_ghost);
    // Colours only where the engine is already painted, so its surroundings stay transparent.
    g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    g.fillRect(m_ghost.rect(), QColor(0xB9, 0xD6, 0xF2, 110));
}

void IntroStoryboard::drawBackdrop(QPainter &painter, qreal t) const
{
    const QRectF r(QPointF(0, 0), QSizeF(m_size));
    QRadialGradient g(r.width() * 0.5, r.height() * 0.42, r.width() * 0.75);
    g.setColorAt(0, Palette::Blue);
    g.setColorAt(0.55, Palette::DeepBlue);
    g.setColorAt(1, Palette::Night);
    painter.fillRect(r, g);

    // A band of light sweeping across, as along a polished casing.
    const qreal x = -0.4 * r.width() + t / IntroStoryboard::Duration * 1.8 * r.width();
    QLinearGradient sweep(x - 220, 0, x + 220, 0);
    sweep.setColorAt(0, QColor(255, 255, 255, 0));
    sweep.setColorAt(0.5, QColor(255, 255, 255, 28));
    sweep.setColorAt(1, QColor(255, 255, 255, 0));
    painter.save();
    painter.translate(r.center());
    painter.rotate(-18);
    painter.translate(-r.center());
    // The fill is larger than the frame because the painter is turned; at 1024 by 768 an exact fit
    // would leave corners bare.
    painter.fillRect(r.adjusted(-400, -400, 400, 400), sweep);
    painter.restore();

    // Fine horizontal lines give the ground a brushed texture.
    painter.setPen(QPen(QColor(255, 255, 255, 9), 1));
    for (int y = 0; y < m_size.height(); y += 4)
        painter.drawLine(0, y, m_size.width(), y);

    // The silhouette drifts in large behind everything, then gives way to the engine.
    const qreal ghost = phase(t, 0.0, 1.2) * (1 - phase(t, 4.2, 5.0));
    if (ghost > 0) {
        painter.save();
        painter.setOpacity(0.14 * ghost);
        const qreal w = r.width() * (1.25 - 0.1 * t / IntroStoryboard::Duration);
        const QRectF box(r.center().x() - w / 2 - 30 * t, r.center().y() - w / 4.6, w, w / TurbineArtist::Aspect);
        painter.drawImage(box, m_ghost);
        painter.restore();
    }
}

void IntroStoryboard::drawClaim(QPainter &painter, qreal t) const
{
    const QStringList words = {"POWER.", "RELIABILITY.", "PROXIMITY."};
    const QFont font = PainterKit::font(m_size.height() * 0.045, QFont::Light, 4);
    painter.setFont(font);
    const qreal y = m_size.height() * 0.60;
    const qreal slot = m_size.width() / 3.4;
    // Centres the three slots: at a width of 1024 each is about 301 wide and the first begins near
    // 60.
    const qreal left = m_size.width() / 2 - slot * 1.5;
    const qreal out = 1 - phase(t, 4.6, 5.1);
    for (int i = 0; i < words.size(); ++i) {
        // Each word starts 0.45 s after the one before and takes 0.7 s, so the third runs from 3.7
        // to 4.4 s. The shared factor then fades all three together from 4.6 to 5.1 s.
        const qreal a = eased(t, 2.8 + i * 0.45, 3.5 + i * 0.45) * out;
        if (a <= 0)
            continue;
        painter.setOpacity(a);
        painter.setPen(i == 2 ? Palette::Accent : Palette::White);
        // The offset shrinks from 20 pixels to 0 as a word appears, and grows again as it fades.
        painter.drawText(QRectF(left + i * slot, y + (1 - a) * 20, slot, m_size.height() * 0.08), Qt::AlignCenter,
                         words.at(i));
    }
    painter.setOpacity(1);
}

QImage IntroStoryboard::frame(qreal seconds) const
{
    QImage image(m_size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal t = seconds;
    // Comes first because its fill covers the whole image, which starts with undefined contents.
    drawBackdrop(painter, t);

    // The logo turns in at the centre, then rises to make room for the engine.
    const qreal rise = eased(t, 4.9, 5.9);
    // The logo shrinks from 0.62 to 0.46 of the frame width while its centre climbs from 0.44 to
    // 0.22 of the height.
    const qreal w = m_size.width() * (0.62 - 0.16 * rise);
    const qreal cy = m_size.height() * (0.44 - 0.22 * rise);
    painter.save();
    LogoArtist::drawVantrel(painter, QRectF(m_size.width() / 2 - w / 2, cy - w * 0.15, w, w * 0.3), true,
                            phase(t, 0.6, 2.6));
    painter.restore();

    drawClaim(painter, t);

    const qreal in = eased(t, 5.2, 6.4);
    if (in > 0) {
        painter.setOpacity(in);
        // The engine slides in from 160 pixels right of centre and stops there when the easing
        // reaches 1.
        const QPointF at(m_size.width() / 2 - m_engine.width() / 2 + (1 - in) * 160, m_size.height() * 0.40);
        painter.drawImage(at, m_engine);
        painter.setOpacity(in * phase(t, 6.3, 7.0));
        painter.setPen(Palette::White);
        painter.setFont(PainterKit::font(m_size.height() * 0.034, QFont::Normal, 3));
        painter.drawText(QRectF(0, m_size.height() * 0.86, m_size.width(), m_size.height() * 0.07), Qt::AlignCenter,
                         "THE POWER BEHIND EVERY MISSION");
        // The veil below must be drawn at full strength to hide the frame.
        painter.setOpacity(1);
    }

    // The film fades in over the first half second and out over the last. At 7.96 s the value is
    // 0.08, so the veil has an alpha of 234.
    const qreal fade = phase(t, 0, 0.5) * (1 - phase(t, 7.5, 8.0));
    if (fade < 1)
        painter.fillRect(image.rect(), QColor(0x06, 0x16, 0x2E, int(255 * (1 - fade))));
    return image;
}
