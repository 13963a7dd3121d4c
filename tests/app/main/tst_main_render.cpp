#include "Main.h"
#include "apppaths.h"
#include "fakesoundbackend.h"
#include "pointerinput.h"
#include "stage.h"
#include "testclock.h"
#include "testmain.h"
#include "videoplane.h"
#include "videoplaneprovider.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

// The application as it starts, on the shipped resources: after the intro the rotor menu fills the window.
class TestMainRender : public QObject
{
    Q_OBJECT

private slots:
    void menuCoversWindowAfterIntro();
};

void TestMainRender::menuCoversWindowAfterIntro()
{
    FakeSoundBackend sounds;
    AppPaths::setAppDir(QString());
    QQuickWindow window;
    window.resize(800, 600);
    Main main(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(main.bComplete, 60000);
    // The intro shows on the window's video plane.
    QTRY_VERIFY_WITH_TIMEOUT(main.videoPlaneProvider()->isAvailable(), 10000);
    QVERIFY(main.videoPlane);
    QCOMPARE(main.videoPlane->stream(), main.videoStream);
    QCOMPARE(main.scene->viewRect(), QRectF(-2000, -2000, 1, 1));

    PointerInput::click(&window, QPointF(400, 300));
    QVERIFY(!main.isVideoPlaying);
    QCOMPARE(main.scene->viewRect(), QRectF(0, 0, window.width(), window.height()));
    // The logo screen goes after 1 s and the frame over the video fades out over 1 s.
    TestClock::instance()->step(1200);

    QImage grab;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            grab = window.grabWindow();
            if (grab.isNull())
                return false;
            const QRgb first = grab.pixel(0, 0);
            for (int y = 0; y < grab.height(); y += 7) {
                for (int x = 0; x < grab.width(); x += 7) {
                    if (grab.pixel(x, y) != first)
                        return true;
                }
            }
            return false;
        }(),
        10000);
    QCOMPARE(grab.size(), window.size() * window.devicePixelRatio());
    // The middle of the window shows the lit rotor, not the black of an empty view.
    int lit = 0;
    for (int y = grab.height() / 4; y < grab.height() * 3 / 4; y += 5) {
        for (int x = grab.width() / 4; x < grab.width() * 3 / 4; x += 5)
            lit += qGray(grab.pixel(x, y)) > 40;
    }
    QVERIFY2(lit > 20, qPrintable(QString::number(lit)));
}

VANTREL_RENDER_TEST_MAIN(TestMainRender)
#include "tst_main_render.moc"
