/*
 * Checks the item that shows video in a Qt Quick window: its geometry, its place below the other
 * items, its link to a stream and the notices it sends. The windows are never shown and no media
 * is decoded; frames are pushed straight into the plane's video sink. A provider puts one plane
 * into a window and reports whether video can be shown there. Plane and stream refer to each
 * other, so both orders of destruction are covered.
 */
#include "fakevideostream.h"
#include "testmain.h"
#include "videoplane.h"
#include "videoplaneprovider.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoFrameFormat>

namespace {

// Only format and size matter to these tests, so the pixels are left unwritten.
QVideoFrame frameOf(const QSize &size)
{
    return QVideoFrame(QVideoFrameFormat(size, QVideoFrameFormat::Format_RGBA8888));
}

} // namespace

class TestVideoPlane : public QObject
{
    Q_OBJECT

private slots:
    // The box takes the full window height, its width follows from the aspect ratio, and x is half
    // the width left over. For 1000 x 600 the width is 600 * 4 / 3 = 800 and x is (1000 - 800) / 2
    // = 100.
    void fitHeightCentred_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("4:3 window") << QSizeF(1024, 768) << QRectF(0, 0, 1024, 768);
        QTest::newRow("wider window") << QSizeF(1000, 600) << QRectF(100, 0, 800, 600);
        // In a window narrower than the picture x turns negative: (480 - 853.33) / 2 = -186.67.
        // The sides are cut off instead of the picture shrinking.
        QTest::newRow("portrait window") << QSizeF(480, 640) << QRectF(240 - 1280.0 / 3, 0, 2560.0 / 3, 640);
    }

    void fitHeightCentred()
    {
        QFETCH(QSizeF, window);
        QFETCH(QRectF, box);
        const QRectF result = VideoPlane::fitHeightCentred(window, 1024.0 / 768.0);
        QCOMPARE(result, box);
        // Repeats the portrait case with plain decimals, independent of the fractions used in the
        // data row.
        if (window == QSizeF(480, 640)) {
            QVERIFY(qAbs(result.x() + 186.67) < 0.01);
            QVERIFY(qAbs(result.width() - 853.33) < 0.01);
        }
    }

    void viewportInWindowPixels_data()
    {
        QTest::addColumn<QRectF>("viewport");
        QTest::newRow("inside") << QRectF(100, 0, 800, 600);
        // Negative and fractional values must come through without clipping or rounding.
        QTest::newRow("partly outside") << QRectF(-186.5, 0, 853.25, 640);
        QTest::newRow("parked far outside") << QRectF(-2000, -2000, 1, 1);
    }

    void viewportInWindowPixels()
    {
        QFETCH(QRectF, viewport);
        QQuickWindow window;
        window.resize(480, 640);
        VideoPlaneProvider provider(&window);
        VideoPlane *plane = provider.firstVideoPlane();
        QVERIFY(plane);
        plane->setViewport(viewport);
        QCOMPARE(plane->viewport(), viewport);
        // Asks the item tree where the plane really lies, so a viewport that is stored but not
        // applied would fail here.
        QCOMPARE(plane->mapRectToScene(QRectF(0, 0, plane->width(), plane->height())), viewport);
        // The drawing surface covers the whole viewport.
        const QList<QQuickItem *> children = plane->childItems();
        // A plane without an output has no drawing surface to measure.
        if (plane->hasOutput()) {
            QCOMPARE(children.size(), 1);
            QCOMPARE(children.first()->size(), viewport.size());
        }
    }

    void viewportOfAPlaneInsideAMovedParent()
    {
        QQuickWindow window;
        QQuickItem holder(window.contentItem());
        holder.setPosition(QPointF(30, 40));
        VideoPlane plane(&holder);
        plane.setViewport(QRectF(10, 20, 300, 200));
        // The viewport is in window coordinates but an item's position is relative to its parent:
        // 10 - 30 = -20 and 20 - 40 = -20.
        QCOMPARE(plane.position(), QPointF(-20, -20));
        QCOMPARE(plane.mapRectToScene(QRectF(0, 0, plane.width(), plane.height())), QRectF(10, 20, 300, 200));
    }

    void providerPutsThePlaneLowest()
    {
        QQuickWindow window;
        // Both items exist before the provider, so merely appending the plane would put it on top.
        // The content item owns them.
        auto *scene = new QQuickItem(window.contentItem());
        auto *overlay = new QQuickItem(window.contentItem());
        VideoPlaneProvider provider(&window);
        const QList<QQuickItem *> children = window.contentItem()->childItems();
        QCOMPARE(children.size(), 3);
        // Siblings of equal z are painted in list order, so index 0 is the bottom.
        QCOMPARE(children.at(0), provider.firstVideoPlane());
        QCOMPARE(children.at(1), scene);
        QCOMPARE(children.at(2), overlay);
        QCOMPARE(VideoPlaneProvider::firstVideoPlane(&window), provider.firstVideoPlane());

        // A second provider of the same window finds the plane instead of adding one.
        VideoPlaneProvider again(&window);
        QCOMPARE(again.firstVideoPlane(), provider.firstVideoPlane());
        QCOMPARE(window.contentItem()->childItems().size(), 3);
    }

    void availabilityNotices()
    {
        QQuickWindow window;
        VideoPlaneProvider provider(&window);
        // Attached after construction and still in time, because the first notice waits for the
        // event loop.
        QSignalSpy notices(&provider, &VideoPlaneProvider::availabilityChanged);
        // The first notice comes as an event; the software scene graph cannot show video.
        QCOMPARE(notices.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().first().toBool(), false);

        provider.setAvailable(true);
        provider.setAvailable(true);
        // Setting the same value twice adds one notice: the initial one plus the change to true.
        QCOMPARE(notices.count(), 2);
        QCOMPARE(notices.last().first().toBool(), true);
        QVERIFY(provider.isAvailable());
        provider.setAvailable(false);
        QCOMPARE(notices.count(), 3);
    }

    void attachStream()
    {
        // The sink exists even though this plane belongs to no window.
        VideoPlane plane;
        QVERIFY(plane.videoSink());
        FakeVideoStream first;
        FakeVideoStream second;
        plane.attachStream(&first);
        QCOMPARE(first.videoSink(), plane.videoSink());
        // Attaching the same stream again must not detach it on the way.
        plane.attachStream(&first);
        QCOMPARE(plane.stream(), &first);

        plane.attachStream(&second);
        // A stream that is replaced loses the sink; otherwise two streams would write to one
        // plane.
        QCOMPARE(first.videoSink(), nullptr);
        QCOMPARE(second.videoSink(), plane.videoSink());
        plane.attachStream(nullptr);
        QCOMPARE(second.videoSink(), nullptr);
    }

    void planeGoneLeavesStreamUnseen()
    {
        FakeVideoStream stream;
        {
            VideoPlane plane;
            plane.attachStream(&stream);
            QVERIFY(stream.videoSink());
        }
        // The sink goes with the plane, so the stream would be left with a dangling pointer if it
        // were not cleared.
        QCOMPARE(stream.videoSink(), nullptr);
    }

    void streamGoneLeavesPlaneEmpty()
    {
        VideoPlane plane;
        {
            FakeVideoStream stream;
            plane.attachStream(&stream);
        }
        // The opposite order: the plane has to forget a stream that is destroyed while attached.
        QCOMPARE(plane.stream(), nullptr);
    }

    // A notice is sent when a frame appears, changes size or disappears, not for every frame. The
    // counts 1, 1, 2, 3 follow from a first frame, an equal size, a new size and an invalid frame.
    void renderStateNotices()
    {
        VideoPlane plane;
        QSignalSpy notices(&plane, &VideoPlane::renderStateChanged);
        QVERIFY(!plane.hasFrame());

        plane.videoSink()->setVideoFrame(frameOf(QSize(160, 120)));
        QCOMPARE(notices.count(), 1);
        QVERIFY(plane.hasFrame());
        QCOMPARE(plane.frameSize(), QSize(160, 120));

        plane.videoSink()->setVideoFrame(frameOf(QSize(160, 120)));
        QCOMPARE(notices.count(), 1);

        plane.videoSink()->setVideoFrame(frameOf(QSize(320, 240)));
        QCOMPARE(notices.count(), 2);
        QCOMPARE(plane.frameSize(), QSize(320, 240));

        plane.videoSink()->setVideoFrame(QVideoFrame());
        QCOMPARE(notices.count(), 3);
        QVERIFY(!plane.hasFrame());
    }
};

VANTREL_TEST_MAIN(TestVideoPlane)
#include "tst_videoplane.moc"
