#pragma once

#include <QImage>
#include <QString>

// The pictures the scene carries, drawn with QPainter in the Vantrel palette: deep blue, brushed metal,
// white type in Open Sans and one amber accent.
class TexturePainter
{
public:
    TexturePainter();

    // The face of a blade: its title centred on a deep-blue panel (the blade's visible length maps to u).
    QImage bladeLabel(const QString &title) const;
    // The band around a floor's hub: the floor's theme repeated around it.
    QImage titleBand(const QString &title, int repeats) const;
    QImage brushedMetal() const;
    QImage darkMetal() const;
    // The backdrop as seen behind the rotor: a dark gradient, a soft glow and a faint floor grid, fading
    // to the night colour at its edges.
    QImage backdrop() const;
    // The floor hint: an arrow pointing up at a floor, with the swipe it asks for.
    QImage hintPointer() const;

private:
    QString m_family;
};
