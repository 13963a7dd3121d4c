#pragma once

#include <QImage>

// The company's four values (safety, reliability, innovation, proximity) as medallions under the mark.
class CoreValuesArtist
{
public:
    static QImage render(int width, int height);
};
