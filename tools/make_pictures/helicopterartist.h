#pragma once

#include "livery.h"

#include <QRectF>

class QPainter;
class QPainterPath;

// Side view of a helicopter facing left, in one of the four weight classes and a mission livery.
class HelicopterArtist
{
public:
    enum WeightClass { Light, MedLight, MedHeavy, Heavy };

    HelicopterArtist(WeightClass weightClass, const Livery &livery);

    // Width over height of the drawing, main rotor included.
    static constexpr qreal Aspect = 100.0 / 48.0;

    void draw(QPainter &painter, const QRectF &box) const;
    // Over a side view drawn in the same box: the main and tail rotors blurred as they turn.
    void drawTurningRotors(QPainter &painter, const QRectF &box) const;

    // Where each class's side view lies on the configurator's 2048 x 1536 canvas.
    static QRectF canvasBox(WeightClass weightClass);

private:
    void toBox(QPainter &painter, const QRectF &box) const;
    QPainterPath fuselage() const;
    QPainterPath fin() const;
    void drawRotor(QPainter &painter) const;
    void drawTailRotor(QPainter &painter) const;
    void drawGear(QPainter &painter) const;
    void drawGlass(QPainter &painter) const;
    void drawCowling(QPainter &painter) const;
    void drawMarkings(QPainter &painter, const QPainterPath &body) const;

    WeightClass m_class;
    Livery m_livery;
    qreal m_roof;
    qreal m_belly;
    qreal m_cabinEnd;
    int m_windows;
    bool m_wheels;
    bool m_twin;
};
