#include "mediasoundbackend.h"

#include "debuglog.h"
#include "mediasoundchannel.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>

bool MediaSoundBackend::canLoad(const QString &filePath)
{
    const QFileInfo info(filePath);
    return info.isFile() && info.isReadable() && info.size() > 0;
}

SoundChannel *MediaSoundBackend::start(const QString &filePath, qreal volume, int loops, QObject *parent)
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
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
