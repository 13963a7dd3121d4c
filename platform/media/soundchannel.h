#pragma once

#include <QObject>

// One play of a sound. A channel made with only a parent is idle: it never sounds, and stopping it or
// changing its volume does nothing audible. Backends derive from it for the plays they start; such a
// channel deletes itself once its play has ended or been stopped (at the next turn of the event loop),
// so that a sound played for days keeps no trace of its past plays: hold it in a QPointer.
class SoundChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal volume READ volume WRITE setVolume)

public:
    explicit SoundChannel(QObject *parent = nullptr);

    Q_INVOKABLE void stop();
    bool isPlaying() const { return m_playing; }
    qreal volume() const { return m_volume; }
    void setVolume(qreal volume);
    int loops() const { return m_loops; }

signals:
    // The play came to its end by itself, all loops done (not after stop()).
    void finished();

protected:
    SoundChannel(qreal volume, int loops, QObject *parent);

    virtual void halt() { }
    virtual void applyVolume() { }
    void markFinished();

private:
    qreal m_volume = 1.0;
    int m_loops = 0;
    bool m_playing = false;
};
