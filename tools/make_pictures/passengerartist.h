#pragma once

#include "livery.h"

#include <QImage>

// The configurator's passenger picture: a row of seated figures in the mission's colours.
class PassengerArtist
{
public:
    static QImage render(const QString &mission, int width, int height);
};
