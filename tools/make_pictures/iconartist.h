#pragma once

#include <QImage>
#include <QString>

// Small interface pictures: the round hot-point markers and the hint hand.
class IconArtist
{
public:
    enum Glyph { Plus, Info, Play };

    static Glyph glyphFor(const QString &fileName);
    static QImage hotPoint(int size, Glyph glyph);
    static QImage hand(int width, int height);
};
