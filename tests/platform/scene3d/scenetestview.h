#pragma once

#include <QPointF>
#include <QVector3D>

class Scene;

// The camera both suites look through: at (0, 0, 10) in the scene, looking down -Z, 40 degrees across a
// 400 x 300 view at the window's origin, planes at 1 and 100.
namespace SceneTestView {

constexpr int Width = 400;
constexpr int Height = 300;
constexpr float CameraZ = 10.f;
constexpr float FieldOfView = 40.f;

void aim(Scene &scene);
// Where a point of the scene shows in the window.
QPointF windowPoint(const QVector3D &scenePoint);

} // namespace SceneTestView
