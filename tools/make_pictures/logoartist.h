#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The maker's mark (a three-blade rotor in a ring) with its wordmark, and the engine family logos.
class LogoArtist
{
public:
    static void drawEmblem(QPainter &painter, const QPointF &centre, qreal radius, const QColor &ring,
                           const QColor &blades, qreal turn = 0);
    // Emblem, "VANTREL" and the claim line, fitted into box; light = white artwork for dark grounds.
    static void drawVantrel(QPainter &painter, const QRectF &box, bool light, qreal reveal = 1);
    static void drawFamily(QPainter &painter, const QRectF &box, const QString &family, const QString &model,
                           const QColor &colour);

    static QString claim() { return QStringLiteral("HELICOPTER ENGINES"); }
};
