/*
 * Paints the illustrations of the service pages. The render method lays down a shared background,
 * picks one scene by words in the file name and gives it an inset box, then adds an accent strip
 * on top. Scenes place nearly everything as fractions of that box, with some fixed pixel sizes for
 * lines and margins. They all draw through the same painter and leave their pen, brush and font
 * set, so each step has to choose its own before drawing.
 */
#include "serviceartist.h"

#include "helicopterartist.h"
#include "logoartist.h"
#include "painterkit.h"
#include "palette.h"
#include "turbineartist.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace {
// The 4 pixel frame is centred on the edge of r, so it reaches 2 pixels outside it.
void screen(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Palette::Silver, 4));
    p.setBrush(QColor(0x08, 0x16, 0x2C));
    p.drawRoundedRect(r, 10, 10);
}

// The top of the head lies exactly h above base, since 0.82 h + 0.18 h = h. The body starts 0.6 h
// above base, leaving a narrow gap under the head, and runs 0.1 h below it.
void person(QPainter &p, const QPointF &base, qreal h, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.82), h * 0.16, h * 0.18);
    p.drawRoundedRect(QRectF(base.x() - h * 0.32, base.y() - h * 0.6, h * 0.64, h * 0.7), h * 0.2, h * 0.2);
}
} // namespace

// Two curves share the stem at the lower left and the tip at the upper right; the second returns
// to the starting point, which closes the outline. The vein stops short of both ends, and the
// emblem comes last so that it covers the vein.
void ServiceArtist::leaf(QPainter &p, const QRectF &box)
{
    const QPointF c = box.center();
    const qreal r = box.height() * 0.42;
    QPainterPath leafPath;
    leafPath.moveTo(c.x() - r * 1.2, c.y() + r * 0.7);
    leafPath.cubicTo(c.x() - r * 1.1, c.y() - r * 0.6, c.x() + r * 0.2, c.y() - r * 1.1, c.x() + r * 1.3,
                     c.y() - r * 0.9);
    leafPath.cubicTo(c.x() + r * 1.1, c.y() + r * 0.2, c.x() + r * 0.1, c.y() + r * 1.0, c.x() - r * 1.2,
                     c.y() + r * 0.7);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, QColor(0x7C, 0xC5, 0x76));
    g.setColorAt(1, QColor(0x1F, 0x6E, 0x4A));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(leafPath);
    p.setPen(QPen(QColor(255, 255, 255, 120), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath vein;
    vein.moveTo(c.x() - r * 1.1, c.y() + r * 0.62);
    vein.quadTo(c.x(), c.y() - r * 0.1, c.x() + r * 1.2, c.y() - r * 0.82);
    p.drawPath(vein);
    LogoArtist::drawEmblem(p, c + QPointF(r * 0.05, r * 0.02), r * 0.42, Palette::White, Palette::White);
}

void ServiceArtist::testBench(QPainter &p, const QRectF &box)
{
    // Floor lines in perspective toward a vanishing point above the engine.
    const QPointF vp(box.center().x(), box.top() + box.height() * 0.35);
    p.setPen(QPen(QColor(255, 255, 255, 30), 2));
    // The outer lines end 8 * 0.15 = 1.2 box widths from the middle, well outside the box, so the
    // fan also fills the lower corners.
    for (int i = -8; i <= 8; ++i)
        p.drawLine(vp, QPointF(box.center().x() + i * box.width() * 0.15, box.bottom()));
    // Squaring t spreads the cross lines apart toward the viewer: t = 0.1, 0.25 and 0.4 lie at 1
    // %, 6.25 % and 16 % of the floor's depth.
    for (qreal t = 0.1; t < 1; t += 0.15) {
        const qreal y = vp.y() + (box.bottom() - vp.y()) * t * t;
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    screen(p,
           QRectF(box.left() + box.width() * 0.05, box.top() + box.height() * 0.06, box.width() * 0.28,
                  box.height() * 0.26));
    screen(p,
           QRectF(box.right() - box.width() * 0.33, box.top() + box.height() * 0.06, box.width() * 0.28,
                  box.height() * 0.26));
    // One trace per screen. Its 20 steps of 0.012 cover 0.24 of the box width, centred in a screen
    // 0.28 wide. The swing grows with i / 20 from zero, and adding s shifts the phase so that the
    // two curves differ.
    for (int s = 0; s < 2; ++s) {
        const qreal x0 = s == 0 ? box.left() + box.width() * 0.07 : box.right() - box.width() * 0.31;
        QPainterPath trace;
        for (int i = 0; i <= 20; ++i) {
            const QPointF pt(x0 + i * box.width() * 0.012,
                             box.top() + box.height() * (0.22 - 0.1 * qSin(i * 0.5 + s) * (i / 20.0)));
            i == 0 ? trace.moveTo(pt) : trace.lineTo(pt);
        }
        p.setPen(QPen(s == 0 ? Palette::Accent : Palette::BrightBlue, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trace);
    }
    // The height follows from the width through the turbine's aspect ratio, so the engine is not
    // distorted when the box has other proportions.
    const QRectF engine(box.left() + box.width() * 0.18, box.top() + box.height() * 0.38, box.width() * 0.64,
                        box.width() * 0.64 / TurbineArtist::Aspect);
    // The engine sits on a test stand: a plate on two legs.
    const QRectF plate(engine.left() + engine.width() * 0.1, engine.bottom() - engine.height() * 0.08,
                       engine.width() * 0.8, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x32, 0x3C));
    // Both legs stand 20 pixels in from the plate's ends: the right one starts at 36 because it is
    // itself 16 wide.
    p.drawRect(QRectF(plate.left() + 20, plate.bottom(), 16, 60));
    p.drawRect(QRectF(plate.right() - 36, plate.bottom(), 16, 60));
    p.setBrush(PainterKit::metal(plate.top(), plate.bottom(), Palette::Steel));
    p.drawRect(plate);
    // Drawn after the stand, so the engine covers the plate wherever the two overlap.
    TurbineArtist("lab").draw(p, engine.translated(0, -engine.height() * 0.1), false);
}

// Numbers and labels are matched by index, so both arrays and the count of three must change
// together. Each card takes 0.88 of its column with 0.06 free on either side. The number is
// centred in the upper 70 % of the card, and the label begins at 55 %, below the number's line.
void ServiceArtist::figures(QPainter &p, const QRectF &box)
{
    const QString numbers[] = {"21 000", "2 500", "17"};
    const QString labels[] = {"ENGINES IN SERVICE", "OPERATORS", "REPAIR SHOPS"};
    const qreal w = box.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF card(box.left() + i * w + w * 0.06, box.top() + box.height() * 0.18, w * 0.88,
                          box.height() * 0.64);
        p.setPen(QPen(QColor(255, 255, 255, 90), 2));
        p.setBrush(QColor(255, 255, 255, 20));
        p.drawRoundedRect(card, 18, 18);
        p.setPen(i == 0 ? Palette::Accent : Palette::White);
        p.setFont(PainterKit::font(card.width() * 0.21, QFont::Bold));
        p.drawText(card.adjusted(0, 0, 0, -card.height() * 0.3), Qt::AlignCenter, numbers[i]);
        p.setPen(Palette::Sky);
        p.setFont(PainterKit::font(card.width() * 0.062, QFont::DemiBold, 1));
        p.drawText(card.adjusted(0, card.height() * 0.55, 0, 0), Qt::AlignHCenter | Qt::AlignTop, labels[i]);
    }
}

// Names and values are paired by index. Dividing the height by 5.6 leaves room for the 0.08 offset
// above five rows: 0.08 + 5 / 5.6 is about 0.97. A further row would need a larger divisor as well
// as a new loop limit.
void ServiceArtist::powerChart(QPainter &p, const QRectF &box)
{
    const QString names[] = {"BELMO", "CADRO", "DUNET", "ESMAR", "ZELVA"};
    const int shp[] = {750, 950, 1100, 1700, 3000};
    const qreal rowH = box.height() / 5.6;
    p.setFont(PainterKit::font(rowH * 0.32, QFont::DemiBold, 2));
    for (int i = 0; i < 5; ++i) {
        const qreal y = box.top() + box.height() * 0.08 + i * rowH;
        p.setPen(Palette::White);
        p.drawText(QRectF(box.left(), y, box.width() * 0.2, rowH * 0.7), Qt::AlignRight | Qt::AlignVCenter, names[i]);
        // The divisor is the largest value in the table. 750 gives an eighth of the box width and
        // 3000 gives half; the label after the longest bar then ends at 0.25 + 0.5 + 0.2 = 0.95,
        // still inside the box. A larger entry needs a new divisor.
        const qreal len = box.width() * 0.5 * shp[i] / 3000.0;
        QLinearGradient bar(box.left() + box.width() * 0.23, 0, box.left() + box.width() * 0.23 + len, 0);
        bar.setColorAt(0, Palette::Blue);
        bar.setColorAt(1, i == 4 ? Palette::Accent : Palette::BrightBlue);
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        p.drawRoundedRect(QRectF(box.left() + box.width() * 0.23, y + rowH * 0.1, len, rowH * 0.5), 8, 8);
        p.setPen(Palette::Sky);
        p.drawText(QRectF(box.left() + box.width() * 0.25 + len, y, box.width() * 0.2, rowH * 0.7),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(shp[i]) + " SHP");
    }
}

void ServiceArtist::globe(QPainter &p, const QRectF &box)
{
    const QPointF c = box.center();
    const qreal r = box.height() * 0.44;
    QRadialGradient sea(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    sea.setColorAt(0, Palette::BrightBlue);
    sea.setColorAt(1, Palette::Night);
    p.setPen(QPen(QColor(255, 255, 255, 140), 3));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 50), 2));
    p.setBrush(Qt::NoBrush);
    // Meridians are ellipses of full height narrowed by the cosine; at i = 3 the width is
    // practically zero and the ellipse becomes the straight middle line.
    for (int i = 1; i < 6; ++i)
        p.drawEllipse(c, r * qAbs(qCos(i * M_PI / 6)), r);
    for (int i = -2; i <= 2; ++i) {
        const qreal y = c.y() + r * qSin(i * M_PI / 6);
        // Sine for the height and cosine for the half length put both ends of each parallel on the
        // globe's outline.
        const qreal half = r * qCos(i * M_PI / 6);
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    // The fixed seed gives the same sites on every run. Each site takes its angle first and its
    // distance second, so an extra draw in between would move the sites that follow.
    QRandomGenerator random {42};
    QVector<QPointF> sites;
    for (int i = 0; i < 14; ++i) {
        const qreal a = random.generateDouble() * 2 * M_PI;
        // The square root spreads the sites evenly over the disc instead of crowding them at the
        // centre: a draw of 0.25 lands at half the largest distance. The factor 0.85 keeps them
        // off the rim.
        const qreal d = r * 0.85 * qSqrt(random.generateDouble());
        sites << c + QPointF(d * qCos(a), d * qSin(a));
    }
    p.setPen(QPen(QColor(0xF5, 0x9E, 0x1B, 170), 2.5));
    for (int i = 1; i < sites.size(); ++i) {
        QPainterPath arc;
        arc.moveTo(sites[0]);
        // A quadratic curve passes halfway between its control point and the chord's middle, so
        // lifting the control point by 0.25 r bows the arc up by 0.125 r.
        arc.quadTo((sites[0] + sites[i]) / 2 - QPointF(0, r * 0.25), sites[i]);
        p.drawPath(arc);
    }
    p.setPen(Qt::NoPen);
    for (const QPointF &s : sites) {
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(s, 12, 12);
        p.setBrush(Palette::White);
        p.drawEllipse(s, 6, 6);
    }
    // The first site is the hub from which all arcs start. Painted last, its accent dot hides the
    // white one there.
    p.setBrush(Palette::Accent);
    p.drawEllipse(sites[0], 10, 10);
}

// Draws a tablet with one of two charts: a forecast that continues a measured curve with a dashed
// one up to a limit line, or a live trace with three readings above it.
void ServiceArtist::monitor(QPainter &p, const QRectF &box, bool forecast)
{
    const QRectF tablet(box.left() + box.width() * 0.1, box.top() + box.height() * 0.08, box.width() * 0.8,
                        box.height() * 0.84);
    p.setPen(QPen(Palette::Graphite, 14));
    p.setBrush(QColor(0x08, 0x16, 0x2C));
    p.drawRoundedRect(tablet, 26, 26);
    const QRectF chart = tablet.adjusted(50, 60, -50, -60);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.5));
    for (int i = 0; i <= 4; ++i)
        p.drawLine(QPointF(chart.left(), chart.top() + i * chart.height() / 4),
                   QPointF(chart.right(), chart.top() + i * chart.height() / 4));
    QRandomGenerator random {forecast ? 7u : 3u};
    const int points = 40;
    // The forecast measures points 0 to 26 and predicts the rest. Point 26 belongs to both paths,
    // so the dashed line joins the solid one without a gap. Without a forecast the split is the
    // last point and the predicted path stays empty.
    const int split = forecast ? 26 : points;
    QPainterPath measured, predicted;
    QPointF last;
    for (int i = 0; i <= points; ++i) {
        const qreal x = chart.left() + chart.width() * i / points;
        // Fractions count down from the chart's top, so a falling value is a rising curve. The
        // forecast goes from 0.75 to 0.35 and ends just below the dotted line at 0.3. Measured
        // points also get up to 0.04 of noise either way, while predicted ones follow the trend
        // exactly.
        const qreal trend = forecast ? 0.75 - 0.4 * i / points : 0.5 + 0.15 * qSin(i * 0.4);
        const qreal y = chart.top() + chart.height() * (trend + (random.generateDouble() - 0.5) * 0.08);
        if (i <= split) {
            i == 0 ? measured.moveTo(x, y) : measured.lineTo(x, y);
            last = QPointF(x, y);
            if (i == split)
                predicted.moveTo(x, y);
        } else {
            predicted.lineTo(x, chart.top() + chart.height() * trend);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::BrightBlue, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(measured);
    if (forecast) {
        p.setPen(QPen(Palette::Accent, 5, Qt::DashLine, Qt::RoundCap));
        p.drawPath(predicted);
        p.setPen(QPen(QColor(0xE0, 0x4B, 0x3A), 3, Qt::DotLine));
        p.drawLine(QPointF(chart.left(), chart.top() + chart.height() * 0.3),
                   QPointF(chart.right(), chart.top() + chart.height() * 0.3));
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Accent);
        p.drawEllipse(last, 11, 11);
    } else {
        // Live readings above the trace.
        const QString readings[] = {"NG  98.2 %", QString("TOT  742 ") + QChar(0xB0) + "C", "TQ  86 %"};
        p.setFont(PainterKit::font(chart.height() * 0.07, QFont::DemiBold, 1));
        for (int i = 0; i < 3; ++i) {
            // The tiles sit in the 60 pixel margin between tablet and chart. In an 800 x 600
            // picture they are about 39 high and start at 18, ending just before the chart.
            const QRectF tile(chart.left() + i * chart.width() / 3 + 6, tablet.top() + 18, chart.width() / 3 - 12,
                              chart.height() * 0.13);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 24));
            p.drawRoundedRect(tile, 8, 8);
            p.setPen(i == 1 ? Palette::Accent : Palette::White);
            p.drawText(tile, Qt::AlignCenter, readings[i]);
        }
    }
}

void ServiceArtist::classroom(QPainter &p, const QRectF &box)
{
    const QRectF board(box.left() + box.width() * 0.12, box.top() + box.height() * 0.06, box.width() * 0.76,
                       box.height() * 0.5);
    screen(p, board);
    TurbineArtist("academy").draw(p, board.adjusted(40, 30, -40, -30), false);
    const QColor seat(0x0A, 0x18, 0x30);
    // Centres run from 0.12 to 0.88 of the width, so the row is symmetric, with the middle figure
    // picked out in blue.
    for (int i = 0; i < 5; ++i)
        person(p, QPointF(box.left() + box.width() * (0.12 + 0.19 * i), box.bottom() + 10), box.height() * 0.36,
               i == 2 ? Palette::Blue : seat);
    // Comes after the row because it overlaps the rightmost seated figure and has to stand in
    // front of it.
    person(p, QPointF(box.left() + box.width() * 0.94, box.top() + box.height() * 0.8), box.height() * 0.4,
           Palette::Accent.darker(150));
}

void ServiceArtist::serviceVan(QPainter &p, const QRectF &box)
{
    const Livery livery = Livery::forMission("vip");
    // The helicopter's box takes its height from the width, not from the box height. At 800 x 600
    // it ends 190 pixels down, above the van's roof at about 212.
    HelicopterArtist(HelicopterArtist::MedLight, livery)
        .draw(p, QRectF(box.left() + box.width() * 0.42, box.top(), box.width() * 0.56, box.width() * 0.27));
    const QRectF van(box.left() + box.width() * 0.04, box.top() + box.height() * 0.42, box.width() * 0.56,
                     box.height() * 0.36);
    // Must precede the body, which covers the part of the shadow that reaches under it.
    PainterKit::softShadow(p, QRectF(van.left(), van.bottom() + 10, van.width(), 40), 0.5);
    QPainterPath body;
    body.moveTo(van.left() + 20, van.bottom());
    body.lineTo(van.left(), van.bottom() - 30);
    body.lineTo(van.left() + 10, van.top() + van.height() * 0.35);
    body.lineTo(van.left() + van.width() * 0.16, van.top());
    body.lineTo(van.right() - 10, van.top());
    body.lineTo(van.right(), van.top() + 10);
    body.lineTo(van.right(), van.bottom());
    body.closeSubpath();
    p.setPen(QPen(Palette::Graphite, 2));
    p.setBrush(PainterKit::metal(van.top(), van.bottom(), QColor(0xEE, 0xF1, 0xF4)));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::DeepBlue);
    p.drawRect(QRectF(van.left() + 8, van.top() + van.height() * 0.55, van.width() - 8, van.height() * 0.14));
    p.setBrush(Palette::Accent);
    p.drawRect(QRectF(van.left() + 8, van.top() + van.height() * 0.69, van.width() - 8, van.height() * 0.04));
    p.setBrush(QColor(0x14, 0x24, 0x3A));
    p.drawPolygon(QPolygonF({QPointF(van.left() + van.width() * 0.04, van.top() + van.height() * 0.33),
                             QPointF(van.left() + van.width() * 0.16, van.top() + 12),
                             QPointF(van.left() + van.width() * 0.26, van.top() + 12),
                             QPointF(van.left() + van.width() * 0.26, van.top() + van.height() * 0.33)}));
    // Wheel centres lie on the van's lower edge, so half of each wheel shows below the body.
    for (qreal fx : {0.2, 0.8}) {
        const QPointF w(van.left() + van.width() * fx, van.bottom());
        p.setBrush(QColor(0x14, 0x16, 0x1A));
        p.drawEllipse(w, van.height() * 0.17, van.height() * 0.17);
        p.setBrush(Palette::Silver);
        p.drawEllipse(w, van.height() * 0.08, van.height() * 0.08);
    }
    // The logo fills the panel to the right of the window, which ends at 0.26, and above the blue
    // stripe, which starts at 0.55: its own box ends at 0.12 + 0.36 = 0.48.
    LogoArtist::drawVantrel(p,
                            QRectF(van.left() + van.width() * 0.32, van.top() + van.height() * 0.12, van.width() * 0.6,
                                   van.height() * 0.36),
                            false);
}

QImage ServiceArtist::render(const QString &fileName, int width, int height)
{
    const QString name = QFileInfo(fileName).completeBaseName().toLower();
    // A QImage made this way starts with undefined pixels. The ground gradient below is opaque and
    // covers the whole picture, so it has to be painted before anything translucent.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, width * 0.3, height);
    const bool green = name.contains("green");
    ground.setColorAt(0, green ? QColor(0x1E, 0x5A, 0x6E) : Palette::Blue);
    ground.setColorAt(1, Palette::Night);
    p.fillRect(image.rect(), ground);
    QRadialGradient light(width * 0.5, height * 0.3, width * 0.6);
    light.setColorAt(0, QColor(255, 255, 255, 45));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);
    p.setPen(QPen(QColor(255, 255, 255, 8), 1));
    for (int y = 0; y < height; y += 3)
        p.drawLine(0, y, width, y);

    const QRectF box(width * 0.06, height * 0.08, width * 0.88, height * 0.84);
    // Words are found anywhere in the name and the first match wins, so a green name gets the leaf
    // whatever else it contains. Training names are tested before mobile ones but still lead to
    // the van if they contain mobile. A name without a known word shows a turbine chosen by that
    // name.
    if (green)
        leaf(p, box);
    else if (name.contains("lab"))
        testBench(p, box);
    else if (name.contains("numbers") || name.contains("figures_n"))
        figures(p, box);
    else if (name.contains("power"))
        powerChart(p, box);
    else if (name.contains("world") || name.contains("network"))
        globe(p, box);
    else if (name.contains("predict"))
        monitor(p, box, true);
    else if (name.contains("monitor") || name.contains("health"))
        monitor(p, box, false);
    else if (name.contains("academy") || name.contains("training"))
        name.contains("mobile") ? serviceVan(p, box) : classroom(p, box);
    else if (name.contains("mobile") || name.contains("support") || name.contains("repair"))
        serviceVan(p, box);
    else
        TurbineArtist(name).draw(p, box.adjusted(0, box.height() * 0.15, 0, -box.height() * 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Accent);
    p.drawRect(QRectF(0, height - 8, width * 0.25, 8));
    return image;
}
