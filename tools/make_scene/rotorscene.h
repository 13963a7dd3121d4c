#pragma once

#include "gltfwriter.h"
#include "texturepainter.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The rotor menu: four floors stacked about a vertical axis, each a node carrying its hub, its title band
// and its labelled blades; the shaft, the pedestal, the backdrop, the camera pivot and the floor hint.
//
// Axes are Qt Quick 3D's (right-handed, Y up); the visitor's camera is meant to sit on +Z looking down -Z
// at "CameraPivot". Each floor node is turned a quarter about X so that its own Z axis points down: turning
// a floor by a negative angle about its own Z then moves its front to the visitor's right, the way a drag
// to the right does.
class RotorScene
{
public:
    struct Blade
    {
        QString name;
        QString label;
    };

    struct Floor
    {
        QString node;
        float height;
        QString titleNode;
        QString theme;
        float phaseDegrees;
        QVector<Blade> blades;
    };

    static QVector<Floor> floors();

    RotorScene();
    bool write(const QString &path, QString *error);

private:
    void addBackdrop();
    void addStaticParts();
    void addFloor(const Floor &floor);
    void addHelper();

    GltfWriter m_writer;
    TexturePainter m_painter;
    int m_metal = -1;
    int m_darkMetal = -1;
    int m_bladeEdge = -1;
    int m_hubMesh = -1;
};
