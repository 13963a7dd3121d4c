/*
 * Draws one solid red frame through a video plane in a real window and reads the pixels back from
 * a grab. Exposure, availability and rendering all come with a delay, so each is waited for before
 * the next step depends on it.
 */
#include "testmain.h"
#include "videoplane.h"
#include "videoplaneprovider.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoFrameFormat>

namespace {

QVideoFrame solidFrame(const QSize &size, QRgb colour)
{
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_RGBX8888));
    // The pixel memory is reachable only between map() and unmap().
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < size.height(); ++y) {
        // Rows are stepped by the frame's stride, which may exceed 4 * width through padding.
        auto *line = frame.bits(0) + y * frame.bytesPerLine(0);
        for (int x = 0; x < size.width(); ++x) {
            line[4 * x] = uchar(qRed(colour));
            line[4 * x + 1] = uchar(qGreen(colour));
            line[4 * x + 2] = uchar(qBlue(colour));
            line[4 * x + 3] = 255;
        }
    }
    frame.unmap();
    return frame;
}

} // namespace

// On a GPU scene graph the plane is available and draws its frames stretched over its viewport.
class TestVideoPlaneRender : public QObject
{
    Q_OBJECT

private slots:
    void drawsFramesInItsViewport()
    {
        QQuickWindow window;
        window.setColor(Qt::black);
        window.resize(400, 300);
        VideoPlaneProvider provider(&window);
        QSignalSpy notices(&provider, &VideoPlaneProvider::availabilityChanged);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(provider.isAvailable());
        QCOMPARE(notices.last().first().toBool(), true);

        VideoPlane *plane = provider.firstVideoPlane();
        QVERIFY(plane->hasOutput());
        // Covers x -100 to 200 and y 50 to 250: (100, 150) lies inside, (250, 150) to the right
        // and (100, 20) above.
        plane->setViewport(QRectF(-100, 50, 300, 200));
        plane->videoSink()->setVideoFrame(solidFrame(QSize(32, 24), qRgb(255, 0, 0)));

        QImage shot;
        // The comma expression takes a new grab on each retry; the extra parentheses keep the
        // macro from splitting it into two arguments.
        QTRY_VERIFY((shot = window.grabWindow(), qRed(shot.pixel(100, 150)) > 200));
        QVERIFY(qGreen(shot.pixel(100, 150)) < 60);
        // Outside the viewport the window stays black.
        QVERIFY(qRed(shot.pixel(250, 150)) < 60);
        QVERIFY(qRed(shot.pixel(100, 20)) < 60);
    }
};

VANTREL_RENDER_TEST_MAIN(TestVideoPlaneRender)
#include "tst_videoplane_render.moc"
