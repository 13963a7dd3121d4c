#pragma once

#include "scenenode.h"

#include <QVector3D>

// The picker's answer: the mesh node under the pointer and where the ray met it.
struct PickHit
{
    SceneNode node;
    QVector3D scenePosition;
    // Along the ray from the camera, in scene units.
    float distance = 0.f;
    // The mesh subset (glTF primitive) that was hit.
    int subset = -1;

    bool isValid() const { return !node.isNull(); }
};
