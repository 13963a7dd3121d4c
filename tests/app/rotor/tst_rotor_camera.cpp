#include "rotorsuite.h"

#include "Main.h"
#include "fakesensorbackend.h"
#include "testmain.h"

#include <QScopeGuard>
#include <QTest>

// The camera: tilted by vertical drags and levelled frame by frame, or steered by the accelerometer.
//
// The scene engine is right-handed with the camera at +33 in front of "CameraPivot", so the pivot's X and
// Y angles carry the opposite sign of the menu's own figures (a pitch of -6.5 degrees reads +6.5 here).
class TestRotorCamera : public RotorSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void levelling_data();
    void levelling();
    void noLevellingWhilePressed();
    void accelerometer_data();
    void accelerometer();
    void accelerometerTakesOverTilt();
    void accelerometerDetachedWhilePaused();
    void accelerometerBeforeSceneLoads();
};

void TestRotorCamera::levelling_data()
{
    QTest::addColumn<int>("drag");
    QTest::addColumn<float>("tilt");
    QTest::newRow("downward drag") << 550 << -5.5f;
    QTest::newRow("upward drag") << -550 << 5.5f;
}

void TestRotorCamera::levelling()
{
    QFETCH(int, drag);
    QFETCH(float, tilt);
    QVERIFY(startMenu(QSize(1024, 768)));
    const SceneNode pivot = node("CameraPivot");
    const QPointF from(20, drag > 0 ? 100 : 650);
    press(from);
    moveTo(from + QPointF(0, drag));
    QVERIFY(qAbs(pivot.eulerRotation().x() - tilt) < 1e-3);
    release(from + QPointF(0, drag));

    // One degree a frame, until the tilt lies within one degree of level.
    frames(5);
    QVERIFY2(qAbs(pivot.eulerRotation().x() - tilt / 11) < 1e-3,
             qPrintable(QString::number(pivot.eulerRotation().x())));
    frames(20);
    QVERIFY(qAbs(pivot.eulerRotation().x() - tilt / 11) < 1e-3);
}

void TestRotorCamera::noLevellingWhilePressed()
{
    QVERIFY(startMenu(QSize(1024, 768)));
    const SceneNode pivot = node("CameraPivot");
    press(QPointF(20, 100));
    moveTo(QPointF(20, 400));
    frames(10);
    QVERIFY(qAbs(pivot.eulerRotation().x() + 3) < 1e-3);
    release(QPointF(20, 400));
    frames(1);
    QVERIFY(qAbs(pivot.eulerRotation().x() + 2) < 1e-3);
}

void TestRotorCamera::accelerometer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("pitch");
    QTest::newRow("4:3") << QSize(1024, 768) << 6.5f;
    QTest::newRow("16:9") << QSize(1280, 720) << 11.5f;
}

void TestRotorCamera::accelerometer()
{
    QFETCH(QSize, size);
    QFETCH(float, pitch);
    useAccelerometer();
    QVERIFY(startMenu(size));
    Main &main = *m_app->main;
    QVERIFY(main.isAccelerometerAttached());
    const SceneNode pivot = node("CameraPivot");
    m_sensors->lastAccelerometer()->deliver(0, 0, -1);
    QCOMPARE(main.rollingX, 0.0);
    QCOMPARE(main.rollingY, 0.75);
    QCOMPARE(main.rollingZ, -0.25);
    const QVector3D rotation = pivot.eulerRotation();
    QVERIFY2(qAbs(rotation.x() - pitch) < 1e-3, qPrintable(QString::number(rotation.x())));
    QVERIFY(qAbs(rotation.y()) < 1e-3);
    QVERIFY(qAbs(rotation.z()) < 1e-3);

    // The x average steers the camera about its vertical axis, against its sign as the pitch.
    m_sensors->lastAccelerometer()->deliver(1, 0, -1);
    QCOMPARE(main.rollingX, 0.25);
    QVERIFY(qAbs(pivot.eulerRotation().y() + 1.5) < 1e-3);
}

void TestRotorCamera::accelerometerTakesOverTilt()
{
    useAccelerometer();
    QVERIFY(startMenu(QSize(1024, 768)));
    const SceneNode pivot = node("CameraPivot");
    m_sensors->lastAccelerometer()->deliver(0, 1, 0);
    const QVector3D steered = pivot.eulerRotation();
    QVERIFY(qAbs(steered.x() - 5) < 1e-3);
    // Vertical drags do nothing, and nothing levels the camera.
    press(QPointF(20, 100));
    moveTo(QPointF(20, 600));
    release(QPointF(20, 600));
    frames(10);
    QVERIFY(qAbs(pivot.eulerRotation().x() - steered.x()) < 1e-3);
}

void TestRotorCamera::accelerometerDetachedWhilePaused()
{
    useAccelerometer();
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode pivot = node("CameraPivot");
    main.pause3D();
    QVERIFY(!main.isAccelerometerAttached());
    const QVector3D before = pivot.eulerRotation();
    m_sensors->lastAccelerometer()->deliver(0, 0, -1);
    QCOMPARE(main.rollingZ, 0.0);
    QCOMPARE(pivot.eulerRotation(), before);
    main.resume3D();
    m_sensors->lastAccelerometer()->deliver(0, 0, -1);
    QCOMPARE(main.rollingZ, -0.25);
}

void TestRotorCamera::accelerometerBeforeSceneLoads()
{
    useAccelerometer();
    m_folder = std::make_unique<AppFolder>(AppFolder::Scene::Held);
    QVERIFY(m_folder->isValid());
    m_app = std::make_unique<RunningApp>(QSize(1024, 768));
    auto feed = qScopeGuard([this] { m_folder->releaseScene(); });
    Main &main = *m_app->main;
    QVERIFY(main.isAccelerometerAttached());
    QVERIFY(main.scene->findNode(QStringLiteral("CameraPivot")).isNull());

    m_sensors->lastAccelerometer()->deliver(1, 0, -1);
    QCOMPARE(main.rollingX, 0.25);
    QCOMPARE(main.rollingY, 0.75);
    QCOMPARE(main.rollingZ, -0.25);

    feed.dismiss();
    QVERIFY(m_folder->releaseScene());
    QVERIFY(m_app->waitForScene());
    // The early reading steered nothing: the pivot stands as the scene file has it.
    QVERIFY(node("CameraPivot").eulerRotation().length() < 1e-4f);
    QCOMPARE(main.rollingX, 0.25);
    QCOMPARE(main.rollingZ, -0.25);
}

VANTREL_TEST_MAIN(TestRotorCamera)
#include "tst_rotor_camera.moc"
