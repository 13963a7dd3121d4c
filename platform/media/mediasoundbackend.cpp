/*
 * Creates a channel for each sound to be played, or returns null when there is no output device or
 * the file is marked broken. The answer about devices is remembered and asked for again only after
 * Qt reports a change.
 */
#include "mediasoundbackend.h"

#include "debuglog.h"
#include "mediasoundchannel.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>

MediaSoundBackend::~MediaSoundBackend()
{
    // Also ends the connection whose lambda writes to this backend.
    delete m_devices.data();
}

bool MediaSoundBackend::canLoad(const QString &filePath)
{
    const QFileInfo info(filePath);
    return info.isFile() && info.isReadable() && info.size() > 0;
}

SoundChannel *MediaSoundBackend::start(const QString &filePath, qreal volume, int loops, QObject *parent)
{
    if (!hasOutput()) {
        // Logged once, however many sounds are asked for without a device.
        if (!m_reportedNoDevice) {
            m_reportedNoDevice = true;
            qCDebug(lcMedia) << "no audio output device, sounds are silent";
        }
        return nullptr;
    }
    if (m_broken.contains(filePath))
        return nullptr;
    return new MediaSoundChannel(this, filePath, volume, loops, parent);
}

void MediaSoundBackend::markBroken(const QString &filePath)
{
    if (m_broken.contains(filePath))
        return;
    m_broken.insert(filePath);
    qCDebug(lcMedia).noquote() << "cannot play sound" << filePath << "- it stays silent";
}

bool MediaSoundBackend::queryOutputs()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool MediaSoundBackend::hasOutput()
{
    if (!m_devices && QCoreApplication::instance()) {
        // Owned by the application so that it goes before the Qt Multimedia backend does.
        m_devices = new QMediaDevices(QCoreApplication::instance());
        // Connected before the first query made with it, so a later change clears the remembered
        // answer. The lambda only resets the flag; the next hasOutput() call does the query.
        QObject::connect(m_devices, &QMediaDevices::audioOutputsChanged, m_devices,
                         [this] { m_outputsKnown = false; });
    }
    if (!m_outputsKnown) {
        m_hasOutput = queryOutputs();
        m_outputsKnown = true;
    }
    return m_hasOutput;
}
