#include "sound.h"

#include "apppaths.h"
#include "debuglog.h"
#include "soundbackend.h"
#include "soundchannel.h"

Sound::Sound(QObject *parent)
    : QObject(parent)
    , m_idle(new SoundChannel(this))
{ }

void Sound::load(const QString &path)
{
    m_source = path;
    m_file = AppPaths::resolve(path);
    m_state = State::Loading;
    const int serial = ++m_loadSerial;
    emit sourceChanged();
    QMetaObject::invokeMethod(
        this,
        [this, serial] {
            // A newer load has replaced this one.
            if (serial != m_loadSerial)
                return;
            if (SoundBackend::instance()->canLoad(m_file)) {
                m_state = State::Ready;
                emit loaded();
            } else {
                m_state = State::Failed;
                qCDebug(lcMedia).noquote() << "cannot load sound" << m_source;
                emit loadFailed();
            }
        },
        Qt::QueuedConnection);
}

SoundChannel *Sound::play(qreal volume, int loops)
{
    if (m_state != State::Ready)
        return m_idle;
    // A loop count of 0 or less plays once.
    SoundChannel *channel = SoundBackend::instance()->start(m_file, volume, qMax(1, loops), this);
    return channel ? channel : m_idle;
}
