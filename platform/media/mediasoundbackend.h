#pragma once

#include "soundbackend.h"

#include <QPointer>
#include <QSet>

class QMediaDevices;

// Plays each channel through its own QMediaPlayer and QAudioOutput, so that plays overlap. Without an
// output device every play is silent, with one line in the debug log for the whole run.
class MediaSoundBackend : public SoundBackend
{
public:
    MediaSoundBackend() = default;
    ~MediaSoundBackend() override;

    bool canLoad(const QString &filePath) override;
    SoundChannel *start(const QString &filePath, qreal volume, int loops, QObject *parent) override;

    // A file that failed to decode once is not tried again.
    void markBroken(const QString &filePath);

protected:
    // Asks the system for its audio outputs. Costly: asked once, then again only after the system
    // reports that its outputs changed.
    virtual bool queryOutputs();

private:
    bool hasOutput();

    QSet<QString> m_broken;
    QPointer<QMediaDevices> m_devices;
    bool m_outputsKnown = false;
    bool m_hasOutput = false;
    bool m_reportedNoDevice = false;
};
