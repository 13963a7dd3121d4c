/*
 * Checks the video stream's handling of its media player without waiting for real playback. The
 * tests start a small fixture file, then emit the player's own signals by hand and look at what
 * the stream passes on. Much of it is about lifetime: the player goes at once when the stream is
 * closed from outside, but only after control has left it when the close comes from one of its
 * signals. The last tests cover the replaceable factory and the fake stream it can supply.
 */
#include "apppaths.h"
#include "debuglogcapture.h"
#include "fakevideostream.h"
#include "mediavideostream.h"
#include "testmain.h"

#include <QSignalSpy>

namespace {

// The fixture MP4 lies under tests/fixtures/media, which stands in for the application's folder.
const QString FixtureVideo = QStringLiteral("short.mp4");

// Runs the deletions that deleteLater() has posted, for all objects, so that a test need not
// return to an event loop to see them happen.
void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestVideoStream : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppPaths::setAppDir(QStringLiteral(VANTREL_FIXTURES_DIR "/media")); }
    void cleanup()
    {
        // The factory set in factoryMakesTheStreams() captures a local list by reference, and that
        // list is gone once the test returns. Clearing the factory here keeps it from being called
        // afterwards, even when the test stopped early at a failed check.
        VideoStream::setFactory({});
        AppPaths::setAppDir(QString());
    }

    // One row for each value of QMediaPlayer::MediaStatus. A value added to the mapping needs its
    // row here.
    void statusMapping_data()
    {
        QTest::addColumn<QMediaPlayer::MediaStatus>("media");
        QTest::addColumn<VideoStream::Status>("status");
        QTest::newRow("no media") << QMediaPlayer::NoMedia << VideoStream::Status::NoMedia;
        QTest::newRow("loading") << QMediaPlayer::LoadingMedia << VideoStream::Status::Loading;
        QTest::newRow("loaded") << QMediaPlayer::LoadedMedia << VideoStream::Status::Loaded;
        QTest::newRow("stalled") << QMediaPlayer::StalledMedia << VideoStream::Status::Stalled;
        QTest::newRow("buffering") << QMediaPlayer::BufferingMedia << VideoStream::Status::Buffering;
        QTest::newRow("buffered") << QMediaPlayer::BufferedMedia << VideoStream::Status::Buffered;
        QTest::newRow("end") << QMediaPlayer::EndOfMedia << VideoStream::Status::EndOfPlayback;
        QTest::newRow("invalid") << QMediaPlayer::InvalidMedia << VideoStream::Status::Invalid;
    }

    void statusMapping()
    {
        QFETCH(QMediaPlayer::MediaStatus, media);
        QFETCH(VideoStream::Status, status);
        QCOMPARE(MediaVideoStream::statusOf(media), status);

        // The same status, coming from the stream's own player, reaches listeners.
        MediaVideoStream stream;
        stream.play(FixtureVideo);
        QVERIFY(stream.player());
        // Attached after play(), so that a status the player reports while starting is not counted
        // along with the one emitted below.
        QSignalSpy statuses(&stream, &VideoStream::statusChanged);
        // Qt signals are public, so the test can emit one in the player's name. The stream passes
        // it on within the call, and no event loop is needed before the count.
        emit stream.player()->mediaStatusChanged(media);
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(statuses.first().first().value<VideoStream::Status>(), status);
    }

    void missingFileReportsErrorNotEnd()
    {
        DebugLogCapture log;
        MediaVideoStream stream;
        QSignalSpy statuses(&stream, &VideoStream::statusChanged);
        QSignalSpy errors(&stream, &VideoStream::errorOccurred);

        stream.play(QStringLiteral("ressources/missing.mp4"));
        // play() itself emits no error; the report waits for the next turn of the event loop. A
        // caller may therefore connect after calling play() and still hear of it. The log line, in
        // contrast, is written at once.
        QCOMPARE(errors.count(), 0);
        QVERIFY(log.contains(QStringLiteral("missing.mp4")));
        QVERIFY(!stream.player());

        QCoreApplication::processEvents();
        QCOMPARE(errors.count(), 1);
        // A listener that moves on at the end of playback must not mistake a missing file for a
        // film that ran through.
        for (const QList<QVariant> &report : std::as_const(statuses))
            QVERIFY(report.first().value<VideoStream::Status>() != VideoStream::Status::EndOfPlayback);
    }

    void closeDestroysPlayer()
    {
        MediaVideoStream stream;
        stream.play(FixtureVideo);
        // A guarded pointer turns null when the player is destroyed, so the check after close()
        // sees the deletion itself, not just that the stream forgot its player.
        QPointer<QMediaPlayer> player = stream.player();
        QVERIFY(player);
        QCOMPARE(player->source(), QUrl::fromLocalFile(AppPaths::resolve(FixtureVideo)));

        stream.close();
        // No event loop has run since close(): outside the player's own signals the deletion is
        // immediate.
        QVERIFY(player.isNull());
        QVERIFY(!stream.player());
        // A second close() finds no player and must do nothing.
        stream.close();
    }

    void playAgainStartsAFreshPlayer()
    {
        MediaVideoStream stream;
        stream.play(FixtureVideo);
        QPointer<QMediaPlayer> first = stream.player();
        stream.play(FixtureVideo);
        // The guarded pointer shows that the first player is gone. Comparing addresses would not
        // do, since the new player may be given the same memory.
        QVERIFY(first.isNull());
        QVERIFY(stream.player());
        QCOMPARE(stream.player()->position(), 0);
    }

    void closeFromEndOfPlaybackHandler()
    {
        MediaVideoStream stream;
        stream.play(FixtureVideo);
        QPointer<QMediaPlayer> player = stream.player();
        int ends = 0;
        // The handler closes the stream while the player is still inside its emit, the situation
        // in which deleting the player at once would leave it running on freed memory.
        connect(&stream, &VideoStream::statusChanged, &stream, [&](VideoStream::Status status) {
            if (status == VideoStream::Status::EndOfPlayback) {
                ++ends;
                stream.close();
            }
        });
        emit player->mediaStatusChanged(QMediaPlayer::EndOfMedia);
        QCOMPARE(ends, 1);
        // The stream lets go of its player immediately, even though the player object still
        // exists.
        QVERIFY(!stream.player());
        // The player was emitting: it goes once control has left it.
        deleteDeferred();
        QVERIFY(player.isNull());
    }

    void streamDeletedFromItsOwnStatus()
    {
        // On the heap because its own handler deletes it; nothing below may touch the stream after
        // the emit.
        auto *stream = new MediaVideoStream;
        stream->play(FixtureVideo);
        QPointer<QMediaPlayer> player = stream->player();
        // The player must survive this deletion, as it is still emitting. It cannot simply be
        // destroyed together with the stream, and only goes with the deferred deletions below.
        connect(stream, &VideoStream::statusChanged, stream, [stream] { delete stream; });
        emit player->mediaStatusChanged(QMediaPlayer::EndOfMedia);
        deleteDeferred();
        QVERIFY(player.isNull());
    }

    void sinkFollowsThePlayer()
    {
        QVideoSink sink;
        MediaVideoStream stream;
        stream.setVideoSink(&sink);
        stream.play(FixtureVideo);
        // A sink set before play() is kept by the stream and given to the player it creates.
        QCOMPARE(stream.player()->videoSink(), &sink);

        QVideoSink other;
        stream.setVideoSink(&other);
        // A sink set during playback reaches the player already running, without a new play().
        QCOMPARE(stream.player()->videoSink(), &other);
        // The second sink is declared after the stream and so is destroyed before it; detaching it
        // here also checks that null is accepted.
        stream.setVideoSink(nullptr);
        QCOMPARE(stream.player()->videoSink(), nullptr);
    }

    void playerErrorIsReported()
    {
        DebugLogCapture log;
        MediaVideoStream stream;
        stream.play(FixtureVideo);
        QSignalSpy errors(&stream, &VideoStream::errorOccurred);
        // The text given here must come out twice: as the first argument of the stream's own
        // signal and in the log.
        emit stream.player()->errorOccurred(QMediaPlayer::FormatError, QStringLiteral("no decoder"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("no decoder"));
        QVERIFY(log.contains(QStringLiteral("no decoder")));
    }

    void factoryMakesTheStreams()
    {
        QObject owner;
        // With no factory set, create() makes a media stream, owned by the parent it is given.
        VideoStream *real = VideoStream::create(&owner);
        QVERIFY(qobject_cast<MediaVideoStream *>(real));
        QCOMPARE(real->parent(), &owner);

        QList<FakeVideoStream *> made;
        // From now on create() returns whatever this function makes. The list keeps the pointers
        // for comparison only; the parent owns the streams.
        VideoStream::setFactory([&made](QObject *parent) {
            made.append(new FakeVideoStream(parent));
            return made.last();
        });
        VideoStream *fake = VideoStream::create(&owner);
        QCOMPARE(made.size(), 1);
        QCOMPARE(fake, made.first());
    }

    void fakeRecordsAndReports()
    {
        FakeVideoStream stream;
        QSignalSpy statuses(&stream, &VideoStream::statusChanged);
        stream.play(QStringLiteral("ressources/video.mp4"));
        QVERIFY(stream.isPlaying());
        stream.reportStatus(VideoStream::Status::EndOfPlayback);
        // Reporting the end also ends the fake's playing state, before any close().
        QVERIFY(!stream.isPlaying());
        stream.close();
        // Paths are recorded as the caller gave them, not resolved against the application's
        // folder.
        QCOMPARE(stream.playedPaths(), QStringList {QStringLiteral("ressources/video.mp4")});
        QCOMPARE(stream.closeCount(), 1);
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(statuses.first().first().value<VideoStream::Status>(), VideoStream::Status::EndOfPlayback);
    }
};

VANTREL_TEST_MAIN(TestVideoStream)
#include "tst_videostream.moc"
