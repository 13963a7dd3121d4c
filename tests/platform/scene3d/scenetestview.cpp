/*
 * Points a scene's camera from a fixed place and projects scene points into the window with the
 * same constants, so the two functions must change together.
 */
#include "scenetestview.h"

#include "scene.h"

#include <QtMath>

void SceneTestView::aim(Scene &scene)
{
    scene.setViewRect(QRectF(0, 0, Width, Height));
    scene.camera().setPosition(QVector3D(0, 0, CameraZ));
    scene.camera().setEulerRotation(QVector3D());
    scene.setFieldOfView(FieldOfView);
    scene.setNearPlane(1);
    scene.setFarPlane(100);
}

QPointF SceneTestView::windowPoint(const QVector3D &p)
{
    const float depth = CameraZ - p.z();
    // At z 0 the depth is 10 and half the width is 10 * tan(20°), about 3.64. A point at x 1
    // therefore shows at 200 * (1 + 1 / 3.64), about 255.
    const float halfWidth = depth * float(qTan(qDegreesToRadians(FieldOfView / 2)));
    const float halfHeight = halfWidth * Height / Width;
    return QPointF(Width / 2.0 * (1 + p.x() / halfWidth), Height / 2.0 * (1 - p.y() / halfHeight));
}
