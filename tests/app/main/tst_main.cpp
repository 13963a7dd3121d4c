/*
 * Starts the application on a small scratch folder and checks what it has set up, from the loaded
 * scene back to the states before loading and after a failed load. Tests that need a loaded scene
 * call startApp(). Those that look at the loading state or at a failure put their own folder in
 * place and build RunningApp directly, since startApp() waits for a successful load. The intro is
 * then ended by a tap, and time passes through the test clock.
 */
#include "mainsuite.h"

#include "GUI.h"
#include "GUI_PageConfig.h"
#include "GUI_PageMenu.h"
#include "Main.h"
#include "bulle_moteur.h"
#include "debuglogcapture.h"
#include "displayevents.h"
#include "displaylist.h"
#include "fakesensorbackend.h"
#include "holder_fixe.h"
#include "holder_simple.h"
#include "imageloader.h"
#include "pointerinput.h"
#include "testclock.h"
#include "testmain.h"
#include "videoplane.h"
#include "videoplaneprovider.h"

#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

// Start-up: the window, the scene binding, the choice of the intro video, and the failure paths.
class TestMain : public MainSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void videoChoice_data();
    void videoChoice();
    void fieldOfViewDecidedOnce_data();
    void fieldOfViewDecidedOnce();
    void sceneBinding();
    void startupPreloadsConfigurator();
    void contentBindsBlades();
    void menuPausedUntilIntroEnds();
    void pressesBeforeSceneLoaded();
    void unreadableScene();
    void sceneMissingName_data();
    void sceneMissingName();

private:
    void expectStartScreenStays();
};

// The limit is 960x640 inclusive: one pixel more on either side picks the other file. 640x960 has
// the same area but is too tall, so the sides are compared separately rather than by area or
// longest side.
void TestMain::videoChoice_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("file");
    QTest::newRow("960x640") << QSize(960, 640) << "ressources/video_nosound.mp4";
    QTest::newRow("961x640") << QSize(961, 640) << "ressources/video.mp4";
    QTest::newRow("960x641") << QSize(960, 641) << "ressources/video.mp4";
    QTest::newRow("640x960") << QSize(640, 960) << "ressources/video.mp4";
}

void TestMain::videoChoice()
{
    QFETCH(QSize, size);
    QFETCH(QString, file);
    QVERIFY(startApp(size));
    QCOMPARE(m_streams.size(), 1);
    QVERIFY(m_streams.first());
    // Comparing the whole list also proves that nothing else was played and that the file was
    // started just once.
    QCOMPARE(m_streams.first()->playedPaths(), QStringList {file});
    QVERIFY(m_streams.first()->closeCount() >= 1);
}

// The rows lie on both sides of the limit: 960 / 640 is exactly 1.5 and gives 22, while 961 / 640
// is about 1.502 and gives 25.
void TestMain::fieldOfViewDecidedOnce_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("fov");
    QTest::addColumn<bool>("large");
    QTest::newRow("960x640, ratio 1.5") << QSize(960, 640) << 22.f << false;
    QTest::newRow("961x640") << QSize(961, 640) << 25.f << true;
}

void TestMain::fieldOfViewDecidedOnce()
{
    QFETCH(QSize, size);
    QFETCH(float, fov);
    QFETCH(bool, large);
    QVERIFY(startApp(size));
    Main &main = *m_app->main;
    QCOMPARE(main.scene->fieldOfView(), fov);
    QCOMPARE(main.isEcranLarge, large);

    // Each window is changed to a shape that would flip the choice if it were made again: the
    // large one to portrait, the small one to a ratio of about 2.67. The second resize repeats
    // this after the tap that ends the intro.
    resizeWindow(large ? QSize(640, 960) : QSize(1600, 600));
    tapWindow();
    resizeWindow(large ? QSize(800, 800) : QSize(2000, 640));
    QCOMPARE(main.scene->fieldOfView(), fov);
    QCOMPARE(main.isEcranLarge, large);
}

void TestMain::sceneBinding()
{
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    // Etage_RDC is bound to "etage_4", the floor the fixture puts lowest; the other members match
    // their numbers.
    QCOMPARE(main.Etage_RDC.modele.name(), QStringLiteral("etage_4"));
    QCOMPARE(main.Etage_1.modele.name(), QStringLiteral("etage_1"));
    QCOMPARE(main.Etage_2.modele.name(), QStringLiteral("etage_2"));
    QCOMPARE(main.Etage_3.modele.name(), QStringLiteral("etage_3"));
    QCOMPARE(main.pivot_helper.name(), QStringLiteral("Helper"));
    QCOMPARE(main.mat_helper.name(), QStringLiteral("helperMat"));

    const SceneNode camera = main.scene->camera();
    QCOMPARE(camera.parent().name(), QStringLiteral("CameraPivot"));
    QCOMPARE(camera.position(), QVector3D(0, 0, 33));
    // Compared with a tolerance, because a rotation converted to angles may not come back as exact
    // zeros.
    QVERIFY(camera.eulerRotation().length() < 1e-4f);
    QCOMPARE(main.scene->nearPlane(), 1.f);
    QCOMPARE(main.scene->farPlane(), 100.f);
    QCOMPARE(main.mouse.root(), main.scene->root());

    // The floors and the background carry both press handlers down to their blades, each once.
    const QStringList named = {"background", "etage_4", "etage_2_pale_a", "etage_3", "etage_3_pale_a"};
    for (const QString &name : named)
        QCOMPARE(main.scene->pressHandlerCount(main.scene->findNode(name)), 2);
    // Nodes outside the floors and the background take no press handlers.
    QCOMPARE(main.scene->pressHandlerCount(main.scene->findNode("Helper")), 0);
    QCOMPARE(main.scene->pressHandlerCount(main.scene->findNode("CameraPivot")), 0);
    // Adding the handlers to a floor a second time must not double them on its blades, or one
    // press would be handled twice.
    main.addClicEvent(main.scene->findNode("etage_1"));
    QCOMPARE(main.scene->pressHandlerCount(main.scene->findNode("etage_1_pale_a")), 2);

    // Bottom to top: the video plane, the 3D view, the overlay, the stage.
    const QList<QQuickItem *> layers = m_app->window->contentItem()->childItems();
    QCOMPARE(layers.size(), 4);
    QCOMPARE(layers.at(0), main.videoPlaneProvider()->firstVideoPlane());
    QCOMPARE(layers.at(1), main.scene->viewItem());
    QCOMPARE(layers.at(2), &main);
    QCOMPARE(layers.at(3), main.stage());
    // The overlay is the application object's only child; the stage is its sibling in the window,
    // above it.
    QCOMPARE(main.childItems(), QList<QQuickItem *> {main.gui});
}

// The configurator's pictures must be requested during start-up, before its page is ever opened.
// Only the source paths are compared, because the scratch folder does not contain the picture
// files.
void TestMain::startupPreloadsConfigurator()
{
    QVERIFY(startApp(QSize(1024, 768)));
    GUI_PageConfig *config = m_app->main->gui->page_config_instance();
    QVERIFY(config);
    const QString vip = QStringLiteral("ressources/missions/vip/vip_");
    const QList<QPair<QString, QString>> holders = {{"holder_heavy", "heavy_Main.1.png"},
                                                    {"holder_medheavy", "mediumheavy_Main.1.png"},
                                                    {"holder_medlight", "mediumlight_Main.1.png"},
                                                    {"holder_light", "light_Main.1.png"},
                                                    {"holder_background", "background.jpg"}};
    for (const auto &[holder, file] : holders)
        QCOMPARE(config->holder(holder)->loader->source(), vip + file);
    QCOMPARE(config->pax_holder()->loader->source(), vip + "pax.png");
    // The qualified call asks QQuickItem itself, even if the class has a member of the same name.
    // It reports effective visibility, so a hidden parent also satisfies it.
    QVERIFY(!config->bulle()->QQuickItem::isVisible());
    QVERIFY(!m_app->main->gui->page_menu_instance()->isVisible());
    QVERIFY(!m_app->main->gui->helper()->isVisible());
}

void TestMain::contentBindsBlades()
{
    // Created before the start, so that messages written while the content is read are caught.
    DebugLogCapture log;
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    // Content.xml arrives while the intro plays.
    QTRY_COMPARE(main.Pale_Array.size(), 2);
    QVERIFY(main.isVideoPlaying);
    QCOMPARE(main.Pale_Services_Array.size(), 1);
    // "loose_blade" hangs under no floor, so the pass over the floors cannot reach it; its
    // handlers come from the content. The floor blade checked next still has two, not four.
    QCOMPARE(main.scene->pressHandlerCount(main.scene->findNode("loose_blade")), 2);
    QCOMPARE(main.scene->pressHandlerCount(main.scene->findNode("etage_2_pale_a")), 2);
    // A blade named in the content but absent from the scene is logged, and the others are still
    // bound.
    QVERIFY(log.contains(QStringLiteral("ERROR  : absent_blade n'est pas dans la scene 3D")));
}

void TestMain::menuPausedUntilIntroEnds()
{
    // The old fake is destroyed before the new one is built. Plain assignment would build the new
    // one first, and the old one's destructor would then run after it.
    m_sensors.reset();
    m_sensors = std::make_unique<FakeSensorBackend>(true, false);
    // A held scene keeps the application loading for as long as the test needs to look at it.
    m_folder = std::make_unique<AppFolder>(AppFolder::Scene::Held);
    QVERIFY(m_folder->isValid());
    m_app = std::make_unique<RunningApp>(QSize(1024, 768));
    // A failed check returns from the test at once; the guard then still feeds the pipe, so the
    // scene's reader is not left waiting when the application is torn down.
    auto feed = qScopeGuard([this] { m_folder->releaseScene(); });
    Main &main = *m_app->main;
    // Loading: the per-frame update and the accelerometer run while the scene is still empty.
    QVERIFY(main.isCompatibleAccelerometre);
    QCOMPARE(main.accl->requestedInterval(), 30);
    QVERIFY(main.isMenuUpdating());
    QVERIFY(main.isAccelerometerAttached());

    // The scene is released by hand from here on, so the guard must not write it a second time.
    feed.dismiss();
    QVERIFY(m_folder->releaseScene());
    QVERIFY(m_app->waitForScene());
    // Loading ends with the intro on screen, and the menu behind it stops updating until the intro
    // is over.
    QVERIFY(!main.isMenuUpdating());
    QVERIFY(!main.isAccelerometerAttached());

    // A leftover force that the tap must clear, so the floor does not start the menu already
    // spinning.
    main.Etage_3.force = 50;
    tapWindow();
    QVERIFY(main.isMenuUpdating());
    QVERIFY(main.isAccelerometerAttached());
    QCOMPARE(main.Etage_3.force, 0.0);

    // Repeated calls must have no further effect: a toggle would be running again after the second
    // pause.
    main.pause3D();
    main.pause3D();
    QVERIFY(!main.isMenuUpdating());
    main.resume3D();
    main.resume3D();
    QVERIFY(main.isMenuUpdating());
    QVERIFY(main.isAccelerometerAttached());
}

void TestMain::pressesBeforeSceneLoaded()
{
    m_folder = std::make_unique<AppFolder>(AppFolder::Scene::Held);
    QVERIFY(m_folder->isValid());
    m_app = std::make_unique<RunningApp>(QSize(1024, 768));
    auto feed = qScopeGuard([this] { m_folder->releaseScene(); });
    // Waited for by hand because startApp() is not used, and the resize and presses below need a
    // shown window.
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window.get()));
    Main &main = *m_app->main;
    QQuickItem *helper = overlayChild(main, "helper");
    QQuickItem *logo = overlayChild(main, "logo_instance");
    QVERIFY(helper && logo);
    // The start screen: the cover, the logo and the scene parked outside the window.
    QVERIFY(overlayChild(main, "noir_instance")->isVisible());
    QVERIFY(logo->isVisible());
    QCOMPARE(main.scene->viewRect(), QRectF(-2000, -2000, 1, 1));
    QCOMPARE(main.scene->cameraViewport(), QRectF(0, 0, 2048, 1536));

    QQuickItem *noir = overlayChild(main, "noir_instance");
    QCOMPARE(DisplayList::displayWidth(noir), 1024.0);
    // The cover must follow the window even while loading, whereas the 3D view stays parked at its
    // 1x1 rectangle outside it.
    resizeWindow(QSize(800, 600));
    QCOMPARE(DisplayList::displayWidth(noir), 800.0);
    QCOMPARE(DisplayList::displayHeight(noir), 600.0);
    QCOMPARE(main.scene->viewRect(), QRectF(-2000, -2000, 1, 1));

    // Shown by hand as a marker: the tap and the drag that follow must leave it visible.
    helper->setVisible(true);
    tapWindow();
    PointerInput::drag(m_app->window.get(), QPointF(100, 100), QPointF(300, 120));
    // Lets anything the presses might have started on a delay come to light before the checks.
    TestClock::instance()->step(1500);
    QVERIFY(helper->isVisible());
    QVERIFY(logo->isVisible());
    QVERIFY(main.isVideoPlaying);
    QVERIFY(!main.bComplete);
    // The stream exists already, but the intro may not start until the scene has loaded.
    QVERIFY(m_streams.first()->playedPaths().isEmpty());
    // With no press listener on the stage, early presses have nothing there to reach.
    QCOMPARE(DisplayEvents::listenerCount(main.stage(), PointerEvent::Press), 0);

    feed.dismiss();
    QVERIFY(m_folder->releaseScene());
    QVERIFY(m_app->waitForScene());
    // Once the scene arrives the intro starts exactly once, and the earlier presses have not
    // skipped it.
    QCOMPARE(m_streams.first()->playedPaths().size(), 1);
    QVERIFY(main.isVideoPlaying);
}

// The scene file exists but cannot be parsed, so no load will ever complete and the test waits for
// the error text instead. The prefix has 8 characters, so a length over 10 shows that a reason
// follows it.
void TestMain::unreadableScene()
{
    DebugLogCapture log;
    m_folder = std::make_unique<AppFolder>(AppFolder::Scene::Corrupt);
    QVERIFY(m_folder->isValid());
    m_app = std::make_unique<RunningApp>(QSize(1024, 768));
    QTRY_VERIFY_WITH_TIMEOUT(debugTextOf(*m_app->main).startsWith(QLatin1String("error : ")), 20000);
    // The error's own text follows.
    QVERIFY(debugTextOf(*m_app->main).size() > 10);
    QVERIFY(log.contains(QStringLiteral("the 3D scene cannot be read:")));
    expectStartScreenStays();
}

// One row per name left out of an otherwise good scene. "helperMat" is a material rather than a
// node, so the material lookup is covered as well.
void TestMain::sceneMissingName_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"CameraPivot", "background", "etage_4", "etage_2", "Helper", "helperMat"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMain::sceneMissingName()
{
    QFETCH(QString, name);
    m_folder = std::make_unique<AppFolder>(AppFolder::Scene::Menu, QStringList {name});
    QVERIFY(m_folder->isValid());
    m_app = std::make_unique<RunningApp>(QSize(1024, 768));
    // Here the file itself loads, and the failure comes from looking up the names. The text is
    // read without further waiting, so the error has to be on screen as soon as the scene is seen
    // as loaded.
    QTRY_VERIFY_WITH_TIMEOUT(m_app->main->scene->isLoaded(), 20000);
    const QString text = debugTextOf(*m_app->main);
    QVERIFY2(text.startsWith(QLatin1String("error : ")), qPrintable(text));
    // The message must end with the missing name, so whoever reads it knows what the scene lacks.
    QVERIFY(text.endsWith(name));
    expectStartScreenStays();
}

// Shared ending of the failure tests: presses, a drag and 1500 ms of clock time must change
// nothing. Call it last, because a failed check returns from this helper only and the calling test
// would go on.
void TestMain::expectStartScreenStays()
{
    Main &main = *m_app->main;
    QQuickItem *helper = overlayChild(main, "helper");
    helper->setVisible(true);
    tapWindow();
    PointerInput::drag(m_app->window.get(), QPointF(100, 100), QPointF(400, 300));
    TestClock::instance()->step(1500);
    QVERIFY(!main.bComplete);
    QVERIFY(main.isVideoPlaying);
    // The content is not even requested when the scene is unusable.
    QVERIFY(!main.myXMLLoader);
    QVERIFY(helper->isVisible());
    QVERIFY(overlayChild(main, "logo_instance")->isVisible());
    QVERIFY(overlayChild(main, "noir_instance")->isVisible());
    QVERIFY(overlayChild(main, "debugText")->isVisible());
    QVERIFY(m_streams.first()->playedPaths().isEmpty());
    // Neither press nor release is listened for, so no later input can end the intro and uncover a
    // menu without a scene.
    QCOMPARE(DisplayEvents::listenerCount(main.stage(), PointerEvent::Press), 0);
    QCOMPARE(DisplayEvents::listenerCount(main.stage(), PointerEvent::Release), 0);
    QCOMPARE(main.scene->viewRect(), QRectF(-2000, -2000, 1, 1));
}

VANTREL_TEST_MAIN(TestMain)
#include "tst_main.moc"
