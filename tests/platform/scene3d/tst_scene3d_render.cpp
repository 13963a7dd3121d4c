/*
 * Draws the fixture in a real window, grabs the picture and compares colours at computed points
 * with the picker's answers. One window, one loaded scene and one reference picture serve most
 * tests, so a test that changes the shared scene must put it back. The test of a camera moved
 * during loading opens a window of its own. The last two tests count frames: they come when asked
 * for, and a window left alone draws none.
 */
#include "scene.h"
#include "scenefixture.h"
#include "scenetestview.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

namespace {

// Upper limit in milliseconds, used for the loads and also for the waits on frames.
constexpr int LoadWaitMs = 10000;

// Counts what the display does to a window by itself: exposures, the pointer crossing it, focus.
class DisplayEventCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseMove:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
            ++count;
            break;
        // Anything else stays uncounted, so a redraw that no listed event accompanies still counts
        // against the scene.
        default:
            break;
        }
        // False lets the event go on to the window: the filter counts and never swallows.
        return false;
    }
};

QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// Renders the fixture through Qt Quick 3D under Xvfb and checks that what shows at a window point is
// what the picker reports there.
class TestScene3DRender : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared before the scene, as the scene's view lives in this window's content item and
    // members are destroyed in reverse order.
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<Scene> m_scene;
    // Taken once after the load; later tests read their colours from it or compare with it.
    QImage m_frame;

    QColor colourAt(const QPointF &point) const
    {
        // Window points are in device-independent units and the picture in pixels: at a ratio of
        // 2, (200, 150) is read at (400, 300).
        const qreal ratio = m_frame.devicePixelRatio();
        return m_frame.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio)));
    }

    QPointF pointOn(const QString &nodeName, const QVector3D &offset = QVector3D()) const
    {
        // The offset is added after the node's transform, so it is in scene units and a node's
        // scale or turn does not affect it.
        return SceneTestView::windowPoint(m_scene->findNode(nodeName).sceneTransform().map(QVector3D()) + offset);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString fixture = m_dir.filePath(QStringLiteral("scene.glb"));
        QVERIFY(SceneFixture::write(fixture));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(SceneTestView::Width, SceneTestView::Height);
        // The scene is built and aimed before the window is shown, so the content item is given
        // its size here.
        m_window->contentItem()->setSize(QSizeF(SceneTestView::Width, SceneTestView::Height));
        m_scene = std::make_unique<Scene>(m_window->contentItem());
        SceneTestView::aim(*m_scene);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QSignalSpy loaded(m_scene.get(), &Scene::loaded);
        m_scene->load(fixture);
        QVERIFY(loaded.wait(LoadWaitMs));
        m_frame = m_window->grabWindow();
        QVERIFY(!m_frame.isNull());
    }

    void cleanupTestCase()
    {
        // The scene goes first, while the window that holds its view still exists.
        m_scene.reset();
        m_window.reset();
    }

    void shownWhereThePickerFindsIt_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVector3D>("offset");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("picked");
        QTest::newRow("red child") << "child_a" << QVector3D() << QColor(255, 0, 0) << "child_a";
        // The quad reaches 0.5 up and down from its middle, so 0.3 lies well inside either half; a
        // picture loaded upside down would swap the two colours.
        QTest::newRow("picture's upper half") << "child_b" << QVector3D(0, 0.3f, 0) << QColor(0, 255, 0) << "child_b";
        QTest::newRow("picture's lower half") << "child_b" << QVector3D(0, -0.3f, 0) << QColor(0, 0, 255) << "child_b";
        QTest::newRow("second primitive") << "multi" << QVector3D(1, 0, 0) << QColor(0, 0, 255) << "multi";
        // The scale of 2 makes the quad reach from -1 to 1 in height; unscaled it would end at 0.5
        // and 0.85 would miss it.
        QTest::newRow("stretched by its scale") << "multi" << QVector3D(1, 0.85f, 0) << QColor(0, 0, 255) << "multi";
        QTest::newRow("two-sided back face") << "two_sided" << QVector3D() << QColor(255, 255, 0) << "two_sided";
    }

    void shownWhereThePickerFindsIt()
    {
        QFETCH(QString, target);
        QFETCH(QVector3D, offset);
        QFETCH(QColor, colour);
        QFETCH(QString, picked);
        const QPointF point = pointOn(target, offset);
        const QColor seen = colourAt(point);
        // The three channel differences are summed: (250, 5, 5) against pure red gives 15 and
        // passes.
        const int error
            = qAbs(seen.red() - colour.red()) + qAbs(seen.green() - colour.green()) + qAbs(seen.blue() - colour.blue());
        QVERIFY2(error < 30, qPrintable(describe(seen)));
        QCOMPARE(m_scene->picker().pick(point).node.name(), picked);
    }

    // Magenta would put red and blue far above green, while grey keeps all three close together.
    // The lower limit on green rules out a black picture, which would be just as even. The picker
    // must pass through the quad as the eye does.
    void oneSidedBackFaceIsNeitherShownNorPicked()
    {
        const QPointF point = pointOn(QStringLiteral("one_sided"));
        const QColor seen = colourAt(point);
        // The lit grey backdrop shows through: no magenta.
        QVERIFY2(qAbs(seen.red() - seen.green()) < 20 && qAbs(seen.blue() - seen.green()) < 20 && seen.green() > 20,
                 qPrintable(describe(seen)));
        QCOMPARE(m_scene->picker().pick(point).node.name(), QStringLiteral("backdrop"));
    }

    void fadedMaterialLetsTheBackdropThrough()
    {
        const QPointF point = pointOn(QStringLiteral("child_a"));
        SceneMaterial red = m_scene->findMaterial(QStringLiteral("red"));
        red.setFade(0.f);
        const QImage faded = m_window->grabWindow();
        // The fade is restored and both pictures are taken before any check, since a failed check
        // returns at once and would leave the shared material faded.
        red.setFade(1.f);
        const QImage shown = m_window->grabWindow();
        const QPoint pixel = (point * faded.devicePixelRatio()).toPoint();
        const QColor seen = faded.pixelColor(pixel);
        QVERIFY2(qAbs(seen.red() - seen.green()) < 20, qPrintable(describe(seen)));
        QCOMPARE(shown.pixelColor(pixel), m_frame.pixelColor(pixel));
    }

    // The first picture after the load must already be drawn from the camera's new place, so
    // nothing waits between the notice and the grab.
    void cameraPutUnderNewContentAtOnce()
    {
        QQuickWindow window;
        window.resize(SceneTestView::Width, SceneTestView::Height);
        window.contentItem()->setSize(QSizeF(SceneTestView::Width, SceneTestView::Height));
        Scene scene(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // As the application does it: the camera is set up under a node of the scene in the loaded notice.
        bool moved = false;
        connect(&scene, &Scene::loaded, this, [&scene, &moved] {
            scene.camera().setParentNode(scene.findNode(QStringLiteral("parent")),
                                         QVector3D(0, 0, SceneTestView::CameraZ), QVector3D());
            scene.setFieldOfView(SceneTestView::FieldOfView);
            scene.setNearPlane(1);
            scene.setFarPlane(100);
            moved = true;
        });
        scene.load(m_dir.filePath(QStringLiteral("scene.glb")));
        QTRY_VERIFY_WITH_TIMEOUT(moved, LoadWaitMs);
        const QImage frame = window.grabWindow();
        // The camera stands level with "parent", 1.5 above the scene's origin: the upper half of "child_b"
        // shows where, from the old place, the blue part of "multi" would.
        const QPointF point = SceneTestView::windowPoint(QVector3D(1, 0.3f, 0));
        // The point is worked out for a camera at height 0; from 1.5 higher, the same spot shows
        // (1, 1.8, 0) in the scene, which is 0.3 above the middle of "child_b".
        const QColor seen = frame.pixelColor((point * frame.devicePixelRatio()).toPoint());
        QVERIFY2(seen.green() > 200 && seen.red() < 40 && seen.blue() < 40, qPrintable(describe(seen)));
        QCOMPARE(scene.picker().pick(point).node.name(), QStringLiteral("child_b"));
    }

    void framesComeWhileAsked()
    {
        QSignalSpy frames(m_scene.get(), &Scene::frame);
        int asked = 1;
        const QMetaObject::Connection again = connect(m_scene.get(), &Scene::frame, this, [this, &asked] {
            // The handler asks twice more, which with the request below makes three; each new
            // frame depends on a request made during the one before.
            if (asked < 3) {
                ++asked;
                m_scene->requestFrame();
            }
        });
        m_scene->requestFrame();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, LoadWaitMs);
        // The handler refers to a local variable and the shared scene outlives this test, so it
        // must not stay connected.
        disconnect(again);
    }

    void stillWindowDrawsNothing()
    {
        // The swap signal can come from the render thread; a direct connection counts it there at
        // once, and the atomic makes that sound.
        std::atomic<int> swapped {0};
        const QMetaObject::Connection count = connect(
            m_window.get(), &QQuickWindow::frameSwapped, this, [&swapped] { ++swapped; }, Qt::DirectConnection);
        // Other suites' windows on the same display expose this one or move the pointer over it, which
        // redraws it: such a spell does not count, and is measured again.
        DisplayEventCounter exposed;
        m_window->installEventFilter(&exposed);
        QElapsedTimer settling;
        settling.start();
        // Stays at -1 if no spell is ever measured, which fails the final comparison.
        int frames = -1;
        while (settling.elapsed() < LoadWaitMs) {
            // What the window still had to draw goes first: on a loaded machine that can take a while.
            int before = -1;
            while (before != swapped.load() && settling.elapsed() < LoadWaitMs) {
                // Settled means that no swap came in during 300 ms; starting from -1 makes the
                // wait run at least once.
                before = swapped.load();
                QTest::qWait(300);
            }
            swapped = 0;
            exposed.count = 0;
            QSignalSpy notices(m_scene.get(), &Scene::frame);
            QTest::qWait(500);
            // Both kinds must be zero: a notice without a swap, or a swap without a notice, is
            // still work in a still window.
            frames = notices.count() + swapped.load();
            // An undisturbed spell decides the result. When the time runs out first, the count of
            // the last spell stands, disturbed or not.
            if (exposed.count == 0)
                break;
        }
        // Comes before the check, which may return early while the handler still refers to the
        // local counter.
        disconnect(count);
        QCOMPARE(frames, 0);
    }
};

VANTREL_RENDER_TEST_MAIN(TestScene3DRender)
#include "tst_scene3d_render.moc"
