#pragma once

#include "tweenoptions.h"

#include <QPointer>
#include <QVariantAnimation>

// One animation of the tween facility: eases a progress from 0 to 1 on Qt's animation clock and sets
// its target's properties from it. Without properties it is a timer; without a target, a stand-alone
// delayed call. It deletes itself once it has completed or been cancelled.
class TweenAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    TweenAnimation(QObject *target, int durationMs, const TweenProperties &properties, const TweenOptions &options);

    QObject *target() const { return m_target; }
    bool isActive() const { return !m_done; }
    bool animates(const QByteArray &name) const;
    bool hasProperties() const { return !m_tracks.isEmpty(); }

    // Stops animating `name` and leaves the other properties running; an animation left with nothing
    // to animate is cancelled.
    void dropProperty(const QByteArray &name);
    // Stops without running the completion.
    void cancel();

protected:
    void updateCurrentValue(const QVariant &value) override;

private:
    struct Track
    {
        QByteArray name;
        qreal from = 0;
        qreal to = 0;
    };

    void complete();

    QPointer<QObject> m_target;
    bool m_bound = false;
    bool m_done = false;
    QList<Track> m_tracks;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
};
