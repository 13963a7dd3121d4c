/*
 * Exercises a scene from load to node and material edits without looking at a drawn pixel. The
 * fixture is written once, and tests that need its nodes load it into the shared scene, which is
 * dropped after each test. Tests about loading itself, window placement or destruction build their
 * own container and scene on the stack instead. Loads report back through signals, so a spy is set
 * up before the load and then waited on. Rendering is left to the suite that opens a window.
 */
#include "apppaths.h"
#include "debuglogcapture.h"
#include "scene.h"
#include "scenefixture.h"
#include "scenesuite.h"
#include "testmain.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

// Loading, names, node operations, fade values, frames and the view's place.
class TestScene3D : public SceneSuite
{
    Q_OBJECT

private slots:
    // Qt Test runs no test function if this one fails, so the others may rely on the fixture being
    // there.
    void initTestCase() { QVERIFY(writeFixture()); }

    // Qt Test calls this after each test function and each data row, also after a failed check has
    // returned early, so edits made to the shared scene need no undoing.
    void cleanup() { dropScene(); }

    // The notice has to arrive through the event loop, not from within load(): a caller that
    // connects or finishes its own setup right after the call must not miss it.
    void loadNoticeComesLater()
    {
        QQuickItem container;
        Scene scene(&container);
        QSignalSpy loaded(&scene, &Scene::loaded);
        QSignalSpy unreadable(&scene, &Scene::unreadable);
        scene.load(m_fixture);
        QCOMPARE(loaded.count(), 0);
        QVERIFY(!scene.isLoaded());
        QVERIFY(loaded.wait(LoadWaitMs));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(unreadable.count(), 0);
        QVERIFY(scene.isLoaded());
    }

    // Destroys the scene while its load is still under way. There is no check after the last line:
    // the test passes if handling the events left over from the load does not reach the dead
    // scene.
    void sceneGoesWhileLoading()
    {
        QQuickItem container;
        auto scene = std::make_unique<Scene>(&container);
        scene->load(m_fixture);
        scene.reset();
        // The scene takes its view out of the container when it goes, though the container lives
        // on.
        QVERIFY(container.childItems().isEmpty());
        QCoreApplication::processEvents();
    }

    // The container comes out of a QML engine that is deleted before the load, while the item
    // itself stays alive, owned by the pointer here. With no engine left to build the view, the
    // load has to end in the unreadable notice instead of a crash or silence.
    void engineGoesBeforeTheScene()
    {
        auto engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nItem { width: 400; height: 300 }\n", QUrl());
        std::unique_ptr<QQuickItem> container(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(container);
        Scene scene(container.get());
        QSignalSpy loaded(&scene, &Scene::loaded);
        QSignalSpy unreadable(&scene, &Scene::unreadable);
        // The scene already exists at this point, so it cannot rely on an engine it found when it
        // was built.
        engine.reset();
        DebugLogCapture log;
        scene.load(m_fixture);
        QVERIFY(unreadable.wait(LoadWaitMs));
        QCOMPARE(loaded.count(), 0);
        QVERIFY2(log.contains(QStringLiteral("no 3D view")), qPrintable(log.lines().join('\n')));
    }

    void loadResolvesAgainstAppFolder()
    {
        AppPaths::setAppDir(m_dir.path());
        QQuickItem container;
        Scene scene(&container);
        QSignalSpy loaded(&scene, &Scene::loaded);
        scene.load(QStringLiteral("scene.glb"));
        // The result is kept and the folder put back before the check, because a failing QVERIFY
        // returns at once and would leave the folder set for the tests that follow.
        const bool ok = loaded.wait(LoadWaitMs);
        AppPaths::setAppDir(QString());
        QVERIFY(ok);
        QVERIFY(!scene.findNode(QStringLiteral("child_a")).isNull());
    }

    // "missing" and "empty" have the same content; only the second column tells whether a file is
    // written at all. The last column is a part of the message, not its full text.
    void unreadableFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("missing") << QByteArray() << false << "cannot open";
        QTest::newRow("empty") << QByteArray() << true << "is empty";
        QTest::newRow("not glTF") << QByteArray("this is no scene at all") << true << "not a readable glTF file";
        // The length of 16 is given because the bytes hold zeros: without it the array would end
        // at the first one, after 5 bytes.
        QTest::newRow("bad binary header")
            << QByteArray("glTF\x02\0\0\0\xff\xff\0\0junk", 16) << true << "not a readable glTF file";
    }

    void unreadableFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, errorPart);
        // Each row gets a file of its own, "not glTF" for example bad-not_glTF.glb, so the
        // "missing" row cannot find what another row wrote.
        const QString path
            = m_dir.filePath(QStringLiteral("bad-%1.glb").arg(QTest::currentDataTag()).replace(' ', '_'));
        if (exists) {
            // The file object ends with this block, which flushes and closes it before the scene
            // reads the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        DebugLogCapture log;
        QQuickItem container;
        Scene scene(&container);
        QSignalSpy loaded(&scene, &Scene::loaded);
        QSignalSpy unreadable(&scene, &Scene::unreadable);
        scene.load(path);
        // Failures keep the same rule as successes: nothing is announced before load() has
        // returned.
        QCOMPARE(unreadable.count(), 0);
        QVERIFY(unreadable.wait(LoadWaitMs));
        const QString error = unreadable.first().first().toString();
        QVERIFY2(error.contains(errorPart), qPrintable(error));
        // The same words must reach both the listener and the log, so the cause can be found even
        // when nobody handles the signal.
        QVERIFY2(log.contains(errorPart), qPrintable(log.lines().join('\n')));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(!scene.isLoaded());
        // A scene without content must not claim a press, even at the middle of a 400 x 300 view.
        QVERIFY(!scene.handlePress(QPointF(200, 150)));
    }

    // Keeps the first half of a good file, so the start is still that of a real scene and the
    // damage only shows further in.
    void truncatedFileIsUnreadable()
    {
        QFile whole(m_fixture);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        const QString path = m_dir.filePath(QStringLiteral("truncated.glb"));
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.left(bytes.size() / 2));
        // Closing flushes the buffered bytes; without it the load could see a shorter file than
        // intended.
        cut.close();
        QQuickItem container;
        Scene scene(&container);
        QSignalSpy unreadable(&scene, &Scene::unreadable);
        scene.load(path);
        QVERIFY(unreadable.wait(LoadWaitMs));
        QVERIFY(!unreadable.first().first().toString().isEmpty());
    }

    // One damaged primitive must not cost the whole scene: the load succeeds, the node stays and
    // can be found by name, it merely has no mesh, and its neighbour is untouched.
    void brokenMeshIsLeftOut()
    {
        const QString path = m_dir.filePath(QStringLiteral("broken.glb"));
        QVERIFY(SceneFixture::writeBrokenMesh(path));
        DebugLogCapture log;
        QQuickItem container;
        Scene scene(&container);
        QSignalSpy loaded(&scene, &Scene::loaded);
        scene.load(path);
        QVERIFY(loaded.wait(LoadWaitMs));
        QVERIFY(!scene.findNode(QStringLiteral("broken")).isNull());
        QVERIFY(!scene.findNode(QStringLiteral("broken")).isMesh());
        QVERIFY(scene.findNode(QStringLiteral("good")).isMesh());
        QVERIFY2(log.contains(QStringLiteral("\"broken\" primitive 0 skipped")), qPrintable(log.lines().join('\n')));
    }

    void namesOfNodesAndMaterials()
    {
        QVERIFY(loadFixture());
        const QStringList meshes = {"child_a", "child_b", "multi", "one_sided", "two_sided", "backdrop"};
        for (const QString &name : meshes) {
            const SceneNode node = m_scene->findNode(name);
            QVERIFY2(!node.isNull(), qPrintable(name));
            QCOMPARE(node.name(), name);
            QVERIFY2(node.isMesh(), qPrintable(name));
        }
        // These nodes exist only to hold others, so they must be found by name and yet not count
        // as meshes.
        for (const QString name : {"parent", "groupA", "groupB", "inner"}) {
            QVERIFY2(!m_scene->findNode(name).isNull(), qPrintable(name));
            QVERIFY2(!m_scene->findNode(name).isMesh(), qPrintable(name));
        }
        QVERIFY(m_scene->findNode(QStringLiteral("nothing")).isNull());

        QStringList materialNames;
        for (const SceneMaterial &material : m_scene->materials())
            materialNames.append(material.name());
        // Compares the order as well as the names, and each material appears once.
        QCOMPARE(materialNames, QStringList({"red", "textured", "blue", "single", "double", "grey"}));
        QCOMPARE(m_scene->findMaterial(QStringLiteral("double")).name(), QStringLiteral("double"));
        QVERIFY(m_scene->findMaterial(QStringLiteral("double")).isDoubleSided());
        QVERIFY(!m_scene->findMaterial(QStringLiteral("single")).isDoubleSided());
        QVERIFY(m_scene->findMaterial(QStringLiteral("nothing")).isNull());
    }

    void findLooksAtDirectChildrenFirstThenEachSubtree()
    {
        QVERIFY(loadFixture());
        // A depth-first search would find groupA's "dup"; the top-level one comes first.
        QCOMPARE(m_scene->findNode(QStringLiteral("dup")).parent(), m_scene->root());
        // A breadth-first search would find groupB's shallower "deep"; groupA's subtree is searched first.
        QCOMPARE(m_scene->findNode(QStringLiteral("deep")).parent().name(), QStringLiteral("inner"));
        QStringList names;
        for (const SceneNode &node : m_scene->findNode(QStringLiteral("groupA")).subtree())
            names.append(node.name());
        // A subtree starts with the node itself and goes down before it goes on: "deep" under
        // "inner" comes before "dup", the second child of "groupA".
        QCOMPARE(names, QStringList({"groupA", "inner", "deep", "dup"}));
        const SceneNode groupB = m_scene->findNode(QStringLiteral("groupB"));
        // From the top this name leads to the node under "inner"; asked of "groupB", the search
        // stays within that node's own subtree.
        QCOMPARE(groupB.findChild(QStringLiteral("deep")).parent(), groupB);
    }

    void fileTransformsAreHonoured()
    {
        QVERIFY(loadFixture());
        QCOMPARE(m_scene->findNode(QStringLiteral("parent")).position(), QVector3D(0, 1.5f, 0));
        // The node's own x of 1 and its parent's y of 1.5 add up to (1, 1.5, 0).
        QVERIFY(fuzzyEqual(scenePosition(m_scene->findNode(QStringLiteral("child_b"))), QVector3D(1, 1.5f, 0)));
        // Half a turn about Y: the node's +Z now points down the scene's -Z.
        for (const QString name : {"one_sided", "two_sided"}) {
            const QMatrix4x4 turned = m_scene->findNode(name).sceneTransform();
            QVERIFY2(fuzzyEqual(turned.mapVector(QVector3D(0, 0, 1)), QVector3D(0, 0, -1)), qPrintable(name));
            // Up has to stay up: a half turn about X would also send +Z to -Z, but would turn the
            // node upside down.
            QVERIFY2(fuzzyEqual(turned.mapVector(QVector3D(0, 1, 0)), QVector3D(0, 1, 0)), qPrintable(name));
        }
        // This node's place is stored inside a matrix, so position() must give back the part taken
        // out of it.
        QVERIFY(fuzzyEqual(m_scene->findNode(QStringLiteral("two_sided")).position(), QVector3D(1, -1.5f, 0)));
        QCOMPARE(m_scene->findNode(QStringLiteral("multi")).scale(), QVector3D(1, 2, 1));
    }

    void eulerRotationRoundTrip()
    {
        QVERIFY(loadFixture());
        SceneNode node = m_scene->findNode(QStringLiteral("parent"));
        node.setEulerRotation(QVector3D(10, 20, 30));
        // The angles may pass through another form of rotation and come back slightly off, hence
        // the tolerance; the position below is compared with QCOMPARE.
        QVERIFY(fuzzyEqual(node.eulerRotation(), QVector3D(10, 20, 30)));
        node.setPosition(QVector3D(1, 2, 3));
        QCOMPARE(node.position(), QVector3D(1, 2, 3));
    }

    void rotationAboutOwnAxis_data()
    {
        QTest::addColumn<QVector3D>("start");
        QTest::addColumn<bool>("aboutX");
        QTest::addColumn<float>("degrees");
        QTest::addColumn<QVector3D>("upAfter");
        // Turning about its own axis follows the node's present rotation: after a quarter turn about Y,
        // its own X axis is the scene's -Z, so its up vector swings to +X.
        QTest::newRow("own X after Y") << QVector3D(0, 90, 0) << true << 90.f << QVector3D(1, 0, 0);
        QTest::newRow("own X from rest") << QVector3D() << true << 90.f << QVector3D(0, 0, 1);
        QTest::newRow("own Z from rest") << QVector3D() << false << 90.f << QVector3D(-1, 0, 0);
        // Tells the node's own axis from its parent's: a quarter turn about own Z takes up to -X,
        // which the earlier turn about X leaves alone. About the parent's Z, up would end at +Z.
        QTest::newRow("own Z after X") << QVector3D(90, 0, 0) << false << 90.f << QVector3D(-1, 0, 0);
    }

    void rotationAboutOwnAxis()
    {
        QFETCH(QVector3D, start);
        QFETCH(bool, aboutX);
        QFETCH(float, degrees);
        QFETCH(QVector3D, upAfter);
        QVERIFY(loadFixture());
        SceneNode node = m_scene->findNode(QStringLiteral("groupB"));
        node.setEulerRotation(start);
        if (aboutX)
            node.rotateX(degrees);
        else
            node.rotateZ(degrees);
        const QVector3D up = node.sceneTransform().mapVector(QVector3D(0, 1, 0));
        QVERIFY2(fuzzyEqual(up, upAfter), qPrintable(QStringLiteral("%1 %2 %3").arg(up.x()).arg(up.y()).arg(up.z())));
    }

    // Small steps must sum up in the angle that is read back: four times -0.8 gives -3.2, and 5.5
    // - 1 gives 4.5. The tolerance covers float rounding over the steps.
    void stepsAboutOneAxisAddUp()
    {
        QVERIFY(loadFixture());
        SceneNode floor = m_scene->findNode(QStringLiteral("groupA"));
        for (int i = 0; i < 4; ++i)
            floor.rotateZ(-0.8f);
        QVERIFY(qAbs(floor.eulerRotation().z() + 3.2f) < 1e-3f);
        SceneNode pivot = m_scene->findNode(QStringLiteral("groupB"));
        pivot.rotateX(5.5f);
        pivot.rotateX(-1.f);
        QVERIFY(qAbs(pivot.eulerRotation().x() - 4.5f) < 1e-3f);
    }

    void reparenting()
    {
        QVERIFY(loadFixture());
        SceneNode child = m_scene->findNode(QStringLiteral("child_a"));
        const SceneNode multi = m_scene->findNode(QStringLiteral("multi"));
        child.setParentNode(multi);
        QCOMPARE(child.parent(), multi);
        // The position relative to the parent is kept, not the place in the scene: the child moves
        // from (-1, 1.5, 0) to (-1, 0, 0).
        QCOMPARE(child.position(), QVector3D(-1, 0, 0));
        QVERIFY(fuzzyEqual(scenePosition(child), QVector3D(-1, 0, 0)));
        QVERIFY(m_scene->findNode(QStringLiteral("parent")).findChild(QStringLiteral("child_a")).isNull());

        SceneNode camera = m_scene->camera();
        const SceneNode pivot = m_scene->findNode(QStringLiteral("parent"));
        // Gives the camera a rotation that the next call must replace with the one passed to it.
        camera.setEulerRotation(QVector3D(5, 6, 7));
        camera.setParentNode(pivot, QVector3D(0, 0, 33), QVector3D());
        QCOMPARE(camera.parent(), pivot);
        QVERIFY(fuzzyEqual(scenePosition(camera), QVector3D(0, 1.5f, 33)));
        QVERIFY(fuzzyEqual(camera.eulerRotation(), QVector3D()));
        // Turning the pivot swings the camera round the pivot's origin.
        SceneNode(pivot).rotateX(90);
        // The pivot is const, so a copy is turned; the copy stands for the same node. A quarter
        // turn about X takes (0, 0, 33) to (0, -33, 0), and the pivot's height of 1.5 is added.
        QVERIFY(fuzzyEqual(scenePosition(camera), QVector3D(0, 1.5f - 33, 0)));
    }

    // A node's own flag and whether it shows are separate: hiding the parent leaves the child's
    // flag set, so the child returns with its parent.
    void visibility()
    {
        QVERIFY(loadFixture());
        SceneNode parent = m_scene->findNode(QStringLiteral("parent"));
        const SceneNode child = m_scene->findNode(QStringLiteral("child_a"));
        QVERIFY(child.isShownInScene());
        parent.setVisible(false);
        QVERIFY(!parent.isVisible());
        QVERIFY(child.isVisible());
        QVERIFY(!child.isShownInScene());
    }

    void fadeValue_data()
    {
        QTest::addColumn<float>("fade");
        QTest::addColumn<float>("readBack");
        QTest::newRow("hidden") << 0.01f << 0.01f;
        QTest::newRow("shown") << 0.99f << 0.99f;
        // Values outside 0 to 1 are clamped when set, so 1.5 reads back as 1 and -0.5 as 0.
        QTest::newRow("above one") << 1.5f << 1.f;
        QTest::newRow("below zero") << -0.5f << 0.f;
    }

    void fadeValue()
    {
        QFETCH(float, fade);
        QFETCH(float, readBack);
        QVERIFY(loadFixture());
        SceneMaterial material = m_scene->findMaterial(QStringLiteral("red"));
        QCOMPARE(material.fade(), 1.f);
        material.setFade(fade);
        QCOMPARE(material.fade(), readBack);
        // The value must also arrive in the property of the underlying object, not just in what
        // the wrapper returns.
        QCOMPARE(material.object()->property(SceneMaterial::fadeProperty()).toFloat(), readBack);
    }

    // Notices are neither merged nor held back, and they need neither a window nor a loaded file.
    void frameNotices()
    {
        QQuickItem container;
        Scene scene(&container);
        QSignalSpy frames(&scene, &Scene::frame);
        scene.notifyFrame();
        scene.notifyFrame();
        QCOMPARE(frames.count(), 2);
    }

    void sceneOnAWindow()
    {
        QQuickWindow window;
        Scene scene(&window);
        QCOMPARE(scene.viewItem()->parentItem(), window.contentItem());
    }

    // The overlay is in the container before the scene is built, so the view has to be put in
    // front of it in the child list; Qt Quick draws later siblings on top.
    void viewLiesBeneathTheOverlay()
    {
        QQuickItem container;
        container.setSize(QSizeF(640, 480));
        QQuickItem overlay(&container);
        Scene scene(&container);
        QCOMPARE(container.childItems().first(), scene.viewItem());
        QCOMPARE(container.childItems().last(), &overlay);
        QCOMPARE(scene.viewRect(), QRectF(0, 0, 640, 480));
        // A view that accepts no mouse buttons leaves presses to the other items.
        QCOMPARE(scene.viewItem()->acceptedMouseButtons(), Qt::NoButton);
        QVERIFY(scene.viewItem()->property("vantrelSceneView").toBool());
    }

    void laterLoadReplacesTheFirst()
    {
        QVERIFY(loadFixture());
        QSignalSpy loaded(m_scene.get(), &Scene::loaded);
        // The camera now hangs under a node that the second load removes; it has to survive that
        // and end up with a parent again.
        m_scene->camera().setParentNode(m_scene->findNode(QStringLiteral("parent")));
        m_scene->load(m_fixture);
        QVERIFY(loaded.wait(LoadWaitMs));
        QCOMPARE(loaded.count(), 1);
        // Six again, not twelve: the first load's materials are gone, as is its "parent" node,
        // counted below.
        QCOMPARE(m_scene->materials().size(), 6);
        QVERIFY(!m_scene->camera().parent().isNull());
        int count = 0;
        for (const SceneNode &node : m_scene->root().children())
            count += node.name() == QLatin1String("parent");
        QCOMPARE(count, 1);
    }
};

VANTREL_TEST_MAIN(TestScene3D)
#include "tst_scene3d.moc"
