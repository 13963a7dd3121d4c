/*
 * Sends pointer presses and releases at window positions and checks which item they reach and
 * which listeners run, in what order. Listeners are registered through DisplayEvents, PointerInput
 * plays the input, and handlers append to the shared m_log, whose order is the result. Entries
 * with an empty name come from listeners on the stage itself, which run after those on the items.
 */
#include "pointerinput.h"
#include "stagefixture.h"
#include "testmain.h"

#include <new>

// Hit testing and the road of an event: target, ancestors, scene, window listeners.
class TestStage : public QObject, private StageFixture
{
    Q_OBJECT

private slots:
    // QtTest calls this pair around every data row and not just once per function, so no listener
    // or log entry is meant to carry over from one row to the next.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void hitTest_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("target");
        QTest::newRow("plain") << QPointF(10, 10) << "back";
        QTest::newRow("child over parent") << QPointF(140, 90) << "button";
        QTest::newRow("grandchild on top") << QPointF(65, 65) << "highlight";
        QTest::newRow("later sibling on top") << QPointF(350, 250) << "top";
        QTest::newRow("higher z beats later order") << QPointF(550, 50) << "raised";
        QTest::newRow("lower z where alone") << QPointF(610, 110) << "lowered";
        QTest::newRow("hidden subtree skipped") << QPointF(720, 20) << "below_hidden";
        // Unlike a hidden item, a fully transparent one remains a target.
        QTest::newRow("opacity zero still hit") << QPointF(750, 250) << "clear";
        QTest::newRow("item without content skipped") << QPointF(100, 500) << "";
        QTest::newRow("content inside empty group") << QPointF(210, 410) << "in_group";
        // A child with negative z lies behind its parent, so the parent wins where both cover the
        // point. The next row hits the same arrangement outside the parent's box, where the child
        // must still be found.
        QTest::newRow("parent above negative z child") << QPointF(75, 700) << "parent_z";
        QTest::newRow("negative z child outside parent") << QPointF(125, 700) << "below_parent";
        QTest::newRow("disabled skipped") << QPointF(900, 50) << "";
        QTest::newRow("inside clip") << QPointF(860, 210) << "clipped";
        QTest::newRow("outside clip") << QPointF(940, 290) << "";
        QTest::newRow("text has content") << QPointF(460, 415) << "label";
        QTest::newRow("nothing") << QPointF(980, 780) << "";
    }

    void hitTest()
    {
        QFETCH(QPointF, point);
        QFETCH(QString, target);
        // Several rows expect an empty name for a press without a target. This marker tells that
        // apart from a press that never arrived.
        QString seen = QStringLiteral("<no press>");
        DisplayEvents::addListener(stage(), PointerEvent::Press, {this, "target"},
                                   [&seen](PointerEvent &e) { seen = nameOf(e.target()); });
        PointerInput::press(window(), point);
        PointerInput::release(window(), point);
        QCOMPARE(seen, target);
        // Asking the stage directly must agree with what the event reported.
        QCOMPARE(nameOf(stage()->itemAt(point)), target);
    }

    void pressBubblesThenWindow()
    {
        // "top" is recorded as well but is no ancestor of the target, so it must be missing from
        // the log.
        recordChain({"highlight", "button", "back", "root", "top"}, PointerEvent::Press);
        QPointF local;
        QPointF stagePosition;
        DisplayEvents::addListener(item("button"), PointerEvent::Press, {this, "pos"}, [&](PointerEvent &e) {
            local = e.localPosition();
            stagePosition = e.stagePosition();
            QCOMPARE(nameOf(e.target()), QStringLiteral("highlight"));
        });
        PointerInput::press(window(), QPointF(65, 66));
        QCOMPARE(
            m_log,
            QStringList({"press highlight", "press button", "press back", "press root", "press overlay", "press "}));
        // The local position is relative to the item the listener sits on, not to the target: the
        // button starts at (50, 50), so (65, 66) becomes (15, 16), while target() still names the
        // highlight.
        QCOMPARE(local, QPointF(15, 16));
        QCOMPARE(stagePosition, QPointF(65, 66));
        PointerInput::release(window(), QPointF(65, 66));
    }

    void releaseOnButtonBeforeWindow()
    {
        // The overlay and the stage are recorded besides the names passed in, which is why one
        // name leads to three entries.
        recordChain({"button"}, PointerEvent::Release);
        PointerInput::press(window(), QPointF(140, 90));
        PointerInput::release(window(), QPointF(140, 90));
        QCOMPARE(m_log, QStringList({"release button", "release overlay", "release "}));
    }

    void sameHandlerRunsOnce()
    {
        Recorder a(&m_log, QStringLiteral("a"));
        DerivedRecorder b(&m_log, QStringLiteral("b"));
        QQuickItem *button = item("button");
        QVERIFY(DisplayEvents::addListener(button, PointerEvent::Release, &a, &Recorder::onEvent));
        QVERIFY(!DisplayEvents::addListener(button, PointerEvent::Release, &a, &Recorder::onEvent));
        QVERIFY(DisplayEvents::addListener(button, PointerEvent::Release, &a, &Recorder::onOther));
        QVERIFY(DisplayEvents::addListener(button, PointerEvent::Release, &b, &Recorder::onEvent));
        // Naming the method through the derived class makes no second registration; it is the same
        // handler on the same receiver.
        QVERIFY(!DisplayEvents::addListener(button, PointerEvent::Release, &b, &DerivedRecorder::onEvent));
        QVERIFY(DisplayEvents::addListener(button, PointerEvent::Press, &a, &Recorder::onEvent));
        QVERIFY(DisplayEvents::addListener(item("back"), PointerEvent::Release, &a, &Recorder::onEvent));
        // Three handlers count for this item and event: a with onEvent, a with onOther, and b with
        // onEvent. The refused repeats, the press listener and the one on "back" are not among
        // them.
        QCOMPARE(DisplayEvents::listenerCount(button, PointerEvent::Release), 3);
        PointerInput::click(window(), QPointF(140, 90));
        // The first entry is from the press. The other four are from the release, in order of
        // registration on the button and then up to its parent.
        QCOMPARE(m_log, QStringList({"a:button", "a:button", "a-other:button", "b:button", "a:back"}));
    }

    void removedHandlerDoesNotRun()
    {
        Recorder a(&m_log, QStringLiteral("a"));
        Recorder b(&m_log, QStringLiteral("b"));
        QQuickItem *button = item("button");
        DisplayEvents::addListener(button, PointerEvent::Press, &a, &Recorder::onEvent);
        DisplayEvents::addListener(button, PointerEvent::Press, &b, &Recorder::onEvent);
        // Removal matches receiver and method together, so b stays although it uses the same
        // method. A second removal finds nothing and returns false.
        QVERIFY(DisplayEvents::removeListener(button, PointerEvent::Press, &a, &Recorder::onEvent));
        QVERIFY(!DisplayEvents::removeListener(button, PointerEvent::Press, &a, &Recorder::onEvent));
        PointerInput::click(window(), QPointF(140, 90));
        QCOMPARE(m_log, QStringList({"b:button"}));
    }

    void handlerRemovedDuringDispatch()
    {
        Recorder b(&m_log, QStringLiteral("b"));
        QQuickItem *button = item("button");
        // Registered before b, so b is still waiting its turn when it is removed. It must be
        // skipped within the same dispatch and not just from the next press on.
        DisplayEvents::addListener(button, PointerEvent::Press, {this, "remover"}, [&](PointerEvent &) {
            m_log.append(QStringLiteral("remover"));
            DisplayEvents::removeListener(button, PointerEvent::Press, &b, &Recorder::onEvent);
        });
        DisplayEvents::addListener(button, PointerEvent::Press, &b, &Recorder::onEvent);
        PointerInput::click(window(), QPointF(140, 90));
        QCOMPARE(m_log, QStringList({"remover"}));
    }

    void destroyedReceiverIsForgotten()
    {
        auto *a = new Recorder(&m_log, QStringLiteral("a"));
        DisplayEvents::addListener(item("button"), PointerEvent::Press, a, &Recorder::onEvent);
        delete a;
        // The entry is gone as soon as the receiver is destroyed; no event has to pass first.
        QCOMPARE(DisplayEvents::listenerCount(item("button"), PointerEvent::Press), 0);
        PointerInput::click(window(), QPointF(140, 90));
        QVERIFY(m_log.isEmpty());
    }

    void newReceiverAtADeadOnesAddress()
    {
        // A receiver made where a destroyed one lay, as a map made anew at each opening may be: it is
        // a new receiver, not the old one registering twice.
        alignas(Recorder) unsigned char storage[sizeof(Recorder)];
        auto *old = new (storage) Recorder(&m_log, QStringLiteral("old"));
        QVERIFY(DisplayEvents::addListener(stage(), PointerEvent::Press, old, &Recorder::onEvent));
        // The destructor is called by hand because the memory is a local array that delete must
        // not touch. The next object gets the very same address, so a listener list that compared
        // addresses alone would take it for the old one.
        old->~Recorder();
        auto *fresh = new (storage) Recorder(&m_log, QStringLiteral("fresh"));
        QVERIFY(!DisplayEvents::hasListener(stage(), PointerEvent::Press, fresh, &Recorder::onEvent));
        QVERIFY(DisplayEvents::addListener(stage(), PointerEvent::Press, fresh, &Recorder::onEvent));
        QVERIFY(!DisplayEvents::addListener(stage(), PointerEvent::Press, fresh, &Recorder::onEvent));
        PointerInput::click(window(), QPointF(140, 90));
        QCOMPARE(m_log, QStringList({"fresh:"}));
        QVERIFY(DisplayEvents::removeListener(stage(), PointerEvent::Press, fresh, &Recorder::onEvent));
        fresh->~Recorder();
    }

    void stopPropagation()
    {
        recordChain({"button", "back"}, PointerEvent::Press);
        // The recorder on the button was registered earlier and has already run when this listener
        // stops the event. Its ancestors, the overlay and the stage then hear nothing.
        DisplayEvents::addListener(item("button"), PointerEvent::Press, {this, "stop"},
                                   [](PointerEvent &e) { e.stopPropagation(); });
        PointerInput::click(window(), QPointF(140, 90));
        QCOMPARE(m_log, QStringList({"press button"}));
    }

    void sceneFallbackOnlyWithoutItem_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("over nothing") << QPointF(980, 780) << QStringList({"scene", "press ", "handled"});
        // An item that draws nothing counts as no item, so the scene gets the press just as it
        // does over empty space.
        QTest::newRow("over an item without content")
            << QPointF(100, 500) << QStringList({"scene", "press ", "handled"});
        QTest::newRow("over a 2D item") << QPointF(10, 10) << QStringList({"press overlay", "press "});
    }

    void sceneFallbackOnlyWithoutItem()
    {
        QFETCH(QPointF, point);
        QFETCH(QStringList, expected);
        record(m_window->overlay(), PointerEvent::Press);
        record(stage(), PointerEvent::Press);
        record(stage(), PointerEvent::Release);
        // Asked before the stage's listeners. Returning true marks the event, and that is what
        // isSceneHandled() reports to them afterwards.
        stage()->setSceneFallback([this](PointerEvent &) {
            m_log.append(QStringLiteral("scene"));
            return true;
        });
        DisplayEvents::addListener(stage(), PointerEvent::Press, {this, "handled"}, [this](PointerEvent &e) {
            if (e.isSceneHandled())
                m_log.append(QStringLiteral("handled"));
        });
        PointerInput::press(window(), point);
        QCOMPARE(m_log, expected);
        m_log.clear();
        PointerInput::release(window(), point);
        // The fallback would log "scene" for whatever event it got, so this single entry shows
        // that releases do not go to it, whether or not an item lies under the point.
        QCOMPARE(m_log, QStringList({"release "}));
    }
};

VANTREL_TEST_MAIN(TestStage)
#include "tst_stage.moc"
