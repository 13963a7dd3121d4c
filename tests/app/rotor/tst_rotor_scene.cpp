#include "rotorsuite.h"

#include "Main.h"
#include "debuglogcapture.h"
#include "testmain.h"

#include <QTest>

// The menu on the shipped scene, as the visitor sees it through the camera in front of the rotor.
class TestRotorScene : public RotorSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void dragTurnsFrontWithPointer_data();
    void dragTurnsFrontWithPointer();
    void downwardDragRaisesCamera();
    void floorHintTurnsFloorThree();
    void shippedBladesBound();

private:
    // The point of a floor that faces the camera, on the floor's rim at the floor's height.
    QVector3D frontOf(const SceneNode &floor) const;
};

QVector3D TestRotorScene::frontOf(const SceneNode &floor) const
{
    const QVector3D centre = floor.sceneTransform().map(QVector3D());
    const QVector3D camera = m_app->main->scene->camera().sceneTransform().map(QVector3D());
    QVector3D towardCamera = camera - centre;
    towardCamera.setY(0);
    return centre + 4 * towardCamera.normalized();
}

void TestRotorScene::dragTurnsFrontWithPointer_data()
{
    QTest::addColumn<int>("drag");
    QTest::newRow("to the right") << 80;
    QTest::newRow("to the left") << -80;
}

void TestRotorScene::dragTurnsFrontWithPointer()
{
    QFETCH(int, drag);
    QVERIFY(startShippedMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_3");
    const QVector3D front = frontOf(floor);
    const QVector3D local = floor.sceneTransform().inverted().map(front);
    const QPointF before = windowPoint(front);

    // Pressed on the floor's middle, where the shaft's floors stand in front of the backdrop.
    const QPointF at = windowPoint(floor.sceneTransform().map(QVector3D()) + QVector3D(0, 0, 2));
    press(at);
    QCOMPARE(main.Etage_select, &main.Etage_3);
    moveTo(at + QPointF(drag, 0));
    release(at + QPointF(drag, 0));
    const QPointF after = windowPoint(floor.sceneTransform().map(local));
    // The floor's front follows the pointer across the screen.
    QVERIFY2((after.x() - before.x()) * drag > 0, qPrintable(QString::number(after.x() - before.x())));
}

void TestRotorScene::downwardDragRaisesCamera()
{
    QVERIFY(startShippedMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode pivot = node("CameraPivot");
    const SceneNode floor = node("etage_3");
    const float level = main.scene->camera().sceneTransform().map(QVector3D()).y();
    const QVector3D centre = floor.sceneTransform().map(QVector3D());
    const QVector3D front = frontOf(floor);
    const double depthBefore = windowPoint(front).y() - windowPoint(centre).y();
    press(QPointF(30, 100));
    moveTo(QPointF(30, 600));
    QVERIFY(qAbs(pivot.eulerRotation().x() + 5) < 1e-3);
    // The camera rises over the rotor and looks down on it, as if the visitor had pulled it down: the
    // floors' top faces open up, their front rims dropping below their centres.
    QVERIFY(main.scene->camera().sceneTransform().map(QVector3D()).y() > level + 1);
    const double depthAfter = windowPoint(front).y() - windowPoint(centre).y();
    QVERIFY2(depthAfter > depthBefore + 5, qPrintable(QStringLiteral("%1 -> %2").arg(depthBefore).arg(depthAfter)));
    release(QPointF(30, 600));
}

void TestRotorScene::floorHintTurnsFloorThree()
{
    QVERIFY(startShippedMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    // The hint never takes the pointer, so it never hides a blade.
    QVERIFY(!main.pivot_helper.takesPointer());
    main.TriggerHelper(3);
    QCOMPARE(main.pivot_helper.position().x(), -7.f);
    QCOMPARE(main.pivot_helper.position().y(), -0.5f);
}

void TestRotorScene::shippedBladesBound()
{
    DebugLogCapture log;
    QVERIFY(startShippedMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    QVERIFY(QTest::qWaitFor([&main] { return !main.Pale_Array.isEmpty(); }));
    QVERIFY(!log.lines().join('\n').contains("n'est pas dans la scene 3D"));
    for (const auto &pale : qAsConst(main.Pale_Array)) {
        const QString name = pale->getModele().mid(int(strlen("ressources/")));
        QCOMPARE(main.scene->pressHandlerCount(node(name)), 2);
    }
}

VANTREL_TEST_MAIN(TestRotorScene)
#include "tst_rotor_scene.moc"
