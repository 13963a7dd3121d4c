#pragma once

#include <QImage>
#include <QString>

// The engine pictures of the product ranges: large pictures, thumbnails, bubble miniatures,
// family pictures and family logos, all named after the engine they show.
class RangeArtist
{
public:
    static QImage large(const QString &fileName, int width, int height);
    static QImage thumbnail(const QString &fileName, int width, int height);
    static QImage miniature(const QString &fileName, int width, int height);
    static QImage family(const QString &fileName, int width, int height);
    static QImage logo(const QString &fileName, int width, int height);
};
