#pragma once

#include "pickhit.h"
#include "scenenode.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <functional>

class Scene;

// Our own picking (Qt Quick 3D's is not used): a ray from the camera through a window point, tested
// against the triangles we loaded, in scene space, with the nodes' transforms as they are now. The
// nearest hit counts; hidden meshes, meshes that do not take the pointer and the back faces of
// one-sided materials are passed over, and so is anything nearer than the near plane or beyond the far one.
class ScenePicker
{
public:
    using Filter = std::function<bool(const SceneNode &)>;

    struct Ray
    {
        QVector3D origin;
        QVector3D direction; // unit length
        QVector3D forward; // the camera's viewing direction, unit length
        float nearPlane = 0.f;
        float farPlane = 1e30f;
    };

    ScenePicker() = default;
    // Picks among `root` and its descendants; a null root stands for the whole scene.
    ScenePicker(const Scene *scene, const SceneNode &root = SceneNode());

    SceneNode root() const;
    PickHit pick(const QPointF &windowPos) const;
    // Only meshes that `accept` lets through are tested; the others neither hit nor hide anything.
    PickHit pick(const QPointF &windowPos, const Filter &accept) const;

    // A camera at `cameraTransform` with a horizontal field of view of `horizontalFov` degrees across a
    // view of `viewSize`: the ray through `viewPos` (the view's own pixels). False outside the view.
    static bool rayThrough(const QMatrix4x4 &cameraTransform, float horizontalFov, const QSizeF &viewSize,
                           const QPointF &viewPos, Ray *ray);
    static PickHit intersect(const SceneNode &root, const Ray &ray, const Filter &accept = Filter());

private:
    QPointer<Scene> m_scene;
    SceneNode m_root;
};
