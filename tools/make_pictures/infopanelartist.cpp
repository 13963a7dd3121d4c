/*
 * Draws a card about one part or feature of an engine, chosen by the picture's file name alone.
 * render() searches the name for a keyword to get the topic, and takes the engine's family and
 * drawing key from the same name. A topic with a highlighted stretch gets a marked area on the
 * engine and a line leading to its caption; a topic without one gets a control unit wired to the
 * engine below. The main boxes and the type follow the picture's size, while pen widths and corner
 * radii are fixed pixels.
 */
#include "infopanelartist.h"

#include "enginename.h"
#include "painterkit.h"
#include "palette.h"
#include "turbineartist.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace {
struct Topic
{
    // Compared with a lower-cased file name, so it must be lower case itself.
    QString keyword;
    QString title;
    QString role;
    qreal from, to; // the highlighted stretch of the engine, in its 0..100 length
    bool lower; // the highlighted part lies under the engine's axis
};

// The first keyword found wins, so the order matters: a name with both "fadec" and "control" gets
// the fadec row. Where from and to are both 0 there is nothing to highlight.
const Topic topics[] = {
    {"compressor", "COMPRESSOR", "AIR INTAKE & COMPRESSION", 21, 46, false},
    {"combustor", "COMBUSTION CHAMBER", "FUEL & AIR BURN", 45, 64, false},
    {"turbine", "TURBINE", "POWER EXTRACTION", 63, 82, false},
    {"gearbox", "REDUCTION GEARBOX", "DRIVE TO THE ROTOR", 13, 45, true},
    {"fadec", "DIGITAL ENGINE CONTROL", QString(), 0, 0, false},
    {"control", "ENGINE CONTROL", QString(), 0, 0, false},
    {"training", "TRAINING MODE", QString(), 0, 0, false},
};
} // namespace

void InfoPanelArtist::drawControlUnit(QPainter &p, const QRectF &box, bool training)
{
    // A control unit (or a cockpit display in training mode) wired to the engine below it.
    const QRectF unit(box.center().x() - box.width() * 0.2, box.top(), box.width() * 0.4, box.height() * 0.36);
    p.setPen(QPen(Palette::Silver, 2));
    p.setBrush(QColor(0x0E, 0x1E, 0x36));
    p.drawRoundedRect(unit, 14, 14);
    p.setPen(Qt::NoPen);
    if (training) {
        for (int i = 0; i < 3; ++i) {
            const QPointF c(unit.left() + unit.width() * (0.2 + 0.3 * i), unit.center().y());
            const qreal r = unit.height() * 0.3;
            p.setPen(QPen(Palette::Silver, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, r, r);
            p.setPen(QPen(i == 1 ? Palette::Accent : Palette::BrightBlue, 6, Qt::SolidLine, Qt::RoundCap));
            // The arcs start at the lower left, at 210 degrees, and the negative span runs
            // clockwise over 90, 140 and 190 degrees, so the three dials show different readings.
            p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), 210 * 16, -(90 + 50 * i) * 16);
        }
    } else {
        for (int ch = 0; ch < 2; ++ch) {
            const QRectF lane(unit.left() + 24, unit.top() + 22 + ch * unit.height() * 0.42, unit.width() - 48,
                              unit.height() * 0.3);
            p.setBrush(ch == 0 ? Palette::BrightBlue : Palette::Blue);
            p.drawRoundedRect(lane, 8, 8);
            p.setPen(Palette::White);
            p.setFont(PainterKit::font(lane.height() * 0.45, QFont::DemiBold, 3));
            p.drawText(lane, Qt::AlignCenter, ch == 0 ? "CHANNEL A" : "CHANNEL B");
            // The label needed a pen; without clearing it the second lane would get a white
            // outline.
            p.setPen(Qt::NoPen);
        }
    }
    p.setPen(QPen(Palette::Accent, 4, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The sign of i mirrors one curve about the unit's centre. With the box that render() passes,
    // the wires end at 0.26 + 0.5 * 0.55 = 0.535 of the picture's height, just inside the engine's
    // box, which starts at 0.52.
    for (int i = -1; i <= 1; i += 2) {
        QPainterPath wire;
        wire.moveTo(unit.center().x() + i * unit.width() * 0.25, unit.bottom());
        wire.cubicTo(unit.center().x() + i * unit.width() * 0.3, unit.bottom() + 60,
                     unit.center().x() + i * unit.width() * 0.6, unit.bottom() + 40,
                     unit.center().x() + i * unit.width() * 0.55, box.top() + box.height() * 0.55);
        p.drawPath(wire);
    }
}

QImage InfoPanelArtist::render(const QString &fileName, int width, int height)
{
    const QString base = QFileInfo(fileName).completeBaseName().toLower();
    const EngineName engine = EngineName::fromFile(fileName);
    // Stays in use when no keyword matches; its empty stretch then leads to the control unit
    // layout.
    Topic topic {QString(), "ENGINE OVERVIEW", QString(), 0, 0, false};
    for (const Topic &t : topics) {
        if (base.contains(t.keyword)) {
            topic = t;
            break;
        }
    }
    QImage image = PainterKit::canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF card(6, 6, width - 12, height - 12);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, Palette::Blue);
    ground.setColorAt(1, Palette::Night);
    p.setPen(QPen(QColor(255, 255, 255, 120), 3));
    p.setBrush(ground);
    p.drawRoundedRect(card, 28, 28);
    // A faint technical grid.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(card, 28, 28);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 16), 1));
    for (int x = 0; x < width; x += 40)
        p.drawLine(x, 0, x, height);
    for (int y = 0; y < height; y += 40)
        p.drawLine(0, y, width, y);
    p.restore();

    const qreal margin = width * 0.06;
    p.setPen(Palette::Accent);
    p.setFont(PainterKit::font(height * 0.035, QFont::DemiBold, 4));
    p.drawText(QRectF(margin, height * 0.05, width, height * 0.06), Qt::AlignLeft | Qt::AlignVCenter,
               engine.family.toUpper());
    p.setPen(Palette::White);
    p.setFont(PainterKit::font(height * 0.062, QFont::Bold, 1));
    p.drawText(QRectF(margin, height * 0.10, width - 2 * margin, height * 0.10), Qt::AlignLeft | Qt::AlignVCenter,
               topic.title);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Accent);
    p.drawRect(QRectF(margin, height * 0.215, width * 0.12, 6));

    const bool control = topic.to <= topic.from;
    const QRectF engineBox(margin, height * (control ? 0.52 : 0.30), width - 2 * margin,
                           height * (control ? 0.42 : 0.62));
    const TurbineArtist artist(engine.key());
    if (control) {
        // Painted before the engine, so that the engine covers the wires where they overlap.
        drawControlUnit(p, QRectF(margin, height * 0.26, width - 2 * margin, height * 0.5),
                        topic.keyword == "training");
        artist.draw(p, engineBox);
        // Releases the image before it is returned; the painter would otherwise still be active on
        // it while the return value is made.
        p.end();
        return image;
    }
    artist.draw(p, engineBox);
    // The engine's drawing spans 100 units across the box's fitted width.
    const qreal s = qMin(engineBox.width() / 100, engineBox.height() / (100 / TurbineArtist::Aspect));
    const qreal left = engineBox.center().x() - 50 * s;
    const qreal top = engineBox.center().y() - 50 / TurbineArtist::Aspect * s;
    const QRectF part(left + topic.from * s, top + (topic.lower ? 27 : 3) * s, (topic.to - topic.from) * s,
                      (topic.lower ? 16 : 34) * s);
    p.setPen(QPen(Palette::Accent, 4));
    p.setBrush(QColor(0xF5, 0x9E, 0x1B, 45));
    p.drawRoundedRect(part, 16, 16);
    const QPointF anchor(part.center().x(), topic.lower ? part.bottom() : part.top());
    // Both heights lie outside the engine's box, which runs from 0.30 to 0.92, so the level part
    // of the line stays clear of it.
    const QPointF elbow(anchor.x() + width * 0.06, topic.lower ? height * 0.93 : height * 0.27);
    p.drawLine(anchor, elbow);
    p.drawLine(elbow, QPointF(width - margin, elbow.y()));
    p.setBrush(Palette::Accent);
    p.drawEllipse(anchor, 7, 7);
    p.setPen(Palette::White);
    p.setFont(PainterKit::font(height * 0.03, QFont::DemiBold, 2));
    // The space right of the elbow gets narrow for parts near the engine's rear, such as the
    // turbine; TextDontClip lets a long caption run over instead of being cut.
    p.drawText(QRectF(elbow.x() + 12, elbow.y() - height * 0.055, width - margin - elbow.x() - 12, height * 0.05),
               Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip, topic.role);
    p.end();
    return image;
}
