/*
 * Carries the application from start to a running menu and then acts as its user and its display.
 * The start functions build the application and end the intro by calling the video's finish
 * handler and moving the test clock; they must succeed first, as the other helpers use m_app
 * unchecked. Scene positions are projected to window points, which the pointer helpers then press,
 * move to and release.
 */
#include "rotorsuite.h"

#include "GUI.h"
#include "Main.h"
#include "apppaths.h"
#include "fakesensorbackend.h"
#include "pointerinput.h"
#include "testclock.h"
#include "tween.h"

#include <QQuickWindow>
#include <QTest>
#include <QtMath>
#include <cmath>

bool RotorSuite::startMenu(const QSize &size, bool keepIntroHint)
{
    return startApp(size) && enterMenu(keepIntroHint);
}

bool RotorSuite::startShippedMenu(const QSize &size)
{
    AppPaths::setAppDir(QStringLiteral(VANTREL_SOURCE_DIR));
    m_app = std::make_unique<RunningApp>(size);
    return QTest::qWaitForWindowExposed(m_app->window.get()) && m_app->waitForScene() && enterMenu(false);
}

bool RotorSuite::enterMenu(bool keepIntroHint)
{
    Main &main = *m_app->main;
    QObject::disconnect(m_app->window.get(), nullptr, main.scene, nullptr);
    main.onFinishVideo();
    // The frame over the video fades out for 1 s and takes the pointer meanwhile.
    TestClock::instance()->step(1100);
    if (!keepIntroHint)
        Tween::killTweensOf(main.gui->helper());
    return !main.isVideoPlaying && main.isMenuUpdating();
}

void RotorSuite::useAccelerometer()
{
    // Resetting first destroys the old backend before the new one is built; assignment alone would
    // have both alive for a moment.
    m_sensors.reset();
    m_sensors = std::make_unique<FakeSensorBackend>(true, false);
}

void RotorSuite::frames(int count)
{
    for (int i = 0; i < count; ++i)
        m_app->main->scene->notifyFrame();
}

SceneNode RotorSuite::node(const QString &name) const
{
    return m_app->main->scene->findNode(name);
}

QPointF RotorSuite::windowPoint(const QVector3D &scenePosition) const
{
    const Scene &scene = *m_app->main->scene;
    const QVector3D p = scene.camera().sceneTransform().inverted().map(scenePosition);
    const QRectF view = scene.viewRect();
    const double halfWidth = view.width() / 2;
    // The field of view spans the width. With 1024 pixels and 90 degrees the scale is 512, so a
    // point 1 to the right and 2 ahead lands 256 pixels right of the centre.
    const double scale = halfWidth / qTan(qDegreesToRadians(double(scene.fieldOfView()) / 2));
    return QPointF(view.center().x() + scale * p.x() / -p.z(), view.center().y() - scale * p.y() / -p.z());
}

QPointF RotorSuite::pointOf(const QString &name) const
{
    return windowPoint(node(name).sceneTransform().map(QVector3D()));
}

double RotorSuite::turnSince(const SceneNode &node, const QQuaternion &from)
{
    // atan2 keeps small turns exact where the quaternion's scalar part sits next to 1.
    const QQuaternion turn = from.inverted() * node.rotation();
    double degrees = qRadiansToDegrees(2 * std::atan2(double(turn.z()), double(turn.scalar())));
    // Opposite quaternions describe the same rotation, so the doubled angle can leave the
    // half-turn range: 350 becomes -10.
    while (degrees > 180)
        degrees -= 360;
    while (degrees <= -180)
        degrees += 360;
    return degrees;
}

void RotorSuite::press(const QPointF &at)
{
    PointerInput::press(m_app->window.get(), at);
}

void RotorSuite::moveTo(const QPointF &at)
{
    PointerInput::move(m_app->window.get(), at);
}

void RotorSuite::release(const QPointF &at)
{
    PointerInput::release(m_app->window.get(), at);
}
