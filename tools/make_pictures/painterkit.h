#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Small drawing helpers shared by every artist: metal, shadows, type and file output.
class PainterKit
{
public:
    static QImage canvas(int width, int height, const QColor &fill = Qt::transparent);
    static bool save(const QImage &image, const QString &path);

    static QFont font(qreal pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0);
    static void loadFonts();

    // A vertical gradient across a cylinder seen from the side, light from above.
    static QLinearGradient metal(qreal top, qreal bottom, const QColor &tint = QColor(0xB8, 0xC0, 0xC8));
    // Fine lengthwise streaks that turn a gradient into brushed metal.
    static void brushStreaks(QPainter &painter, const QPainterPath &area, int seed, qreal alpha = 0.10);
    static void softShadow(QPainter &painter, const QRectF &ellipse, qreal alpha = 0.35);
    static QImage blurred(const QImage &image, int radius);
    // Draws an image's silhouette blurred behind it, as a glow or a drop shadow.
    static void glowBehind(QPainter &painter, const QImage &art, const QColor &colour, int radius,
                           const QPointF &offset = QPointF());
};
