/*
 * Starts the application on a window of a chosen size and checks how the intro video gives way to
 * the rotor menu, and how pages and sounds behave on the way back to it. The tests drive Main in
 * two ways: with presses, taps and resizes on the window, and with direct calls that stand for
 * events such as the end of playback. A tap ends the intro, so tests about the menu tap first and
 * then go on. Fades and delays run on TestClock and move by explicit steps, while sound loading is
 * awaited with QTRY_VERIFY. Log lines caught by DebugLogCapture show how often an ending or a
 * return really ran.
 */
#include "mainsuite.h"

#include "GUI.h"
#include "Main.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "fakesoundbackend.h"
#include "fakevideostream.h"
#include "pointerinput.h"
#include "sound.h"
#include "soundchannel.h"
#include "stage.h"
#include "testclock.h"
#include "testmain.h"
#include "tween.h"
#include "videoplane.h"
#include "videoplaneprovider.h"

#include <QQuickWindow>
#include <QTest>

// The intro video and its end, and the return from a page to the rotor menu.
class TestMainIntro : public MainSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void videoBox_data();
    void videoBox();
    void resizeDuringAndAfterIntro();
    void tapInFirstSecond();
    void introEndsOnce_data();
    void introEndsOnce();
    void closeButtonsReturnToMenu_data();
    void closeButtonsReturnToMenu();
    void backToMenuTwice();
    void clicksInQuickSuccession();
    void floorHintCancelledByPress_data();
    void floorHintCancelledByPress();
};

// The box keeps the shape 4:3 at the full height of the window and is centred across it. At
// 1000x600 the width is 600 * 4 / 3 = 800, which leaves (1000 - 800) / 2 = 100 on the left. At
// 480x640 the width is 853.333, wider than the window, so the left edge is (480 - 853.333) / 2 =
// -186.667 and the sides are cut off.
void TestMainIntro::videoBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("1024x768") << QSize(1024, 768) << QRectF(0, 0, 1024, 768);
    QTest::newRow("1000x600") << QSize(1000, 600) << QRectF(100, 0, 800, 600);
    QTest::newRow("480x640") << QSize(480, 640) << QRectF(-186.667, 0, 853.333, 640);
}

void TestMainIntro::videoBox()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, box);
    QVERIFY(startApp(size));
    Main &main = *m_app->main;
    main.videoPlaneProvider()->setAvailable(true);
    QVERIFY(main.videoPlane);
    QCOMPARE(main.videoPlane->stream(), main.videoStream);
    // Emitted by hand, so the viewport is read without waiting for a rendered frame.
    emit main.videoPlane->renderStateChanged();
    QVERIFY2(fuzzyRect(main.videoPlane->viewport(), box), qPrintable(QDebug::toString(main.videoPlane->viewport())));
}

// Two regimes meet here: while the intro runs a resize moves the video plane and leaves the scene
// parked, and after the tap it moves the scene and leaves the plane.
void TestMainIntro::resizeDuringAndAfterIntro()
{
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    main.videoPlaneProvider()->setAvailable(true);
    QVERIFY(main.videoPlane);
    QQuickItem *holder = overlayChild(main, "video_holder");
    QQuickItem *noir = overlayChild(main, "noir_instance");
    QVERIFY(holder && noir);
    QCOMPARE(DisplayList::displayWidth(holder), 1024.0);
    QCOMPARE(DisplayList::displayHeight(holder), 768.0);
    // Taken before the first resize, as the reference that shows the frame's bounds did not follow
    // the window.
    const QRectF noirBox = DisplayList::displayBounds(noir);

    resizeWindow(QSize(1000, 600));
    QVERIFY(fuzzyRect(main.videoPlane->viewport(), QRectF(100, 0, 800, 600)));
    // During the intro the 3D view stays a single pixel far outside the window, whatever size the
    // window takes.
    QCOMPARE(main.scene->viewRect(), QRectF(-2000, -2000, 1, 1));
    QCOMPARE(DisplayList::displayWidth(holder), 1024.0);
    QCOMPARE(DisplayList::displayHeight(holder), 768.0);
    QVERIFY(!noir->isVisible());
    QCOMPARE(DisplayList::displayBounds(noir), noirBox);

    // The tap gives the scene the size the window has now, 1000x600, not the 1024x768 it started
    // with.
    tapWindow();
    QCOMPARE(main.scene->viewRect(), QRectF(0, 0, 1000, 600));
    QCOMPARE(main.scene->cameraViewport(), QRectF(0, 0, 1000, 600));
    resizeWindow(QSize(800, 640));
    QCOMPARE(main.scene->viewRect(), QRectF(0, 0, 800, 640));
    QCOMPARE(main.scene->cameraViewport(), QRectF(0, 0, 800, 640));
    // The plane keeps its last box from the intro. Had it followed the window to 800x640, the box
    // would be 853.333 wide and start at -26.667.
    QVERIFY(fuzzyRect(main.videoPlane->viewport(), QRectF(100, 0, 800, 600)));
}

void TestMainIntro::tapInFirstSecond()
{
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    main.videoPlaneProvider()->setAvailable(true);
    QQuickItem *logo = overlayChild(main, "logo_instance");
    QVERIFY(logo->isVisible());
    // A QPointer becomes null when its object is destroyed, so it can tell later that the stream
    // was deleted and not merely stopped.
    QPointer<FakeVideoStream> stream = m_streams.first();
    QVERIFY(stream->isPlaying());
    // Over the video only the logo screen and the frame over the video show.
    QVERIFY(!overlayChild(main, "noir_instance")->isVisible());
    QVERIFY(!overlayChild(main, "debugText")->isVisible());
    QVERIFY(overlayChild(main, "video_holder")->isVisible());
    QVERIFY(!main.gui->isPlaying());

    // The tap comes half a second in, while the logo screen is still up, so the end of the video
    // and the end of the logo can be told apart.
    TestClock::instance()->step(500);
    tapWindow();
    QVERIFY(!main.isVideoPlaying);
    QCOMPARE(main.scene->viewRect(), windowRect(*m_app->window));
    QCOMPARE(main.scene->cameraViewport(), windowRect(*m_app->window));
    // The stream is gone at once, and the plane holds nothing of it.
    QVERIFY(stream.isNull());
    QVERIFY(!main.videoStream);
    QVERIFY(!main.videoPlane->stream());
    QVERIFY(main.gui->isPlaying());
    QVERIFY(logo->isVisible());

    // The steps now add up to 500 + 450 = 950 ms and the logo still shows; the next step makes
    // 1050 ms and it is gone. The tap does not shorten the logo's own second.
    TestClock::instance()->step(450);
    QVERIFY(logo->isVisible());
    TestClock::instance()->step(100);
    QVERIFY(!logo->isVisible());
}

void TestMainIntro::introEndsOnce_data()
{
    QTest::addColumn<bool>("playbackEndsFirst");
    QTest::newRow("tap, then end of playback") << false;
    QTest::newRow("end of playback, then tap") << true;
}

// The intro can be ended by a tap and by the end of playback, and both may arrive. The first one
// does the work; the later one must neither log a second ending nor disturb the fade already
// running.
void TestMainIntro::introEndsOnce()
{
    QFETCH(bool, playbackEndsFirst);
    DebugLogCapture log;
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    QQuickItem *holder = overlayChild(main, "video_holder");
    QQuickItem *helper = overlayChild(main, "helper");
    const QString ended = QStringLiteral("intro ended");

    if (playbackEndsFirst) {
        // Buffered is a status that must leave the intro running; EndOfPlayback is the one that
        // ends it and destroys the stream.
        m_streams.first()->reportStatus(VideoStream::Status::Buffered);
        QVERIFY(main.isVideoPlaying);
        m_streams.first()->reportStatus(VideoStream::Status::EndOfPlayback);
        QVERIFY(m_streams.first().isNull());
    } else {
        // The release lands on video_holder, then reaches the window's own listener: two calls.
        QCOMPARE(DisplayList::itemAt(main.gui, QPointF(512, 384)), holder);
        tapWindow();
    }
    QVERIFY(!main.isVideoPlaying);
    QCOMPARE(countOf(log, ended), 1);
    // The end of the intro also starts the wait for the floor hint, which
    // floorHintCancelledByPress follows further.
    QVERIFY(Tween::isTweening(helper));

    TestClock::instance()->step(400);
    // Kept to prove that the second ending does not restart the fade: a restart would change this
    // opacity.
    const qreal fading = holder->opacity();
    QVERIFY(holder->isVisible() && fading < 1);
    tapWindow();
    // Called directly because the stream that would report the status has been destroyed by now.
    main.onVideoStatus(VideoStream::Status::EndOfPlayback);
    QCOMPARE(countOf(log, ended), 1);
    QCOMPARE(holder->opacity(), fading);
    QVERIFY(!main.isVideoPlaying);

    // Still fading at 0.9 s, gone at 1 s.
    TestClock::instance()->step(500);
    QVERIFY(holder->isVisible());
    QVERIFY(holder->opacity() > 0 && holder->opacity() < fading);
    TestClock::instance()->step(100);
    QVERIFY(!holder->isVisible());
    TestClock::instance()->step(100);
    QVERIFY(!holder->isVisible());
    // Opacity is back at 1 although the frame is gone, so hiding rests on visibility alone and
    // opacity says nothing about it.
    QCOMPARE(holder->opacity(), 1.0);
}

// The first name in a path is looked up in the overlay, each further name among the children of
// the item before it. The map row goes one level deeper because its button sits in a banner, and
// it is the row that closes on the press.
void TestMainIntro::closeButtonsReturnToMenu_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("onPress");
    // The product page sounds a click of its own as well.
    QTest::addColumn<int>("clicks");
    QTest::newRow("menu") << QStringList {"page_menu_instance", "close_instance"} << false << 1;
    QTest::newRow("product") << QStringList {"page_produit_instance", "close_instance"} << false << 2;
    QTest::newRow("configurator") << QStringList {"page_config_instance", "close_instance"} << false << 1;
    QTest::newRow("news") << QStringList {"page_event_instance", "close_instance"} << false << 1;
    QTest::newRow("services") << QStringList {"pageservices_instance", "close_instance"} << false << 1;
    QTest::newRow("image services") << QStringList {"page_service_image", "close_instance"} << false << 1;
    QTest::newRow("map") << QStringList {"page_geoloc_instance", "bandeau_geoloc", "close_instance"} << true << 1;
}

void TestMainIntro::closeButtonsReturnToMenu()
{
    QFETCH(QStringList, path);
    QFETCH(bool, onPress);
    QFETCH(int, clicks);
    DebugLogCapture log;
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    // Loading finishes some time after the start, and the plays of this sound are counted at the
    // end.
    QTRY_VERIFY(main.sonClic->isLoaded());
    tapWindow();
    // Beyond the 1 s that the logo screen and the video frame need to go, so neither covers the
    // button in the hit test below.
    TestClock::instance()->step(1100);

    QQuickItem *page = overlayChild(main, path.first());
    QVERIFY(page);
    QQuickItem *button = page;
    for (const QString &name : path.mid(1))
        button = DisplayList::child(button, name);
    QVERIFY(button);
    // As a tap on a blade leaves it: the page shown over the paused menu.
    page->setVisible(true);
    // The page was shown by hand, so the layout is run by hand too, before the button's centre is
    // measured.
    main.onWindowResize();
    main.pause3D();
    // Any value but zero will do: it lets the reset to 0 on the return be seen.
    main.Etage_1.force = 40;
    const QPointF at = centreOf(button);
    // The topmost item may be a part drawn inside the button, so a descendant counts as a hit.
    // Checking this first tells a covered button from one that does not react.
    QQuickItem *hit = DisplayList::itemAt(main.gui, at);
    QVERIFY2(hit == button || button->isAncestorOf(hit),
             qPrintable(QDebug::toString(hit) + QDebug::toString(hit ? hit->parentItem() : nullptr)
                        + QDebug::toString(at) + QDebug::toString(DisplayList::displayBounds(button))));

    const QString back = QStringLiteral("4: back to menu");
    // Press and release are sent apart to see which one closes the page. For the map the count is
    // 1 after the press and must still be 1 after the release; for the others it goes from 0 to 1
    // on the release.
    PointerInput::press(m_app->window.get(), at);
    QCOMPARE(countOf(log, back), onPress ? 1 : 0);
    QCOMPARE(main.isMenuUpdating(), onPress);
    PointerInput::release(m_app->window.get(), at);
    QCOMPARE(countOf(log, back), 1);
    QVERIFY(main.isMenuUpdating());
    QCOMPARE(main.Etage_1.force, 0.0);
    QCOMPARE(m_sound->playsOf("sons/clic.mp3").size(), clicks);
    QVERIFY(main.soundChannelClic->isPlaying());
}

void TestMainIntro::backToMenuTwice()
{
    DebugLogCapture log;
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    QTRY_VERIFY(main.sonClic->isLoaded());
    tapWindow();

    // Before the configurator ever opened there is no helicopter loop to stop.
    main.pause3D();
    main.Etage_2.force = 30;
    main.onBackToMenu();
    QVERIFY(main.isMenuUpdating());
    QCOMPARE(main.Etage_2.force, 0.0);

    // The click file stands in for the helicopter loop, so this play is counted with the clicks at
    // the end.
    Sound helico;
    helico.load(QStringLiteral("ressources/sons/clic.mp3"));
    QTRY_VERIFY(helico.isLoaded());
    main.soundChannelHelico = helico.play(0.5, 100);
    main.Etage_2.force = 30;
    // This time the menu is already running, since nothing paused it after the first return; it
    // must stay so, and the force is cleared again.
    main.onBackToMenu();
    QCOMPARE(main.Etage_2.force, 0.0);
    QVERIFY(main.isMenuUpdating());
    QVERIFY(!main.soundChannelHelico->isPlaying());
    QCOMPARE(countOf(log, QStringLiteral("4: back to menu")), 2);
    // One click for each of the two returns, plus the play started through helico: 2 + 1 = 3.
    QCOMPARE(m_sound->playsOf("sons/clic.mp3").size(), 3);
}

void TestMainIntro::clicksInQuickSuccession()
{
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    QTRY_VERIFY(main.sonClic->isLoaded());
    main.PlayClic();
    // The second click starts 50 ms after the first, which must be cut off so that the two do not
    // overlap.
    TestClock::instance()->step(50);
    main.PlayClic();
    const QList<FakeSoundBackend::Play> plays = m_sound->playsOf("sons/clic.mp3");
    QCOMPARE(plays.size(), 2);
    QVERIFY(plays.at(0).stopped);
    QVERIFY(!plays.at(1).stopped);
    QCOMPARE(plays.at(1).startVolume, 1.0);
    QCOMPARE(plays.at(1).loops, 1);
    QVERIFY(main.soundChannelClic->isPlaying());
}

void TestMainIntro::floorHintCancelledByPress_data()
{
    // A negative value stands for no press at all.
    QTest::addColumn<int>("pressAfterMs");
    QTest::newRow("no press") << -1;
    QTest::newRow("press at 0.1 s") << 100;
    QTest::newRow("press at 2.9 s") << 2900;
}

void TestMainIntro::floorHintCancelledByPress()
{
    QFETCH(int, pressAfterMs);
    QVERIFY(startApp(QSize(1024, 768)));
    Main &main = *m_app->main;
    QQuickItem *helper = overlayChild(main, "helper");
    tapWindow();
    QVERIFY(Tween::isTweening(helper));
    if (pressAfterMs < 0) {
        // Without a press the wait is still on at 2900 ms and over at 2900 + 200 = 3100 ms, so it
        // ends between the two.
        TestClock::instance()->step(2900);
        QVERIFY(Tween::isTweening(helper));
        TestClock::instance()->step(200);
        QVERIFY(!Tween::isTweening(helper));
        return;
    }
    TestClock::instance()->step(pressAfterMs);
    // Shown by hand, so that the press has something to hide however far the tween has come.
    helper->setVisible(true);
    // A point near the lower left corner. The checks stand before the release, so the press alone
    // has to hide the hint and stop its tween.
    PointerInput::press(m_app->window.get(), QPointF(20, 700));
    QVERIFY(!helper->isVisible());
    QVERIFY(!Tween::isTweening(helper));
    PointerInput::release(m_app->window.get(), QPointF(20, 700));
}

VANTREL_TEST_MAIN(TestMainIntro)
#include "tst_main_intro.moc"
