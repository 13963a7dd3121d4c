#pragma once

#include <QColor>
#include <QImage>

// The station map's pins: a round head on a needle whose tip lies at the picture's centre, so that a
// pin centred on its station points at it; and the round marker of the device's own position.
class PinArtist
{
public:
    static QImage stationPin(int width, int height, const QColor &head);
    static QImage locationPin(int size);
};
