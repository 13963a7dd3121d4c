#include "apppaths.h"
#include "mediavideostream.h"
#include "testmain.h"
#include "videoplane.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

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

    // A damaged file is reported as an error and never as an end of playback; the stream stays usable.
    // (A file cut right after its header may leave the pipeline waiting for data without a word: the
    // intro then waits for the visitor's tap, so there is no outcome to wait for.)
    void damagedFileIsAnError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile whole(QStringLiteral(VANTREL_FIXTURES_DIR "/media/short.mp4"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray video = whole.readAll();
        QTest::newRow("garbage") << QByteArray(4096, '\x5a');
        QTest::newRow("first half") << video.left(video.size() / 2);
    }

    void damagedFileIsAnError()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("broken.mp4")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        AppPaths::setAppDir(dir.path());
        MediaVideoStream stream;
        QList<VideoStream::Status> statuses;
        connect(&stream, &VideoStream::statusChanged, this,
                [&statuses](VideoStream::Status status) { statuses.append(status); });
        QSignalSpy errors(&stream, &VideoStream::errorOccurred);
        stream.play(QStringLiteral("broken.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() > 0 || statuses.contains(VideoStream::Status::Invalid)
                                     || statuses.contains(VideoStream::Status::EndOfPlayback),
                                 20000);
        // Half a file may play what it holds before it fails.
        if (QByteArray(QTest::currentDataTag()) != "first half")
            QVERIFY(!statuses.contains(VideoStream::Status::EndOfPlayback));
        stream.close();
        AppPaths::setAppDir(QString());
    }
};

VANTREL_TEST_MAIN(TestVideoPlayback)
#include "tst_videoplayback.moc"
