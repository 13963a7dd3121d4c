/*
 * Tests which mesh lies under a point of the window and which press handlers run for it. pointOn()
 * projects a place in the scene into the window, and the picker or handlePress() has to find the
 * way back to the node there. The 20 x 20 backdrop at z -3 fills the view, so it is the expected
 * answer wherever the nearer quads are missed or passed over. Tests change visibility, planes and
 * camera freely, because each one loads a scene of its own that cleanup() drops.
 */
#include "scene.h"
#include "scenesuite.h"
#include "scenetestview.h"
#include "testmain.h"

#include <memory>

namespace {

// Remembers, in order, which of its handlers got which node.
class PressRecorder : public QObject
{
public:
    QStringList hits;
    // The prefix shows which handler ran, so a single list records both the order and the target
    // of the calls.
    void onPress(const PickHit &hit) { hits.append(QStringLiteral("first:") + hit.node.name()); }
    void onOtherPress(const PickHit &hit) { hits.append(QStringLiteral("second:") + hit.node.name()); }
};

} // namespace

// Our picker over the loaded triangles, and the press handlers it serves. Pure maths on the scene's
// transforms: nothing is drawn.
class TestScene3DPicking : public SceneSuite
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(writeFixture()); }

    void cleanup() { dropScene(); }

    void pickNearest_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVector3D>("offset");
        QTest::addColumn<QString>("expected");
        // The subset is the index of the primitive within the hit mesh.
        QTest::addColumn<int>("subset");
        QTest::newRow("child over the backdrop") << "child_a" << QVector3D() << "child_a" << 0;
        // A quad reaches 0.5 from its centre, so 0.45 is still on it and the 0.55 of the next row
        // is beside it.
        QTest::newRow("edge of a child") << "child_b" << QVector3D(0.45f, 0.45f, 0) << "child_b" << 0;
        QTest::newRow("just off a child") << "child_b" << QVector3D(0.55f, 0, 0) << "backdrop" << 0;
        QTest::newRow("first primitive") << "multi" << QVector3D(-1, 0, 0) << "multi" << 0;
        QTest::newRow("second primitive") << "multi" << QVector3D(1, 0, 0) << "multi" << 1;
        // An offset of 0.9 lies outside a quad of height 1 but inside one stretched to height 2,
        // so this row fails if the picker ignores the scale.
        QTest::newRow("stretched by its scale") << "multi" << QVector3D(1, 0.9f, 0) << "multi" << 1;
        // The back of a one-sided mesh lets the ray through to the backdrop; a double-sided
        // material, as in the next row, stops it.
        QTest::newRow("back of a one-sided mesh") << "one_sided" << QVector3D() << "backdrop" << 0;
        QTest::newRow("back of a two-sided mesh") << "two_sided" << QVector3D() << "two_sided" << 0;
    }

    void pickNearest()
    {
        QFETCH(QString, target);
        QFETCH(QVector3D, offset);
        QFETCH(QString, expected);
        QFETCH(int, subset);
        QVERIFY(loadFixture());
        const PickHit hit = m_scene->picker().pick(pointOn(target, offset));
        QVERIFY(hit.isValid());
        QCOMPARE(hit.node.name(), expected);
        QCOMPARE(hit.subset, subset);
        // These are depths from the camera at z 10: 10 to the quads at z 0 and 13 to the backdrop
        // at z -3.
        const float expectedDistance = expected == QLatin1String("backdrop") ? 13.f : 10.f;
        // hit.distance is the straight line from the camera to the hit, which exceeds the depth
        // for points off the view's axis. It is therefore compared with the hit position and not
        // with expectedDistance.
        QVERIFY2(qAbs((hit.scenePosition - QVector3D(0, 0, 10)).length() - hit.distance) < 1e-3f, "distance");
        QVERIFY(qAbs(hit.scenePosition.z() - (10.f - expectedDistance)) < 1e-3f);
    }

    void pickPassesOver_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hidden mesh") << "hide child_a"
                                     << "backdrop";
        QTest::newRow("hidden parent") << "hide parent"
                                       << "backdrop";
        QTest::newRow("mesh not taking the pointer") << "child_a ignores the pointer"
                                                     << "backdrop";
        // Unlike hiding, refusing the pointer is not passed down: the child of such a parent is
        // still hit.
        QTest::newRow("parent not taking the pointer") << "parent ignores the pointer"
                                                       << "child_a";
        QTest::newRow("mesh moved away") << "move parent"
                                         << "backdrop";
        // Turned by 180 degrees, the one-sided quad shows the camera its back.
        QTest::newRow("mesh turned round") << "turn child_a"
                                           << "backdrop";
        // With both hidden, no mesh is left under the point and the pick finds nothing.
        QTest::newRow("nothing behind") << "hide child_a and backdrop"
                                        << "";
    }

    void pickPassesOver()
    {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        QVERIFY(loadFixture());
        // The point is taken before the change. Afterwards it would follow the moved parent and no
        // longer test the old place.
        const QPointF point = pointOn(QStringLiteral("child_a"));
        SceneNode childA = m_scene->findNode(QStringLiteral("child_a"));
        SceneNode parent = m_scene->findNode(QStringLiteral("parent"));
        if (change == QLatin1String("hide child_a"))
            childA.setVisible(false);
        else if (change == QLatin1String("hide parent"))
            parent.setVisible(false);
        else if (change == QLatin1String("child_a ignores the pointer"))
            childA.setTakesPointer(false);
        else if (change == QLatin1String("parent ignores the pointer"))
            parent.setTakesPointer(false);
        else if (change == QLatin1String("move parent"))
            parent.setPosition(QVector3D(0, -20, 0));
        else if (change == QLatin1String("turn child_a"))
            childA.setEulerRotation(QVector3D(0, 180, 0));
        else if (change == QLatin1String("hide child_a and backdrop")) {
            childA.setVisible(false);
            m_scene->findNode(QStringLiteral("backdrop")).setVisible(false);
        }
        QCOMPARE(m_scene->picker().pick(point).node.name(), expected);
    }

    void pickWithinPlanes_data()
    {
        QTest::addColumn<float>("nearPlane");
        QTest::addColumn<float>("farPlane");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both in range") << 1.f << 100.f << "child_a";
        // At this point the child is about 10 away and the backdrop about 13, so a near plane of
        // 11 cuts off the child alone.
        QTest::newRow("child nearer than the near plane") << 11.f << 100.f << "backdrop";
        // A far plane of 9 ends before both meshes, while the 12 of the next row falls between
        // them.
        QTest::newRow("everything beyond the far plane") << 1.f << 9.f << "";
        QTest::newRow("backdrop beyond the far plane") << 1.f << 12.f << "child_a";
    }

    void pickWithinPlanes()
    {
        QFETCH(float, nearPlane);
        QFETCH(float, farPlane);
        QFETCH(QString, expected);
        QVERIFY(loadFixture());
        m_scene->setNearPlane(nearPlane);
        m_scene->setFarPlane(farPlane);
        QCOMPARE(m_scene->nearPlane(), nearPlane);
        QCOMPARE(m_scene->farPlane(), farPlane);
        QCOMPARE(m_scene->picker().pick(pointOn(QStringLiteral("child_a"))).node.name(), expected);
    }

    void pickFollowsTheCamera()
    {
        QVERIFY(loadFixture());
        // Under a pivot turned half round, the camera looks at the scene from behind: the one-sided mesh
        // now shows its front, the two-sided one is hit from either side, left and right swap.
        SceneNode pivot = m_scene->findNode(QStringLiteral("groupB"));
        SceneNode camera = m_scene->camera();
        // The camera sits 10 in front of the pivot, which is at the origin, so the half turn below
        // carries it to z -10, looking along +Z.
        camera.setParentNode(pivot, QVector3D(0, 0, 10), QVector3D());
        m_scene->findNode(QStringLiteral("backdrop")).setVisible(false);
        pivot.setEulerRotation(QVector3D(0, 180, 0));
        // windowPoint() still computes for the usual camera in front. Seen from behind, the mesh
        // at x -1 shows where that camera would see x 1, hence the opposite sign.
        QCOMPARE(m_scene->picker().pick(SceneTestView::windowPoint(QVector3D(1, -1.5f, 0))).node.name(),
                 QStringLiteral("one_sided"));
        QCOMPARE(m_scene->picker().pick(SceneTestView::windowPoint(QVector3D(-1, -1.5f, 0))).node.name(),
                 QStringLiteral("two_sided"));
        // A wider field of view shrinks everything towards the centre.
        pivot.setEulerRotation(QVector3D());
        // At 80 degrees half the width at depth 10 grows from about 3.64 to 8.39. The window point
        // of "child_a" at (-1, 1.5) now looks at about (-2.3, 3.5), off the quad, and the backdrop
        // behind it is hidden.
        m_scene->setFieldOfView(80);
        QCOMPARE(m_scene->fieldOfView(), 80.f);
        QCOMPARE(m_scene->picker().pick(pointOn(QStringLiteral("child_a"))).node.name(), QString());
        QCOMPARE(m_scene->camera().object()->property("fieldOfViewOrientation").toInt(), 1);
    }

    void pickOverSubtree()
    {
        QVERIFY(loadFixture());
        // A picker made for a node tests the meshes below that node alone.
        const ScenePicker picker = m_scene->picker(m_scene->findNode(QStringLiteral("parent")));
        QCOMPARE(picker.pick(pointOn(QStringLiteral("child_b"))).node.name(), QStringLiteral("child_b"));
        // "multi" lies outside the subtree, as does the backdrop, so points off the parent's
        // children give no hit at all.
        QVERIFY(!picker.pick(pointOn(QStringLiteral("multi"))).isValid());
        QVERIFY(!picker.pick(pointOn(QStringLiteral("child_a"), QVector3D(0, 0.7f, 0))).isValid());
    }

    void viewRectMayLieOutsideTheWindow()
    {
        QVERIFY(loadFixture());
        // Taken while the view still starts at the window's origin; the shifted pick below relies
        // on that.
        const QPointF centre = pointOn(QStringLiteral("multi"), QVector3D(-1, 0, 0));
        m_scene->setViewRect(QRectF(-2000, -2000, 1, 1));
        QCOMPARE(m_scene->viewRect(), QRectF(-2000, -2000, 1, 1));
        QCOMPARE(m_scene->viewItem()->position(), QPointF(-2000, -2000));
        QVERIFY(!m_scene->picker().pick(centre).isValid());
        // This viewport stays set during the pick below, which still has to go by the view's
        // rectangle.
        m_scene->setCameraViewport(QRectF(0, 0, 2048, 1536));
        QCOMPARE(m_scene->cameraViewport(), QRectF(0, 0, 2048, 1536));
        // Picking spans the view's rectangle, wherever it lies: the same scene point in a view moved by (50, 20).
        m_scene->setViewRect(QRectF(50, 20, SceneTestView::Width, SceneTestView::Height));
        QCOMPARE(m_scene->picker().pick(centre + QPointF(50, 20)).node.name(), QStringLiteral("multi"));
    }

    void pressHandlersAreKeptOncePerNode()
    {
        QVERIFY(loadFixture());
        PressRecorder recorder;
        const SceneNode child = m_scene->findNode(QStringLiteral("child_a"));
        QVERIFY(m_scene->addPressHandler(child, &recorder, &PressRecorder::onPress));
        // Node, receiver and method together identify a handler. Adding the same three again is
        // refused with false, while another method of the same receiver counts as new.
        QVERIFY(!m_scene->addPressHandler(child, &recorder, &PressRecorder::onPress));
        QVERIFY(m_scene->addPressHandler(child, &recorder, &PressRecorder::onOtherPress));
        int keyed = 0;
        QVERIFY(m_scene->addPressHandler(child, &recorder, "count", [&keyed](const PickHit &) { ++keyed; }));
        // For a lambda the text key takes the method's place. Adding 100 would show up in the
        // count below if this one had replaced the first or run beside it.
        QVERIFY(!m_scene->addPressHandler(child, &recorder, "count", [&keyed](const PickHit &) { keyed += 100; }));
        // Two methods and one keyed lambda; the two refused attempts are not counted.
        QCOMPARE(m_scene->pressHandlerCount(child), 3);

        QVERIFY(m_scene->handlePress(pointOn(QStringLiteral("child_a"))));
        // One press runs all handlers of the node, in the order in which they were added.
        QCOMPARE(recorder.hits, QStringList({"first:child_a", "second:child_a"}));
        QCOMPARE(keyed, 1);

        QVERIFY(m_scene->removePressHandler(child, &recorder, &PressRecorder::onPress));
        recorder.hits.clear();
        m_scene->handlePress(pointOn(QStringLiteral("child_a")));
        // Removing one method leaves the receiver's other handler in place.
        QCOMPARE(recorder.hits, QStringList({"second:child_a"}));
    }

    void pressGoesToTheMeshUnderThePointer()
    {
        QVERIFY(loadFixture());
        PressRecorder recorder;
        QStringList nodes = {"parent", "child_a", "child_b", "backdrop"};
        for (const QString &name : nodes)
            QVERIFY(m_scene->addPressHandler(m_scene->findNode(name), &recorder, &PressRecorder::onPress));

        QVERIFY(m_scene->handlePress(pointOn(QStringLiteral("child_b"))));
        // "parent" has a handler too, but a press on its child is not passed up to it.
        QCOMPARE(recorder.hits, QStringList({"first:child_b"}));
        recorder.hits.clear();
        // "multi" carries no handler: it neither takes the press nor hides the backdrop behind it.
        QVERIFY(m_scene->handlePress(pointOn(QStringLiteral("multi"), QVector3D(1, 0, 0))));
        QCOMPARE(recorder.hits, QStringList({"first:backdrop"}));
        recorder.hits.clear();
        m_scene->findNode(QStringLiteral("backdrop")).setVisible(false);
        // The two quads of "multi" leave a gap from x -0.5 to 0.5, so its origin looks straight at
        // the backdrop, which is now hidden. Nothing takes the press, and handlePress() says so.
        QVERIFY(!m_scene->handlePress(pointOn(QStringLiteral("multi"))));
        QVERIFY(recorder.hits.isEmpty());
    }

    void pressHandlerOfAGoneReceiverIsSkipped()
    {
        QVERIFY(loadFixture());
        auto recorder = std::make_unique<PressRecorder>();
        const SceneNode child = m_scene->findNode(QStringLiteral("child_a"));
        QVERIFY(m_scene->addPressHandler(child, recorder.get(), &PressRecorder::onPress));
        recorder.reset();
        // Destroying the receiver is enough: its handler no longer counts, and the press that
        // follows finds nobody to take it.
        QCOMPARE(m_scene->pressHandlerCount(child), 0);
        QVERIFY(!m_scene->handlePress(pointOn(QStringLiteral("child_a"))));
    }
};

VANTREL_TEST_MAIN(TestScene3DPicking)
#include "tst_scene3d_picking.moc"
