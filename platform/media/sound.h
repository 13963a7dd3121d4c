#pragma once

#include <QObject>

class SoundChannel;

// A short sound from a file (MP3 among others). Loading completes later, as an event; until it has,
// and when the file is missing or unreadable, play() is silent. Plays of one sound may overlap.
class Sound : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE load NOTIFY sourceChanged)

public:
    enum class State { Empty, Loading, Ready, Failed };
    Q_ENUM(State)

    explicit Sound(QObject *parent = nullptr);

    // The path is relative to the application's folder.
    void load(const QString &path);
    QString source() const { return m_source; }
    State state() const { return m_state; }
    bool isLoaded() const { return m_state == State::Ready; }

    // Plays from the start at `volume` (0 to 1), `loops` times in a row. The channel goes away soon after
    // its play ends or is stopped (see SoundChannel); a sound that cannot play returns its idle channel,
    // which lives as long as the sound.
    Q_INVOKABLE SoundChannel *play(qreal volume = 1.0, int loops = 1);

signals:
    void sourceChanged();
    void loaded();
    void loadFailed();

private:
    QString m_source;
    QString m_file;
    State m_state = State::Empty;
    int m_loadSerial = 0;
    SoundChannel *m_idle = nullptr;
};
