/*
 * Drives presses, moves and releases into the started menu and checks the state that Main and its
 * floors keep about them. A press picks the candidate in objetClique and the floor in Etage_select
 * and stops that floor, a move turns it, and a release makes a force of the last move or logs a
 * tap. Frames then spend the force while the menu is updating; pause3D() halts that and resume3D()
 * clears what is left. Some tests lay a page over the menu to see which of these steps still
 * happen there.
 */
#include "rotorsuite.h"

#include "GUI.h"
#include "Main.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "stage.h"
#include "testmain.h"

#include <QTest>

// The floors under the pointer: selection, drag, fling and its slow-down, taps, and the pause.
class TestRotorMenu : public RotorSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void selection_data();
    void selection();
    void flingFigures_data();
    void flingFigures();
    void pressStopsSpinningFloor();
    void tapOrDrag_data();
    void tapOrDrag();
    void flingTakesLastMove_data();
    void flingTakesLastMove();
    void pressOnPageSelectsNothing();
    void dragOverOpenPage();
    void dragReleasedOnCloseButton();
    void pauseDetachesUpdate();

private:
    // Floor 3 selected by a tap on its blade, then the image page shown over the paused menu; returns the
    // page, or nullptr when the tap selected another floor.
    QQuickItem *selectFloorThenOpenPage();
};

// The tap has to come before the page: a press that lands on a page selects no floor, so the
// selection made here is the one that later drags over the page act on.
QQuickItem *TestRotorMenu::selectFloorThenOpenPage()
{
    Main &main = *m_app->main;
    const QPointF blade = pointOf("etage_3_pale_a");
    press(blade);
    release(blade);
    if (main.Etage_select != &main.Etage_3)
        return nullptr;
    main.pause3D();
    QQuickItem *page = overlayChild(main, "page_service_image");
    page->setVisible(true);
    return page;
}

void TestRotorMenu::selection_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("floor");
    QTest::newRow("blade") << "etage_3_pale_a"
                           << "etage_3_pale_a"
                           << "etage_3";
    QTest::newRow("hub") << "etage_1"
                         << "etage_1"
                         << "etage_1";
    QTest::newRow("ground floor blade") << "etage_4_pale_a"
                                        << "etage_4_pale_a"
                                        << "etage_4";
    QTest::newRow("loose blade") << "loose_blade"
                                 << "loose_blade"
                                 << "";
    // One parent level up only: a part under a blade selects no floor.
    QTest::newRow("part of a blade") << "etage_1_pale_a_tip"
                                     << "etage_1_pale_a_tip"
                                     << "";
    QTest::newRow("background") << "background"
                                << "background"
                                << "";
}

void TestRotorMenu::selection()
{
    QFETCH(QString, pressed);
    QFETCH(QString, candidate);
    QFETCH(QString, floor);
    DebugLogCapture log;
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    // The ground floor's node is etage_4. A name missing here, such as the empty one, gives a null
    // Helice pointer, which is the expected value when no floor is selected.
    const QHash<QString, Helice *> floors = {{"etage_4", &main.Etage_RDC},
                                             {"etage_1", &main.Etage_1},
                                             {"etage_2", &main.Etage_2},
                                             {"etage_3", &main.Etage_3}};
    // A floor chosen earlier, so that selecting none shows; a tap on the hub opens no page.
    press(pointOf("etage_2"));
    release(pointOf("etage_2"));
    QCOMPARE(main.Etage_select, &main.Etage_2);
    main.Etage_select->force = 30;
    log.clear();

    const QPointF at = pressed == "background" ? QPointF(20, 20) : pointOf(pressed);
    // No interface item may lie under the point, or the press would not select anything in the
    // scene.
    QVERIFY(!main.stage()->itemAt(at));
    press(at);
    QCOMPARE(main.objetClique, candidate);
    QVERIFY(main.bTap);
    QCOMPARE(main.Etage_select, floors.value(floor));
    QVERIFY(main.bClic);
    // The log was cleared after the first tap, so this count belongs to the second press alone.
    QCOMPARE(countOf(log, "over name : " + candidate), 1);
    if (main.Etage_select)
        QCOMPARE(main.Etage_select->force, 0.0);
    release(at);
    QVERIFY(!main.bClic);
    QVERIFY(!main.bTap);
}

void TestRotorMenu::flingFigures_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<double>("force");
    // A move to the right gives 1 and turns the floor by negative angles; a move to the left gives
    // -1 and positive ones.
    QTest::addColumn<int>("sens");
    QTest::addColumn<double>("firstTurn");
    QTest::addColumn<int>("spinFrames");
    // In the capped row the first frame turns 360 / 20 = 18 degrees, then come 358 / 20, 356 / 20
    // and so on down to 0: 1611 more degrees over 180 frames, 1629 in all.
    QTest::addColumn<double>("totalTurn");
    // The release gives a force of 4 per pixel of the last move, here 40. A frame takes 2 off and
    // turns the floor by a twentieth of the rest: 38 / 20 = 1.9 degrees, then 1.8, down to 0 on
    // frame 20, which adds up to 19.
    QTest::newRow("+10 px") << 10 << 40.0 << 1 << -1.9 << 20 << -19.0;
    QTest::newRow("-10 px") << -10 << 40.0 << -1 << 1.9 << 20 << 19.0;
    // 400 is capped to 360 after its first step: 18 degrees, then 180 frames down to 0.
    QTest::newRow("+100 px, capped") << 100 << 400.0 << 1 << -18.0 << 181 << -1629.0;
}

void TestRotorMenu::flingFigures()
{
    QFETCH(int, move);
    QFETCH(double, force);
    QFETCH(int, sens);
    QFETCH(double, firstTurn);
    QFETCH(int, spinFrames);
    QFETCH(double, totalTurn);
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_3");
    const QQuaternion start = floor.rotation();

    const QPointF at = pointOf("etage_3_pale_a");
    press(at);
    moveTo(at + QPointF(move, 0));
    // A quarter of a degree per pixel, against the movement.
    QVERIFY(qAbs(turnSince(floor, start) + move / 4.0) < 1e-3);
    release(at + QPointF(move, 0));
    QCOMPARE(main.Etage_3.force, force);
    QCOMPARE(main.Etage_3.sens, sens);

    // Taken after the release, since the drag itself has already turned the floor.
    QQuaternion before = floor.rotation();
    frames(1);
    QVERIFY2(qAbs(turnSince(floor, before) - firstTurn) < 1e-3, qPrintable(QString::number(turnSince(floor, before))));
    double total = turnSince(floor, before);
    int spun = 1;
    // The bound of 1000 ends the loop if the force never reaches 0; the comparison of the frame
    // count then fails the test.
    while (main.Etage_3.force > 0 && spun < 1000) {
        before = floor.rotation();
        frames(1);
        total += turnSince(floor, before);
        ++spun;
    }
    QCOMPARE(spun, spinFrames);
    QVERIFY2(qAbs(total - totalTurn) < 0.05, qPrintable(QString::number(total)));
    before = floor.rotation();
    frames(10);
    QVERIFY(isStill(turnSince(floor, before)));
}

void TestRotorMenu::pressStopsSpinningFloor()
{
    DebugLogCapture log;
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_3");
    QPointF at = pointOf("etage_3_pale_a");
    press(at);
    moveTo(at + QPointF(30, 0));
    release(at + QPointF(30, 0));
    frames(3);
    // The 30 px gave a force of 120 and three frames leave 114, so the floor is still spinning
    // when the next press comes.
    QVERIFY(main.Etage_3.force > 0);

    // Pressed where its blade now stands.
    at = pointOf("etage_3_pale_a");
    press(at);
    QCOMPARE(main.Etage_3.force, 0.0);
    const QQuaternion stopped = floor.rotation();
    frames(5);
    release(at);
    frames(5);
    QCOMPARE(main.Etage_3.force, 0.0);
    QVERIFY(isStill(turnSince(floor, stopped)));
    // The log covers both gestures: the drag adds no tap, while the press that stopped the spin
    // still counts as one because it was released without a move.
    QCOMPARE(countOf(log, "tap : etage_3_pale_a"), 1);
}

void TestRotorMenu::tapOrDrag_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<bool>("routed");
    QTest::newRow("no move") << 0 << true;
    // A single move of one pixel is enough to make the gesture a drag.
    QTest::newRow("one move of 1 px") << 1 << false;
    QTest::newRow("one move of 60 px") << 60 << false;
}

void TestRotorMenu::tapOrDrag()
{
    QFETCH(int, move);
    QFETCH(bool, routed);
    DebugLogCapture log;
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_1");
    const QQuaternion start = floor.rotation();

    const QPointF at = pointOf("etage_1_pale_a");
    press(at);
    if (move)
        moveTo(at + QPointF(move, 0));
    release(at + QPointF(move, 0));
    QCOMPARE(countOf(log, "tap : etage_1_pale_a"), routed ? 1 : 0);
    QVERIFY(!main.bTap);
    QCOMPARE(main.Etage_1.force, 4.0 * move);
    frames(3);
    // A tap spins nothing; a drag flings.
    QCOMPARE(isStill(turnSince(floor, start)), routed);
}

void TestRotorMenu::flingTakesLastMove_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<double>("force");
    QTest::addColumn<int>("sens");
    // The turn follows the whole path but the fling only its last move: 30, 30, 5 turns the floor
    // by 65 / 4 = 16.25 degrees and flings it with 4 * 5 = 20, while 40, -7 flings it back with
    // 28.
    QTest::newRow("slowing to the right") << QList<int> {30, 30, 5} << 20.0 << 1;
    QTest::newRow("back to the left") << QList<int> {40, -7} << 28.0 << -1;
}

void TestRotorMenu::flingTakesLastMove()
{
    QFETCH(QList<int>, moves);
    QFETCH(double, force);
    QFETCH(int, sens);
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_2");
    const QQuaternion start = floor.rotation();

    QPointF at = pointOf("etage_2_pale_a");
    press(at);
    int moved = 0;
    for (int dx : qAsConst(moves)) {
        at += QPointF(dx, 0);
        moved += dx;
        moveTo(at);
        QCOMPARE(main.fMoveX, double(dx));
    }
    QVERIFY(qAbs(turnSince(floor, start) + moved / 4.0) < 1e-3);
    // Held still: no frame spins a floor under the pointer, and the last move still counts.
    frames(30);
    QVERIFY(qAbs(turnSince(floor, start) + moved / 4.0) < 1e-3);
    release(at);
    QCOMPARE(main.Etage_2.force, force);
    QCOMPARE(main.Etage_2.sens, sens);
}

void TestRotorMenu::pressOnPageSelectsNothing()
{
    DebugLogCapture log;
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    QQuickItem *page = overlayChild(main, "pageservices_instance");
    QQuickItem *helper = main.gui->helper();
    main.pause3D();
    page->setVisible(true);
    helper->setVisible(true);
    const QPointF at(512, 384);
    // The point has to be covered by the page here, unlike in selection(), or the press would
    // reach the scene behind it.
    QVERIFY(main.stage()->itemAt(at));

    press(at);
    // The press is still noticed over a page: it hides the helper and sets bClic, but no scene
    // object becomes the candidate and no tap can follow.
    QVERIFY(!helper->isVisible());
    QVERIFY(main.bClic);
    QVERIFY(!main.bTap);
    QVERIFY(!main.Etage_select);
    QVERIFY(!log.lines().join('\n').contains("over name : "));
    release(at);
    QVERIFY(!main.bClic);
    QVERIFY(!log.lines().join('\n').contains("tap : "));
}

void TestRotorMenu::dragOverOpenPage()
{
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_3");
    const SceneNode pivot = node("CameraPivot");
    QVERIFY(selectFloorThenOpenPage());
    const QQuaternion start = floor.rotation();
    const QPointF at(400, 300);
    QVERIFY(main.stage()->itemAt(at));
    press(at);
    moveTo(at + QPointF(40, 200));
    // The floor selected before the page opened takes the drag: 40 px turn it by -10 degrees. The
    // 200 px down tilt the camera pivot by 2 degrees, one per 100 px; its size is checked, not its
    // sign.
    QVERIFY(qAbs(turnSince(floor, start) + 10) < 1e-3);
    QVERIFY(qAbs(qAbs(pivot.eulerRotation().x()) - 2) < 1e-3);
    release(at + QPointF(40, 200));
    QCOMPARE(main.Etage_3.force, 160.0);

    // Paused, the fling waits; the menu's resumption clears it.
    const QQuaternion flung = floor.rotation();
    frames(5);
    QVERIFY(isStill(turnSince(floor, flung)));
    QVERIFY(qAbs(qAbs(pivot.eulerRotation().x()) - 2) < 1e-3);
    main.resume3D();
    QCOMPARE(main.Etage_3.force, 0.0);
    frames(5);
    QVERIFY(isStill(turnSince(floor, flung)));
}

void TestRotorMenu::dragReleasedOnCloseButton()
{
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_3");
    QQuickItem *page = selectFloorThenOpenPage();
    QVERIFY(page);
    // Called before centreOf() reads the button, so that both points come from the layout as it
    // stands after the resize.
    main.onWindowResize();
    QQuickItem *close = DisplayList::child(page, QStringLiteral("close_instance"));
    QVERIFY(close);
    const QPointF onButton = centreOf(close);
    const QPointF onPage = onButton + QPointF(-30, 40);
    QVERIFY(main.stage()->itemAt(onPage));
    // The press has to start on the page itself, off the button and its children, so that the
    // gesture only ends on the button.
    QVERIFY(!close->isAncestorOf(main.stage()->itemAt(onPage)) && main.stage()->itemAt(onPage) != close);

    press(onPage);
    moveTo(onButton);
    release(onButton);
    // The button resumed the menu, clearing every spin, before the window's release flung the floor.
    QVERIFY(main.isMenuUpdating());
    // The 30 px to the right give 4 * 30 = 120. With the resume after the fling instead, this
    // would be 0.
    QCOMPARE(main.Etage_3.force, 120.0);
    QCOMPARE(main.Etage_3.sens, 1);
    const QQuaternion flung = floor.rotation();
    frames(1);
    QVERIFY(qAbs(turnSince(floor, flung) + 118 / 20.0) < 1e-3);
}

void TestRotorMenu::pauseDetachesUpdate()
{
    QVERIFY(startMenu(QSize(1024, 768)));
    Main &main = *m_app->main;
    const SceneNode floor = node("etage_1");
    main.pause3D();
    QVERIFY(!main.isMenuUpdating());
    // Written straight into the floor, so a frame that still updated the menu would lower it to
    // 38.
    main.Etage_1.force = 40;
    const QQuaternion start = floor.rotation();
    frames(5);
    QCOMPARE(main.Etage_1.force, 40.0);
    QVERIFY(isStill(turnSince(floor, start)));

    main.resume3D();
    QCOMPARE(main.Etage_1.force, 0.0);
    main.Etage_1.addRotation(40);
    frames(1);
    // The start was taken before the five paused frames, so the whole 1.9 degrees, 38 / 20, come
    // from the one frame after the resume.
    QVERIFY(qAbs(turnSince(floor, start) + 1.9) < 1e-3);
}

VANTREL_TEST_MAIN(TestRotorMenu)
#include "tst_rotor_menu.moc"
