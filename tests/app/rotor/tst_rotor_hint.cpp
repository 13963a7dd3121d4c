/*
 * Steps the test clock through the floor hint and compares its position, its fade and the floor's
 * rotation with a fixed timetable. The hint is started either straight through TriggerHelper() or
 * by letting the start of the menu run on without a press. The order of the step(), press() and
 * release() calls decides which stage a check sees.
 */
#include "rotorsuite.h"

#include "Main.h"
#include "testclock.h"
#include "testmain.h"

#include <QTest>

// The floor hint: the "Helper" object fades in, slides along a floor for 2.1 s while turning it by
// -0.8 degree per frame, then fades out; a press stops it at any stage.
class TestRotorHint : public RotorSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void hintOnFloor_data();
    void hintOnFloor();
    void pressStopsHint_data();
    void pressStopsHint();
    void hintAfterIntro_data();
    void hintAfterIntro();
    void helperHidesNoBlade();
};

void TestRotorHint::hintOnFloor_data()
{
    QTest::addColumn<unsigned>("n");
    QTest::addColumn<QString>("floorName");
    QTest::addColumn<float>("height");
    QTest::newRow("floor 3") << 3u << "etage_3" << -0.5f;
    // Floor 0 is the node named etage_4, so n and the number in the node's name differ on this
    // row.
    QTest::newRow("ground floor") << 0u << "etage_4" << -2.f;
    QTest::newRow("floor 1") << 1u << "etage_1" << 2.7f;
}

void TestRotorHint::hintOnFloor()
{
    QFETCH(unsigned, n);
    QFETCH(QString, floorName);
    QFETCH(float, height);
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node(floorName);
    // Control floors that have to stay still. On the floor 1 row etage_1 is the turning floor
    // itself, which the last loop leaves out.
    const SceneNode others[] = {node("etage_1"), node("etage_2")};
    const QQuaternion otherStarts[] = {others[0].rotation(), others[1].rotation()};
    main.pivot_helper.setPosition(QVector3D(3, 3, 1));

    main.TriggerHelper(n);
    QCOMPARE(main.pivot_helper.position(), QVector3D(-7, height, 1));
    QVERIFY(qAbs(main.mat_helper.fade() - 0.01f) < 1e-6);

    TestClock *clock = TestClock::instance();
    int elapsed = 0;
    int turningFrames = 0;
    while (elapsed < 2400) {
        const QQuaternion before = floor.rotation();
        clock->frame();
        elapsed += TestClock::FrameMs;
        const double turn = turnSince(floor, before);
        // Frames outside the slide leave the floor still and are not counted; a frame that does
        // turn it has to turn it by -0.8 degree.
        if (!isStill(turn)) {
            QVERIFY2(qAbs(turn + 0.8) < 1e-3, qPrintable(QString::number(turn)));
            ++turningFrames;
        }
        // Reached only when whole frames add up to exactly 112 ms, so a FrameMs that does not
        // divide 112 would leave this check out.
        if (elapsed == 112)
            QVERIFY(qAbs(main.mat_helper.fade() - 0.99f) < 1e-6);
    }
    // Turning for 2.1 s, one step a frame.
    QVERIFY2(qAbs(turningFrames * TestClock::FrameMs - 2100) <= 2 * TestClock::FrameMs,
             qPrintable(QString::number(turningFrames)));
    QVERIFY(qAbs(main.pivot_helper.position().x()) < 1e-6);
    QCOMPARE(main.pivot_helper.position().y(), height);
    // Fading out over 1 s from the slide's end, 2.1 s after the start: still fading at 3 s, done a frame
    // after 3.1 s.
    QVERIFY(main.mat_helper.fade() < 0.99f && main.mat_helper.fade() > 0.01f);
    // The loop ends on the first whole frame at or past 2400 ms, so this step brings the total to
    // exactly 3000.
    clock->step(3000 - elapsed);
    QVERIFY2(main.mat_helper.fade() > 0.02f, qPrintable(QString::number(main.mat_helper.fade())));
    clock->step(100 + TestClock::FrameMs);
    QVERIFY(qAbs(main.mat_helper.fade() - 0.01f) < 1e-6);
    for (int i = 0; i < 2; ++i) {
        if (others[i] != floor)
            QVERIFY(isStill(turnSince(others[i], otherStarts[i])));
    }
}

void TestRotorHint::pressStopsHint_data()
{
    QTest::addColumn<int>("after");
    // Each delay falls in its own stage: the fade-in is over by 112 ms, the slide by 2100 and the
    // fade-out by about 3100.
    QTest::newRow("fading in") << 48;
    QTest::newRow("sliding") << 1000;
    QTest::newRow("fading out") << 2600;
}

void TestRotorHint::pressStopsHint()
{
    QFETCH(int, after);
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_3");
    main.TriggerHelper(3);
    TestClock::instance()->step(after);

    press(QPointF(20, 20));
    QVERIFY(qAbs(main.mat_helper.fade() - 0.01f) < 1e-6);
    const QVector3D stoppedAt = main.pivot_helper.position();
    const QQuaternion stopped = floor.rotation();
    // The pointer stays down while more time passes than the slide had left, so an animation still
    // running would show as a change.
    TestClock::instance()->step(3000);
    release(QPointF(20, 20));
    QCOMPARE(main.pivot_helper.position(), stoppedAt);
    QVERIFY(isStill(turnSince(floor, stopped)));
    QVERIFY(qAbs(main.mat_helper.fade() - 0.01f) < 1e-6);
}

void TestRotorHint::hintAfterIntro_data()
{
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<bool>("hint");
    QTest::newRow("no press") << -1 << true;
    QTest::newRow("press at 2.9 s") << 2900 << false;
}

void TestRotorHint::hintAfterIntro()
{
    QFETCH(int, pressAt);
    QFETCH(bool, hint);
    QVERIFY(startMenu(QSize(1024, 768), true));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_2");
    const QQuaternion start = floor.rotation();
    // The menu has been running for 1.1 s.
    if (pressAt >= 0) {
        TestClock::instance()->step(pressAt - 1100);
        press(QPointF(20, 20));
        release(QPointF(20, 20));
    }
    // Both rows end at 3200 ms: 1100 + 1800 + 300 with the press at 2900, or 1100 + 2100 without
    // one.
    TestClock::instance()->step(3200 - qMax(pressAt, 1100));
    QCOMPARE(!isStill(turnSince(floor, start)), hint);
    QCOMPARE(main.mat_helper.fade() > 0.5f, hint);
    if (hint)
        QCOMPARE(main.pivot_helper.position().y(), 1.3f);
}

void TestRotorHint::helperHidesNoBlade()
{
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const QVector3D blade = node("etage_2_pale_a").sceneTransform().map(QVector3D());
    // The hint stands one unit from the blade along z, at the fade it has while sliding, and the
    // press is aimed at the blade's own point.
    main.pivot_helper.setPosition(blade + QVector3D(0, 0, 1));
    main.mat_helper.setFade(0.99f);
    const QPointF at = windowPoint(blade);
    press(at);
    QCOMPARE(main.objetClique, QStringLiteral("etage_2_pale_a"));
    release(at);
    QCOMPARE(main.Etage_select, &main.Etage_2);
}

VANTREL_TEST_MAIN(TestRotorHint)
#include "tst_rotor_hint.moc"
