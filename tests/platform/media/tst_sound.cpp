/*
 * Checks how a sound loads, plays and cleans up its channels, with a fake backend that records
 * each play in place of a device. Loading finishes in the event loop, so a test turns the loop
 * once between load() and the play it wants recorded. A play hands back a channel that is stopped,
 * finished or adjusted by itself, and the backend's records show what reached the device. The last
 * tests use the media backend instead, with and without a usable audio output.
 */
#include "apppaths.h"
#include "debuglogcapture.h"
#include "fakesoundbackend.h"
#include "fakesoundchannel.h"
#include "mediasoundbackend.h"
#include "sound.h"
#include "soundchannel.h"
#include "testmain.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSignalSpy>

namespace {
// Relative to the application's folder. The backend records the resolved path, so comparisons go
// through AppPaths::resolve().
const QString Click = QStringLiteral("ressources/sons/clic.mp3");

// A system without audio outputs that counts how often it was asked for them.
class CountingMediaBackend : public MediaSoundBackend
{
public:
    int queries = 0;

protected:
    // The base class calls this to learn whether there is an output. It has to remember the
    // answer, as audioOutputsAreAskedForOnce() expects a single call for a thousand plays.
    bool queryOutputs() override
    {
        ++queries;
        return false;
    }
};

// deleteLater() only posts an event. A null receiver means every object, so this carries out all
// pending deletions now, and guarded pointers and child counts can be checked right after it.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Where a test has both a backend and a sound, the backend is declared first. Locals are destroyed
// in reverse order, so the sound goes while its backend still exists.
class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppPaths::setAppDir(QStringLiteral(VANTREL_FIXTURES_DIR "/media")); }
    void cleanup() { AppPaths::setAppDir(QString()); }

    void loadCompletesLater()
    {
        FakeSoundBackend backend;
        Sound sound;
        QSignalSpy loaded(&sound, &Sound::loaded);
        sound.load(Click);
        QCOMPARE(sound.state(), Sound::State::Loading);
        QCOMPARE(loaded.count(), 0);
        // Not loaded yet: the play is silent and reaches no device.
        SoundChannel *early = sound.play();
        // Even a play that cannot sound returns a channel, so callers use the result without
        // checking for null.
        QVERIFY(!early->isPlaying());
        QVERIFY(backend.plays().isEmpty());

        // Delivers the end of the load; until then the state stays Loading.
        QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), 1);
        QVERIFY(sound.isLoaded());
        sound.play();
        QCOMPARE(backend.plays().size(), 1);
        QCOMPARE(backend.plays().first().file, AppPaths::resolve(Click));
    }

    // The first two columns are what the caller passes, the last two what must reach the backend.
    // A volume of 3.0 is cut to 1.0, a loop count of 0 becomes 1, and 999 passes unchanged.
    void playPassesVolumeAndLoops_data()
    {
        QTest::addColumn<qreal>("volume");
        QTest::addColumn<int>("loops");
        QTest::addColumn<qreal>("playedVolume");
        QTest::addColumn<int>("playedLoops");
        QTest::newRow("click") << 1.0 << 1 << 1.0 << 1;
        QTest::newRow("helicopter loop") << 0.5 << 999 << 0.5 << 999;
        QTest::newRow("no loop count plays once") << 1.0 << 0 << 1.0 << 1;
        QTest::newRow("volume out of range") << 3.0 << 1 << 1.0 << 1;
    }

    void playPassesVolumeAndLoops()
    {
        QFETCH(qreal, volume);
        QFETCH(int, loops);
        QFETCH(qreal, playedVolume);
        QFETCH(int, playedLoops);
        FakeSoundBackend backend;
        Sound sound;
        sound.load(Click);
        QCoreApplication::processEvents();
        SoundChannel *channel = sound.play(volume, loops);
        QVERIFY(channel->isPlaying());
        QCOMPARE(channel->volume(), playedVolume);
        QCOMPARE(backend.plays().size(), 1);
        // Checked twice on purpose: the channel reports its volume, and the backend must have
        // received the same value when the play began.
        QCOMPARE(backend.plays().first().startVolume, playedVolume);
        QCOMPARE(backend.plays().first().loops, playedLoops);
    }

    void playsOverlapAndStopAlone()
    {
        FakeSoundBackend backend;
        Sound sound;
        sound.load(Click);
        QCoreApplication::processEvents();
        SoundChannel *first = sound.play();
        SoundChannel *second = sound.play();
        // Each sounding play gets its own channel, so that stopping one leaves the other alone.
        QVERIFY(first != second);
        QCOMPARE(backend.soundingCount(), 2);

        first->stop();
        QVERIFY(!first->isPlaying());
        QVERIFY(second->isPlaying());
        QCOMPARE(backend.plays().at(0).stopped, true);
        QCOMPARE(backend.plays().at(1).stopped, false);
        QCOMPARE(backend.soundingCount(), 1);

        // Stopping again, or after the end, records nothing new.
        first->stop();
        // The fake backend hands out channels of this type, which makes the cast valid. finish()
        // stands for the sound reaching its natural end.
        static_cast<FakeSoundChannel *>(second)->finish();
        second->stop();
        // The play had already ended, so the late stop() must not turn a finished record into a
        // stopped one.
        QCOMPARE(backend.plays().at(1).stopped, false);
        QCOMPARE(backend.plays().at(1).finished, true);
        QCOMPARE(backend.soundingCount(), 0);
    }

    void volumeOfAPlayingChannel()
    {
        FakeSoundBackend backend;
        Sound sound;
        sound.load(QStringLiteral("ressources/sons/helico.mp3"));
        QCoreApplication::processEvents();
        SoundChannel *loop = sound.play(1.0, 999);
        loop->setVolume(0.5);
        // The record is found by the end of the path, without its leading folder.
        QCOMPARE(backend.playsOf(QStringLiteral("sons/helico.mp3")).size(), 1);
        // The record keeps two volumes: the current one follows setVolume(), while startVolume
        // stays at what play() was given.
        QCOMPARE(backend.plays().first().volume, 0.5);
        QCOMPARE(backend.plays().first().startVolume, 1.0);
    }

    // finished() tells listeners that a sound ran out by itself. Emitting it from stop() as well
    // would make a cancelled sound look like a completed one.
    void finishedOnlyAtTheEnd()
    {
        FakeSoundBackend backend;
        Sound sound;
        sound.load(Click);
        QCoreApplication::processEvents();
        SoundChannel *stopped = sound.play();
        SoundChannel *ended = sound.play();
        QSignalSpy stoppedFinished(stopped, &SoundChannel::finished);
        QSignalSpy endedFinished(ended, &SoundChannel::finished);
        stopped->stop();
        static_cast<FakeSoundChannel *>(ended)->finish();
        QCOMPARE(stoppedFinished.count(), 0);
        QCOMPARE(endedFinished.count(), 1);
    }

    void unreadableSoundIsSilent()
    {
        FakeSoundBackend backend;
        // Must be entered before load(), which is when the backend decides whether the file can be
        // read.
        backend.unreadable.insert(QStringLiteral("sons/clic.mp3"));
        DebugLogCapture log;
        Sound sound;
        QSignalSpy failed(&sound, &Sound::loadFailed);
        sound.load(Click);
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(sound.state(), Sound::State::Failed);
        // The log names the path as the caller gave it.
        QVERIFY(log.contains(Click));

        // After a failed load the channel is a silent one: stop() and setVolume() may be called on
        // it and nothing reaches the backend.
        SoundChannel *channel = sound.play();
        QVERIFY(channel);
        QVERIFY(!channel->isPlaying());
        channel->stop();
        channel->setVolume(0.3);
        QVERIFY(backend.plays().isEmpty());
    }

    void newerLoadReplacesOlder()
    {
        FakeSoundBackend backend;
        Sound sound;
        QSignalSpy loaded(&sound, &Sound::loaded);
        sound.load(QStringLiteral("ressources/sons/old.mp3"));
        sound.load(Click);
        QCoreApplication::processEvents();
        // Two loads but one signal: the result of the older one is dropped, and the play below
        // uses the newer file.
        QCOMPARE(loaded.count(), 1);
        sound.play();
        QCOMPARE(backend.plays().first().file, AppPaths::resolve(Click));
    }

    void fakeBackendInstallsWhileItLives()
    {
        // The fake installs itself when constructed and puts the previous backend back when
        // destroyed, so a test only has to declare it.
        SoundBackend *before = SoundBackend::instance();
        {
            FakeSoundBackend backend;
            QCOMPARE(SoundBackend::instance(), &backend);
        }
        QCOMPARE(SoundBackend::instance(), before);
    }

    void mediaBackendLoadsOnlyExistingFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loads");
        QTest::newRow("mp3") << QStringLiteral("click.mp3") << true;
        QTest::newRow("missing") << QStringLiteral("ressources/sons/none.mp3") << false;
        QTest::newRow("folder") << QString() << false;
    }

    void mediaBackendLoadsOnlyExistingFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, loads);
        // No backend is installed here, so the load goes through the one SoundBackend::instance()
        // gives by default.
        Sound sound;
        QSignalSpy failed(&sound, &Sound::loadFailed);
        sound.load(path);
        QCoreApplication::processEvents();
        QCOMPARE(sound.isLoaded(), loads);
        // A file that loads reports no failure, any other path exactly one.
        QCOMPARE(failed.count(), loads ? 0 : 1);
    }

    void pastPlaysLeaveNothingBehind()
    {
        FakeSoundBackend backend;
        Sound sound;
        sound.load(Click);
        QCoreApplication::processEvents();
        // Taken after loading, so the count already includes the idle channel, and only channels
        // added by plays can raise it.
        const int before = int(sound.children().size());
        QPointer<SoundChannel> loop = sound.play(0.5, 999);
        // Guarded pointers turn null when their object is destroyed, which makes the deletions
        // visible. They end up holding the last stopped channel (i = 999) and the last finished
        // one (i = 998).
        QPointer<SoundChannel> stopped;
        QPointer<SoundChannel> ended;
        for (int i = 0; i < 1000; ++i) {
            SoundChannel *channel = sound.play();
            if (i % 2) {
                channel->stop();
                stopped = channel;
            } else {
                static_cast<FakeSoundChannel *>(channel)->finish();
                ended = channel;
            }
        }
        flushDeletes();
        // The loop and the 1000 short plays: 1 + 1000.
        QCOMPARE(backend.plays().size(), 1001);
        QVERIFY(!stopped);
        QVERIFY(!ended);
        // Only the idle channel and the loop, still sounding, remain.
        QVERIFY(loop);
        QCOMPARE(int(sound.children().size()), before + 1);
        // The loop was the one extra child; once it is stopped and deleted the count is back where
        // it began.
        loop->stop();
        flushDeletes();
        QCOMPARE(int(sound.children().size()), before);
        // The idle channel outlives any number of plays and stops.
        SoundChannel *idle = sound.play();
        QVERIFY(idle);
        idle->stop();
        flushDeletes();
        QCOMPARE(int(sound.children().size()), before);
    }

    void audioOutputsAreAskedForOnce()
    {
        CountingMediaBackend backend;
        SoundBackend::setInstance(&backend);
        Sound sound;
        sound.load(QStringLiteral("click.mp3"));
        QCoreApplication::processEvents();
        // Loading depends on the file alone: it succeeds although the backend has no output.
        QVERIFY(sound.isLoaded());
        for (int i = 0; i < 1000; ++i)
            sound.play();
        // Uninstalled by hand while the backend still exists. Unlike the fake, this one does not
        // remove itself, and the global pointer would outlive the local object.
        SoundBackend::setInstance(nullptr);
        QCOMPARE(backend.queries, 1);
    }

    void noAudioDeviceIsQuiet()
    {
        // With a real output the sound would play and nothing would be logged, so there would be
        // nothing to check.
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("this machine has an audio output");
        DebugLogCapture log;
        MediaSoundBackend backend;
        SoundBackend::setInstance(&backend);
        Sound sound;
        sound.load(QStringLiteral("click.mp3"));
        QCoreApplication::processEvents();
        QVERIFY(sound.isLoaded());
        for (int i = 0; i < 3; ++i) {
            SoundChannel *channel = sound.play(0.5, 999);
            QVERIFY(!channel->isPlaying());
            channel->stop();
        }
        SoundBackend::setInstance(nullptr);
        // Three plays but one line: the missing output is reported once, not at each play.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().contains(QStringLiteral("no audio output")));
    }
};

VANTREL_TEST_MAIN(TestSound)
#include "tst_sound.moc"
