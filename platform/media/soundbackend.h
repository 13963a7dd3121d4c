#pragma once

#include <QString>

class QObject;
class SoundChannel;

// What plays sounds: Qt Multimedia by default, a FakeSoundBackend in tests.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    // Whether the file can serve as a sound; asked once per load.
    virtual bool canLoad(const QString &filePath) = 0;
    // Starts a play of the file from its start, `loops` times in a row (at least once). Returns
    // nullptr when the play cannot sound at all; the caller then hands out an idle channel.
    virtual SoundChannel *start(const QString &filePath, qreal volume, int loops, QObject *parent) = 0;

    static SoundBackend *instance();
    // nullptr puts the default backend back.
    static void setInstance(SoundBackend *backend);
};
