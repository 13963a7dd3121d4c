#pragma once

#include "scenedata.h"

#include <QList>
#include <QString>

class QObject;
class QQmlEngine;
class QQuick3DObject;

// Turns what the reader found into Qt Quick 3D objects, made from C++ through QQmlComponent: a Node or
// a Model (with a MeshGeometry) per glTF node, a PrincipledMaterial per glTF material, a texture
// per picture. Every object is named after its glTF node or material.
class SceneBuilder
{
public:
    explicit SceneBuilder(QQmlEngine *engine);

    // Builds the scene's root nodes under `parent`. Every object made is owned by `owner`; the materials,
    // in the file's order, go to `materials`. False with a reason when Qt Quick 3D cannot make them.
    bool build(const SceneData &data, QQuick3DObject *parent, QObject *owner, QList<QQuick3DObject *> *materials,
               QString *errorText);

private:
    QQmlEngine *m_engine;
};
