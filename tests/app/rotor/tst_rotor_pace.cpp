#include "rotorsuite.h"

#include "Main.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTest>

// The menu asks the scene for the next frame only while a frame would change it, and a window that
// draws only those frames leaves it exactly where a frame of every refresh would.
class TestRotorPace : public RotorSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void framesAskedWhileMoving_data();
    void framesAskedWhileMoving();
    void pausedMenuAsksNothing();
    void resumeLevelsTiltLeftOverPage();

private:
    // Draws one frame for each request, as the window would, and returns how many it drew.
    int drawRequestedFrames(QSignalSpy &requests);
};

int TestRotorPace::drawRequestedFrames(QSignalSpy &requests)
{
    int drawn = 0;
    while (!requests.isEmpty() && drawn < 1000) {
        // Requests made before one frame is drawn are served by that one frame.
        requests.clear();
        frames(1);
        ++drawn;
    }
    return drawn;
}

void TestRotorPace::framesAskedWhileMoving_data()
{
    QTest::addColumn<QPointF>("drag");
    QTest::addColumn<bool>("accelerometer");
    QTest::addColumn<int>("framesDrawn");
    QTest::addColumn<double>("turn");
    QTest::addColumn<float>("tilt");
    // +10 px: force 40, 20 frames of spin, -19 degrees in all.
    QTest::newRow("fling") << QPointF(10, 0) << false << 20 << -21.5 << 0.f;
    // A tilt of 5.5 degrees levels to 0.5 in 5 frames.
    QTest::newRow("tilt") << QPointF(0, 550) << false << 5 << 0.0 << -0.5f;
    QTest::newRow("fling and tilt") << QPointF(10, 550) << false << 20 << -21.5 << -0.5f;
    QTest::newRow("tap") << QPointF(0, 0) << false << 0 << 0.0 << 0.f;
    // With an accelerometer a vertical drag does not tilt the camera.
    QTest::newRow("accelerometer") << QPointF(0, 550) << true << 0 << 0.0 << 0.f;
}

void TestRotorPace::framesAskedWhileMoving()
{
    QFETCH(QPointF, drag);
    QFETCH(bool, accelerometer);
    QFETCH(int, framesDrawn);
    QFETCH(double, turn);
    QFETCH(float, tilt);
    if (accelerometer)
        useAccelerometer();
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_3");
    const SceneNode pivot = node("CameraPivot");
    const QVector3D pivotStart = pivot.eulerRotation();
    QSignalSpy requests(main.scene, &Scene::frameRequested);
    const QQuaternion start = floor.rotation();

    const QPointF at = pointOf("etage_3_pale_a");
    press(at);
    if (!drag.isNull())
        moveTo(at + drag);
    release(at + drag);
    QCOMPARE(drawRequestedFrames(requests), framesDrawn);
    QCOMPARE(main.Etage_3.force, drag.x() > 0 ? 0.0 : main.Etage_3.force);
    QVERIFY(!main.menuWouldChange());
    // The drag's own -2.5 degrees, then the spin's -19.
    QVERIFY2(qAbs(turnSince(floor, start) - turn) < 1e-3, qPrintable(QString::number(turnSince(floor, start))));
    QVERIFY2(qAbs(pivot.eulerRotation().x() - (accelerometer ? pivotStart.x() : tilt)) < 1e-3,
             qPrintable(QString::number(pivot.eulerRotation().x())));

    // At rest: more frames change nothing and ask for none.
    frames(30);
    QVERIFY(requests.isEmpty());
    QVERIFY(isStill(turnSince(floor, start) - turn));
}

void TestRotorPace::pausedMenuAsksNothing()
{
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    QSignalSpy requests(main.scene, &Scene::frameRequested);
    main.pause3D();
    const QPointF at = pointOf("etage_3_pale_a");
    press(at);
    moveTo(at + QPointF(40, 300));
    release(at + QPointF(40, 300));
    QVERIFY(main.Etage_3.force > 0);
    frames(5);
    QVERIFY(requests.isEmpty());
}

void TestRotorPace::resumeLevelsTiltLeftOverPage()
{
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode pivot = node("CameraPivot");
    main.pause3D();
    press(QPointF(20, 100));
    moveTo(QPointF(20, 450));
    release(QPointF(20, 450));
    QSignalSpy requests(main.scene, &Scene::frameRequested);
    main.resume3D();
    // -3.5 degrees levels to -0.5 in 3 frames; the spin the drag flung is cleared by the resume.
    QCOMPARE(drawRequestedFrames(requests), 3);
    QVERIFY(qAbs(pivot.eulerRotation().x() + 0.5f) < 1e-3);
    QCOMPARE(main.Etage_3.force, 0.0);
}

VANTREL_TEST_MAIN(TestRotorPace)
#include "tst_rotor_pace.moc"
