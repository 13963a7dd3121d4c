/*
 * Common tools for the picture artists: blank canvases, fonts, metal surfaces, blurs and file
 * output. Artists paint on a canvas, may lay a glow made from one finished canvas under it on a
 * second, and hand the result to the save method. The class holds no state of its own, but the
 * font method relies on the fonts having been registered once at start-up.
 */
#include "painterkit.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

QImage PainterKit::canvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill is needed even for a transparent canvas.
    image.fill(fill);
    return image;
}

bool PainterKit::save(const QImage &image, const QString &path)
{
    QTextStream err(stderr);
    const QFileInfo info(path);
    // Creates the whole chain of missing folders; a folder that already exists counts as success.
    if (!QDir().mkpath(info.absolutePath())) {
        err << "cannot create folder for " << path << "\n";
        return false;
    }
    const QString suffix = info.suffix().toLower();
    bool ok = false;
    // JPEG has no alpha channel, so the picture is first flattened onto white. Without this,
    // transparent areas would come out in an arbitrary colour.
    if (suffix == "jpg" || suffix == "jpeg") {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        // The painter must let go of the image before it is written.
        p.end();
        ok = flat.save(path, "JPG", 86);
    } else {
        // Every other suffix, or none, gets PNG data, whatever the file is called.
        ok = image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 9);
    }
    if (!ok)
        err << "cannot write " << path << "\n";
    return ok;
}

void PainterKit::loadFonts()
{
    const QDir dir("/usr/share/fonts/truetype/open-sans");
    // If the folder is absent the list is empty and nothing is registered. Qt then substitutes
    // another family for "Open Sans", which is why text widths cannot be taken for granted.
    for (const QString &file : dir.entryList({"OpenSans-*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(file));
}

QFont PainterKit::font(qreal pixelSize, int weight, qreal letterSpacing)
{
    QFont f("Open Sans");
    // QFont accepts only pixel sizes above zero, so tiny or negative sizes become 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

QLinearGradient PainterKit::metal(qreal top, qreal bottom, const QColor &tint)
{
    // The gradient lies in the painter's logical coordinates, so top and bottom must be those of
    // the shape being filled. The near-white stop at 0.28 is the highlight; the dark first and
    // last stops make the edges seem to curve away.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.00, tint.darker(165));
    g.setColorAt(0.12, tint.lighter(118));
    g.setColorAt(0.28, QColor(0xF4, 0xF7, 0xFA));
    g.setColorAt(0.42, tint);
    g.setColorAt(0.70, tint.darker(135));
    g.setColorAt(0.88, tint.darker(115));
    g.setColorAt(1.00, tint.darker(210));
    return g;
}

void PainterKit::brushStreaks(QPainter &painter, const QPainterPath &area, int seed, qreal alpha)
{
    // A fixed seed gives the same streaks on every run. The order of the random draws matters too:
    // adding one inside the loop changes all the streaks after it.
    QRandomGenerator random {quint32(seed)};
    const QRectF r = area.boundingRect();
    painter.save();
    // Intersecting keeps a clip the caller has already set; the default operation would replace
    // it.
    painter.setClipPath(area, Qt::IntersectClip);
    // An area 100 units high gets 150 streaks, and one 10 units high gets the minimum of 20
    // instead of 15.
    const int lines = qMax(20, int(r.height() * 1.5));
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + random.generateDouble() * r.height();
        const qreal x0 = r.left() + random.generateDouble() * r.width() * 0.6;
        // A streak starts in the left 60 percent and may run past the right edge, where the clip
        // cuts it off.
        const qreal len = r.width() * (0.2 + random.generateDouble() * 0.8);
        const bool light = random.bounded(2) == 0;
        QColor c = light ? QColor(255, 255, 255) : QColor(0, 0, 0);
        c.setAlphaF(alpha * (0.3 + random.generateDouble() * 0.7));
        // The small constant keeps the width above zero, since Qt draws a zero-width pen as a
        // one-pixel line at any scale.
        painter.setPen(QPen(c, r.height() / 400.0 + 0.02));
        painter.drawLine(QPointF(x0, y), QPointF(x0 + len, y));
    }
    painter.restore();
}

void PainterKit::softShadow(QPainter &painter, const QRectF &ellipse, qreal alpha)
{
    QRadialGradient g(ellipse.center(), ellipse.width() / 2);
    QColor dark(0, 0, 0);
    dark.setAlphaF(alpha);
    g.setColorAt(0, dark);
    dark.setAlphaF(0);
    g.setColorAt(1, dark);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.translate(ellipse.center());
    painter.scale(1, ellipse.height() / ellipse.width());
    painter.drawEllipse(QPointF(0, 0), ellipse.width() / 2, ellipse.width() / 2);
    painter.restore();
}

QImage PainterKit::blurred(const QImage &image, int radius)
{
    if (radius < 1)
        return image;
    // Three box passes each way approximate a gaussian and stay fast on large canvases.
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = work.width();
    const int h = work.height();
    QVector<int> acc(4);
    QVector<QRgb> line(qMax(w, h));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(work.scanLine(y));
            // The row is overwritten while the window slides along it, so the unblurred values are
            // read from this copy.
            std::copy(row, row + w, line.begin());
            int a = 0, r = 0, g = 0, b = 0;
            // Fills the window for the first pixel, repeating the edge pixel outside the image.
            // With radius 2 the window has 5 entries and starts with pixels 0, 0, 0, 1, 2.
            for (int i = -radius; i <= radius; ++i) {
                const QRgb c = line[qBound(0, i, w - 1)];
                a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c);
            }
            const int n = 2 * radius + 1;
            for (int x = 0; x < w; ++x) {
                row[x] = qRgba(r / n, g / n, b / n, a / n);
                // Moves the window one step by dropping its first pixel and adding the next one,
                // so the cost per pixel does not grow with the radius. With radius 2, the step
                // from x = 0 to 1 drops the repeated pixel 0 and adds pixel 3.
                const QRgb out = line[qBound(0, x - radius, w - 1)];
                const QRgb in = line[qBound(0, x + radius + 1, w - 1)];
                a += qAlpha(in) - qAlpha(out), r += qRed(in) - qRed(out);
                g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
            }
        }
        // The same sliding window down each column, working on the rows blurred just above.
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[y] = reinterpret_cast<const QRgb *>(work.constScanLine(y))[x];
            int a = 0, r = 0, g = 0, b = 0;
            for (int i = -radius; i <= radius; ++i) {
                const QRgb c = line[qBound(0, i, h - 1)];
                a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c);
            }
            const int n = 2 * radius + 1;
            for (int y = 0; y < h; ++y) {
                reinterpret_cast<QRgb *>(work.scanLine(y))[x] = qRgba(r / n, g / n, b / n, a / n);
                const QRgb out = line[qBound(0, y - radius, h - 1)];
                const QRgb in = line[qBound(0, y + radius + 1, h - 1)];
                a += qAlpha(in) - qAlpha(out), r += qRed(in) - qRed(out);
                g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
            }
        }
    }
    return work;
}

// Paints only the glow, so the caller must draw the art itself afterwards, on top. A radius of 16
// becomes a blur of 4 on the quarter-size copy, while a radius of 4 is applied at full size.
void PainterKit::glowBehind(QPainter &painter, const QImage &art, const QColor &colour, int radius,
                            const QPointF &offset)
{
    // Work at a quarter of the size: the blur is soft anyway and large canvases stay quick.
    const int scale = radius >= 8 ? 4 : 1;
    QImage small = art.scaled(art.size() / scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage silhouette = canvas(small.width(), small.height());
    {
        QPainter p(&silhouette);
        p.drawImage(0, 0, small);
        // SourceIn replaces the picture's colours but multiplies by its alpha, leaving a flat
        // silhouette with soft edges. The enclosing block ends the painter before the blur reads
        // the image.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(silhouette.rect(), colour);
    }
    const QImage soft = blurred(silhouette, qMax(1, radius / scale));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches the small blurred copy back to the size of the art, shifted by the offset.
    painter.drawImage(QRectF(offset, QSizeF(art.size())), soft);
    painter.restore();
}
