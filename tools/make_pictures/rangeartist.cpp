/*
 * Draws the engine range pictures: single engines, captioned cards, groups of three and family
 * logos. Apart from the group, each method has EngineName parse the file name and passes the
 * result to TurbineArtist or LogoArtist. The group uses the range name taken from the file name
 * instead. All sizes are fractions of the requested canvas or fixed small margins, and each method
 * returns a new image without touching any file.
 */
#include "rangeartist.h"

#include "enginename.h"
#include "logoartist.h"
#include "painterkit.h"
#include "palette.h"
#include "turbineartist.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

QImage RangeArtist::large(const QString &fileName, int width, int height)
{
    QImage image = PainterKit::canvas(width, height);
    QPainter p(&image);
    TurbineArtist(EngineName::fromFile(fileName).key()).draw(p, QRectF(0, 0, width, height).adjusted(8, 8, -8, -8));
    return image;
}

QImage RangeArtist::miniature(const QString &fileName, int width, int height)
{
    // Some bubble files carry a serial number instead of the model; show the engine they stand for.
    EngineName name = EngineName::fromFile(fileName);
    // The models filled in are those in the names of the large pictures: maxi_belmo_q7x,
    // maxi_cadro_r5 and maxi_esmar_j4. This has to happen before key() is called, and the
    // comparison expects the exact spelling shown.
    if (name.family == "belmo" && name.model.isEmpty())
        name.model = "Q7X";
    else if (name.family == "cadro" && name.model == "2")
        name.model = "R5";
    else if (name.family == "esmar" && name.model == "3")
        name.model = "J4";
    QImage image = PainterKit::canvas(width, height);
    QPainter p(&image);
    TurbineArtist(name.key()).draw(p, QRectF(0, 0, width, height).adjusted(6, 6, -6, -6));
    return image;
}

QImage RangeArtist::thumbnail(const QString &fileName, int width, int height)
{
    const EngineName name = EngineName::fromFile(fileName);
    QImage image = PainterKit::canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The inset of 1 leaves room for the 1.5 wide outline, which reaches 0.75 beyond the card's
    // edge and would otherwise be cut off.
    const QRectF card(1, 1, width - 2, height - 2);
    const qreal radius = height * 0.08;
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, Palette::Blue);
    ground.setColorAt(1, Palette::Night);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.setBrush(ground);
    p.drawRoundedRect(card, radius, radius);
    // A faint light centred above the middle, where the engine sits, fading to nothing at half the
    // card's width.
    QRadialGradient light(width * 0.5, height * 0.35, width * 0.5);
    light.setColorAt(0, QColor(255, 255, 255, 60));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRoundedRect(card, radius, radius);
    // The engine's box ends at 0.72 of the height, just above the caption strip at 0.74. On a card
    // 120 high that is 86.4 against 88.8.
    TurbineArtist(name.key()).draw(p, QRectF(width * 0.08, height * 0.06, width * 0.84, height * 0.66));
    p.setBrush(QColor(0, 0, 0, 90));
    QPainterPath foot;
    foot.addRoundedRect(card, radius, radius);
    p.save();
    // Clipping to the card gives the square-cornered strip the card's rounded lower corners. The
    // restore below lifts the clip again before the caption is drawn.
    p.setClipPath(foot);
    p.drawRect(QRectF(0, height * 0.74, width, height * 0.26));
    p.restore();
    p.setPen(Palette::White);
    p.setFont(PainterKit::font(height * 0.13, QFont::DemiBold, 1));
    p.drawText(QRectF(0, height * 0.74, width, height * 0.26), Qt::AlignCenter, name.display().toUpper());
    return image;
}

QImage RangeArtist::family(const QString &fileName, int width, int height)
{
    // "famille_light" shows three engines of the range, the largest in front, and the range's name.
    QString range = QFileInfo(fileName).completeBaseName().toLower();
    // Leaves the bare range name, "light" for "famille_light.png", which serves both as the engine
    // key and as the caption.
    range.remove("famille_").remove("family_");
    QImage art = PainterKit::canvas(width, height);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal ew = width * 0.62;
    const qreal eh = ew / TurbineArtist::Aspect;
    // Drawn from back to front, since each engine covers part of the one before. The suffixes give
    // the three engines different keys, and the front one is the full size while the others are
    // 0.8 and 0.85 of it.
    TurbineArtist(range + " back").draw(p, QRectF(width * 0.36, height * 0.02, ew * 0.8, eh * 0.8), false);
    TurbineArtist(range + " mid").draw(p, QRectF(width * 0.02, height * 0.08, ew * 0.85, eh * 0.85), false);
    TurbineArtist(range).draw(p, QRectF(width * 0.16, height * 0.22, ew, eh));
    p.setPen(Palette::White);
    p.setFont(PainterKit::font(height * 0.13, QFont::ExtraBold, 3));
    p.drawText(QRectF(0, height * 0.70, width, height * 0.17), Qt::AlignCenter, range.toUpper() + " RANGE");
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Accent);
    p.drawRect(QRectF(width * 0.42, height * 0.89, width * 0.16, height * 0.02));
    // The art must be complete and released before its outline is turned into the shadow.
    p.end();
    QImage result = PainterKit::canvas(width, height);
    QPainter q(&result);
    // Lays a dark shadow 3 pixels lower on the second canvas; the art then goes on top, so the
    // white caption stands out on pale grounds too.
    PainterKit::glowBehind(q, art, QColor(0, 0, 0, 140), 6, QPointF(0, 3));
    q.drawImage(0, 0, art);
    return result;
}

QImage RangeArtist::logo(const QString &fileName, int width, int height)
{
    const EngineName name = EngineName::fromFile(fileName);
    QImage image = PainterKit::canvas(width, height);
    QPainter p(&image);
    // Passing an empty model makes the second line read "BY VANTREL", even if the file name holds
    // a model. White ink suits dark grounds, and the 600 x 210 size used by the factory matches
    // the 800 x 280 grid at scale 0.75.
    LogoArtist::drawFamily(p, QRectF(0, 0, width, height), name.family, QString(), Palette::White);
    return image;
}
