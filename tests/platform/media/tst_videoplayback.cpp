#include "apppaths.h"
#include "mediavideostream.h"
#include "testmain.h"
#include "videoplane.h"

#include <QSignalSpy>

// The one test that plays real media: a 1 s fixture through GStreamer to its end. Media runs on wall
// time, so this waits instead of stepping the clock.
class TestVideoPlayback : public QObject
{
    Q_OBJECT

private slots:
    void playsToTheEnd()
    {
        AppPaths::setAppDir(QStringLiteral(VANTREL_FIXTURES_DIR "/media"));
        VideoPlane plane;
        MediaVideoStream stream;
        plane.attachStream(&stream);
        QList<VideoStream::Status> statuses;
        connect(&stream, &VideoStream::statusChanged, this,
                [&statuses](VideoStream::Status status) { statuses.append(status); });
        QSignalSpy errors(&stream, &VideoStream::errorOccurred);
        QSignalSpy renderStates(&plane, &VideoPlane::renderStateChanged);

        stream.play(QStringLiteral("short.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(VideoStream::Status::EndOfPlayback), 20000);
        QCOMPARE(errors.count(), 0);
        QVERIFY(renderStates.count() >= 1);
        QCOMPARE(plane.frameSize(), QSize(160, 120));

        QPointer<QMediaPlayer> player = stream.player();
        stream.close();
        QVERIFY(player.isNull());
        QVERIFY(!plane.hasFrame());
        AppPaths::setAppDir(QString());
    }
};

VANTREL_TEST_MAIN(TestVideoPlayback)
#include "tst_videoplayback.moc"
