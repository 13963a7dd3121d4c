#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The pictures of the company and service pages: one motif per subject, chosen from the words
// of the file name.
class ServiceArtist
{
public:
    static QImage render(const QString &fileName, int width, int height);

private:
    static void leaf(QPainter &p, const QRectF &box);
    static void testBench(QPainter &p, const QRectF &box);
    static void figures(QPainter &p, const QRectF &box);
    static void powerChart(QPainter &p, const QRectF &box);
    static void globe(QPainter &p, const QRectF &box);
    static void monitor(QPainter &p, const QRectF &box, bool forecast);
    static void classroom(QPainter &p, const QRectF &box);
    static void serviceVan(QPainter &p, const QRectF &box);
};
