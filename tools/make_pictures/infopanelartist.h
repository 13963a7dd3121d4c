#pragma once

#include <QImage>
#include <QString>

class QPainter;

// A hot point's information picture: a technical card that shows one part of an engine
// (compressor, combustor, turbine, gearbox) or its control and training features.
class InfoPanelArtist
{
public:
    static QImage render(const QString &fileName, int width, int height);

private:
    static void drawControlUnit(QPainter &p, const QRectF &box, bool training);
};
