#pragma once

#include "mainsuite.h"
#include "scenenode.h"

#include <QPointF>
#include <QQuaternion>
#include <QSize>
#include <QVector3D>

// The rotor menu running after its intro, on the small menu scene of the application suites (or on the
// shipped scene). The test is the display: the window's own frames no longer reach the menu, each frame
// is one notifyFrame() of the scene.
class RotorSuite : public MainSuite
{
protected:
    // Starts the application, ends its intro and lets the intro's fade-out and logo go. The floor hint
    // that follows the intro stays pending unless `keepIntroHint` is false.
    bool startMenu(const QSize &size, bool keepIntroHint = false);
    // The same on the shipped scene and Content.xml of the source tree.
    bool startShippedMenu(const QSize &size);
    void useAccelerometer();
    void frames(int count);

    SceneNode node(const QString &name) const;
    // Where a point of the scene shows in the window, through the scene's camera.
    QPointF windowPoint(const QVector3D &scenePosition) const;
    // The window point of a node's origin (the small scene's blades and hubs are centred on theirs).
    QPointF pointOf(const QString &name) const;
    // How far a node has turned about its own Z axis since it stood at `from`, in degrees (-180 to 180).
    static double turnSince(const SceneNode &node, const QQuaternion &from);
    // A turn of nothing, but for the rounding of the node's quaternion.
    static bool isStill(double turn) { return qAbs(turn) < 1e-4; }

    void press(const QPointF &at);
    void moveTo(const QPointF &at);
    void release(const QPointF &at);

private:
    bool enterMenu(bool keepIntroHint);
};
