/*
 * Checks the values, callbacks and lifetime rules of Tween animations and timers. Time is moved by
 * hand through TestClock, in milliseconds, while Tween takes durations in seconds, so no test
 * waits and each result is exact. A test starts an animation on a target object, steps the clock,
 * then reads the target's properties and the counters its callbacks raise. Many tests step on well
 * past the end to prove that nothing runs a second time or after a kill.
 */
#include "testmain.h"
#include "tween.h"

#include <QQuickItem>

#include <cmath>
#include <memory>

namespace {

// Animations write to x and y by property name, while tests can read the fields behind them
// directly.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal x MEMBER m_x)
    Q_PROPERTY(qreal y MEMBER m_y)

public:
    qreal m_x = 0;
    qreal m_y = 0;
};

// Reads by name through Qt's property system, so it also works for a dynamic property such as
// "fade" that Target does not declare.
qreal numberOf(const QObject &object, const char *name)
{
    return object.property(name).toDouble();
}

// The tolerance is absolute, so it also works when the expected value is zero.
bool near(qreal actual, qreal expected)
{
    return std::abs(actual - expected) < 1e-9;
}

// Valid between the ends only. At t = 0.5 it gives 0.03125 - 0.001 = 0.03025, so a run from 0 to
// 100 stands at 3.025. At t = 1 it would give 0.999, which is why the end row expects a plain 100.
qreal inExpo(qreal t)
{
    // Qt's exponential ease-in, which subtracts 0.001 between the ends.
    return std::pow(2.0, 10 * (t - 1)) - 0.001;
}

} // namespace

class TestTween : public QObject
{
    Q_OBJECT

private slots:
    void positionAfterStepping_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("ease");
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<qreal>("expected");
        // A negative ease tells the test to leave the options alone, so the tween's own default
        // curve applies.
        const int byDefault = -1;
        QTest::newRow("linear, a quarter")
            << QByteArray("x") << int(QEasingCurve::Linear) << 0.0 << 100.0 << 250 << 25.0;
        // With 16 ms frames, 333 ms is 20 whole frames and 13 ms more; the remainder has to count
        // as well, or the value would stop at 32.
        QTest::newRow("linear, not a frame multiple")
            << QByteArray("x") << int(QEasingCurve::Linear) << 0.0 << 100.0 << 333 << 33.3;
        // Three quarters of the way from 20 to -20 is 20 - 0.75 * 40 = -10.
        QTest::newRow("linear, downwards")
            << QByteArray("x") << int(QEasingCurve::Linear) << 20.0 << -20.0 << 750 << -10.0;
        // The default rows fit 1 - (1 - t)^2: a quarter of the time gives 1 - 0.5625 = 0.4375 of
        // the way, and half gives 0.75.
        QTest::newRow("default ease, a quarter") << QByteArray("x") << byDefault << 0.0 << 100.0 << 250 << 43.75;
        QTest::newRow("default ease, half") << QByteArray("x") << byDefault << 0.0 << 100.0 << 500 << 75.0;
        QTest::newRow("default ease, dynamic property") << QByteArray("fade") << byDefault << 1.0 << 0.0 << 500 << 0.25;
        QTest::newRow("InExpo, half") << QByteArray("x") << int(QEasingCurve::InExpo) << 0.0 << 100.0 << 500
                                      << 100 * inExpo(0.5);
        QTest::newRow("InExpo, three quarters")
            << QByteArray("x") << int(QEasingCurve::InExpo) << 0.0 << 100.0 << 750 << 100 * inExpo(0.75);
        QTest::newRow("InExpo, end") << QByteArray("x") << int(QEasingCurve::InExpo) << 0.0 << 100.0 << 1000 << 100.0;
        // Stepping 1500 ms through a one second run must stop at the target value, not carry on
        // beyond it.
        QTest::newRow("default ease, past the end") << QByteArray("x") << byDefault << 0.3 << 0.1 << 1500 << 0.1;
    }

    void positionAfterStepping()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, ease);
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        QFETCH(int, elapsedMs);
        QFETCH(qreal, expected);
        Target target;
        // For a name that Target does not declare, this creates the dynamic property that the
        // tween then animates.
        target.setProperty(property.constData(), from);
        TweenOptions options;
        if (ease >= 0)
            options.ease = QEasingCurve::Type(ease);
        Tween::to(&target, 1.0, {{property, to}}, options);
        // Starting an animation leaves the property at its old value until the clock moves.
        QCOMPARE(numberOf(target, property), from);

        TestClock::instance()->step(elapsedMs);
        QVERIFY2(near(numberOf(target, property), expected),
                 qPrintable(QString::number(numberOf(target, property), 'g', 12)));
    }

    void completionRunsOnceAtTheEnd()
    {
        Target target;
        QList<QPair<int, QString>> calls;
        qreal xAtCompletion = 0;
        const int page = 3;
        const QString name = QStringLiteral("fleche");
        // The first two empty braces stand for the default ease and no per-step callback. The page
        // and name are captured by value, so the callback owns its copies.
        Tween::to(&target, 1.0, {{"x", 10}}, {{}, {}, [&, page, name] {
                                                  calls.append({page, name});
                                                  xAtCompletion = target.m_x;
                                              }});
        TestClock::instance()->step(999);
        QVERIFY(calls.isEmpty());
        TestClock::instance()->step(1);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().first, 3);
        QCOMPARE(calls.first().second, QStringLiteral("fleche"));
        // The final value is written before the completion callback runs, so the callback may rely
        // on it.
        QCOMPARE(xAtCompletion, 10.0);
        TestClock::instance()->step(2000);
        QCOMPARE(calls.size(), 1);
        QVERIFY(!Tween::isTweening(&target));
    }

    void updateRunsOncePerFrame()
    {
        Target target;
        int updates = 0;
        QList<qreal> seen;
        TweenOptions options;
        options.ease = QEasingCurve::Linear;
        options.onUpdate = [&] {
            ++updates;
            seen.append(target.m_x);
        };
        Tween::to(&target, 1.0, {{"x", 100}, {"y", 50}}, options);
        QCOMPARE(updates, 0);
        for (int i = 0; i < 5; ++i)
            TestClock::instance()->frame();
        // Two properties are animated, yet the callback runs once per frame: 5 calls, not 10. Five
        // frames are 80 ms, which puts x at 8. The callback already sees the value of its own
        // frame.
        QCOMPARE(updates, 5);
        QCOMPARE(seen.last(), 8.0);
        TestClock::instance()->step(2000);
        // 1000 ms in frames of 16 ms: 62 whole frames and a last, shorter one.
        QCOMPARE(updates, 63);
        QCOMPARE(seen.last(), 100.0);
    }

    void newAnimationTakesOverOnlyItsProperties()
    {
        Target target;
        int firstCompleted = 0;
        int secondCompleted = 0;
        Tween::to(&target, 2.0, {{"x", 100}, {"y", 100}}, {QEasingCurve::Linear, {}, [&] {
                                                               ++firstCompleted;
                                                           }});
        TestClock::instance()->step(1000);
        // The new animation starts from where x is now, 50, and heads for -50, so it passes 0
        // after half of its 500 ms. Meanwhile y goes on undisturbed and reaches 62.5 after 1250 of
        // 2000 ms.
        Tween::to(&target, 0.5, {{"x", -50}}, {QEasingCurve::Linear, {}, [&] {
                                                   ++secondCompleted;
                                               }});
        TestClock::instance()->step(250);
        QCOMPARE(target.m_x, 0.0);
        QCOMPARE(target.m_y, 62.5);
        TestClock::instance()->step(250);
        QCOMPARE(secondCompleted, 1);
        // The first animation runs on for y alone and must leave x where the second put it.
        TestClock::instance()->step(1000);
        QCOMPARE(target.m_x, -50.0);
        QCOMPARE(target.m_y, 100.0);
        // Losing one property does not cancel the first animation; it still completes because y
        // was left to it.
        QCOMPARE(firstCompleted, 1);
    }

    void replacedAnimationNeverCompletes()
    {
        Target target;
        int firstCompleted = 0;
        int secondCompleted = 0;
        const TweenHandle first = Tween::to(&target, 1.0, {{"x", 100}}, {{}, {}, [&] {
                                                                             ++firstCompleted;
                                                                         }});
        TestClock::instance()->step(200);
        Tween::to(&target, 0.5, {{"x", 10}}, {{}, {}, [&] {
                                                  ++secondCompleted;
                                              }});
        // The second animation took the only property the first one had, so the first ends at
        // once, before any clock step, and its completion is dropped.
        QVERIFY(!first.isActive());
        TestClock::instance()->step(2000);
        QCOMPARE(target.m_x, 10.0);
        QCOMPARE(firstCompleted, 0);
        QCOMPARE(secondCompleted, 1);
    }

    void killTweensOfSparesOthersAndDelayedCalls()
    {
        QQuickItem helper;
        helper.setOpacity(0);
        Target other;
        QStringList ran;
        Tween::to(&helper, 1.0, {{"opacity", 1}}, {{}, {}, [&] {
                                                       ran << "fade";
                                                   }});
        // Bound to the item, so killing the item's tweens must stop it too, unlike the delayed
        // call below, which has no target.
        Tween::timer(&helper, 3.0, [&] { ran << "timer"; });
        Tween::to(&other, 1.0, {{"x", 5}}, {{}, {}, [&] {
                                                ran << "other";
                                            }});
        Tween::delayedCall(1.0, [&] { ran << "delayed"; });
        TestClock::instance()->step(500);
        // The kill has to freeze the opacity at this halfway value, neither finishing the fade nor
        // undoing it.
        const qreal opacityAtKill = helper.opacity();
        QVERIFY(Tween::isTweening(&helper));

        Tween::killTweensOf(&helper);
        QVERIFY(!Tween::isTweening(&helper));
        TestClock::instance()->step(4000);
        QCOMPARE(helper.opacity(), opacityAtKill);
        // The two survivors both fall due at 1000 ms, so sorting keeps their order out of the
        // comparison.
        ran.sort();
        QCOMPARE(ran, QStringList({"delayed", "other"}));
        QCOMPARE(other.m_x, 5.0);
    }

    void firesAfterItsDuration_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::newRow("timer bound to an item") << true;
        QTest::newRow("stand-alone delayed call") << false;
    }

    void firesAfterItsDuration()
    {
        QFETCH(bool, bound);
        QQuickItem helper;
        int fired = 0;
        const TweenHandle handle
            = bound ? Tween::timer(&helper, 3.0, [&] { ++fired; }) : Tween::delayedCall(3.0, [&] { ++fired; });
        QVERIFY(handle.isActive());
        // Only the bound timer counts as activity on the item; a delayed call belongs to no
        // object.
        QCOMPARE(Tween::isTweening(&helper), bound);
        // One millisecond short of three seconds must not fire, and the next one must.
        TestClock::instance()->step(2999);
        QCOMPARE(fired, 0);
        TestClock::instance()->step(1);
        QCOMPARE(fired, 1);
        QVERIFY(!handle.isActive());
        TestClock::instance()->step(5000);
        QCOMPARE(fired, 1);
    }

    void cancelledDelayedCallNeverRuns()
    {
        int fired = 0;
        TweenHandle handle = Tween::delayedCall(1.0, [&] { ++fired; });
        TestClock::instance()->step(500);
        handle.cancel();
        QVERIFY(!handle.isActive());
        TestClock::instance()->step(1000);
        QCOMPARE(fired, 0);
        // Cancelling a second time must do no harm.
        handle.cancel();
    }

    void destroyedTargetEndsQuietly_data()
    {
        QTest::addColumn<bool>("insideCallback");
        QTest::newRow("between frames") << false;
        QTest::newRow("inside its per-step callback") << true;
    }

    void destroyedTargetEndsQuietly()
    {
        QFETCH(bool, insideCallback);
        auto target = std::make_unique<Target>();
        int updates = 0;
        int completions = 0;
        Tween::to(target.get(), 1.0, {{"x", 100}},
                  {{},
                   [&] {
                       ++updates;
                       // Destroys the target during the third frame, while the animation is still
                       // inside its own callback. The animation has to cope with that without
                       // touching the target again.
                       if (insideCallback && updates == 3)
                           target.reset();
                   },
                   [&] {
                       ++completions;
                   }});
        Tween::timer(target.get(), 0.5, [&] { ++completions; });
        // Three frames give 3 updates in both cases. The reset that follows destroys the target
        // between frames, or does nothing if the callback already did.
        TestClock::instance()->step(3 * TestClock::FrameMs);
        target.reset();
        TestClock::instance()->step(2000);
        QCOMPARE(updates, 3);
        // Neither the animation nor the timer bound to the target may report completion once it is
        // gone.
        QCOMPARE(completions, 0);
    }

    void zeroDurationEndsAtOnce()
    {
        Target target;
        int completions = 0;
        // With no duration, the value is set and the completion runs inside this call, before any
        // clock step.
        Tween::to(&target, 0, {{"x", 7}}, {{}, {}, [&] {
                                               ++completions;
                                           }});
        QCOMPARE(target.m_x, 7.0);
        QCOMPARE(completions, 1);
        TestClock::instance()->step(100);
        QCOMPARE(completions, 1);
    }
};

VANTREL_TEST_MAIN(TestTween)
#include "tst_tween.moc"
