#pragma once

#include "installedbackend.h"
#include "soundbackend.h"

#include <QList>
#include <QObject>
#include <QSet>

// Records every play in place of a sound device. It installs itself while it lives and puts the
// previous backend back when it goes. Every file loads unless listed in `unreadable`.
class FakeSoundBackend : public QObject, public SoundBackend
{
    Q_OBJECT

public:
    struct Play
    {
        QString file;
        qreal startVolume = 1.0;
        qreal volume = 1.0;
        int loops = 1;
        bool stopped = false;
        bool finished = false;
    };

    bool canLoad(const QString &filePath) override;
    SoundChannel *start(const QString &filePath, qreal volume, int loops, QObject *parent) override;

    QSet<QString> unreadable;

    const QList<Play> &plays() const { return m_plays; }
    // Plays of files whose path ends with `suffix`, e.g. "sons/clic.mp3".
    QList<Play> playsOf(const QString &suffix) const;
    // Plays neither stopped nor finished.
    int soundingCount() const;

    // Called by FakeSoundChannel.
    void recordStop(int index);
    void recordVolume(int index, qreal volume);
    void recordFinish(int index);

private:
    QList<Play> m_plays;
    InstalledBackend<SoundBackend> m_installed {this};
};
