/*
 * Turns an already eased progress into property writes on the target, one linear mix per track.
 * The constructor reads the start values, updateCurrentValue() writes each step, and the end comes
 * through complete() or cancel(). Both check and set m_done, so whichever comes first wins and the
 * other does nothing.
 */
#include "tweenanimation.h"

#include "debuglog.h"
#include "tween.h"

TweenAnimation::TweenAnimation(QObject *target, int durationMs, const TweenProperties &properties,
                               const TweenOptions &options)
    : m_target(target)
    , m_bound(target != nullptr)
    , m_onUpdate(options.onUpdate)
    , m_onComplete(options.onComplete)
{
    // The target is dereferenced for each entry, so a null target requires an empty list.
    for (const auto &property : properties) {
        const QVariant current = target->property(property.first.constData());
        bool numeric = true;
        const qreal from = current.isValid() ? current.toDouble(&numeric) : 0.0;
        if (!numeric) {
            qCDebug(lcTween) << "property" << property.first << "of" << target << "is not numeric";
            continue;
        }
        if (!current.isValid())
            qCDebug(lcTween) << "property" << property.first << "of" << target << "starts from 0";
        m_tracks.append({property.first, from, property.second});
    }
    setDuration(durationMs);
    setEasingCurve(options.ease.value_or(Tween::defaultEase()));
    setStartValue(0.0);
    setEndValue(1.0);
    connect(this, &QAbstractAnimation::finished, this, &TweenAnimation::complete);
    if (target)
        connect(target, &QObject::destroyed, this, &TweenAnimation::cancel);
}

bool TweenAnimation::animates(const QByteArray &name) const
{
    for (const Track &track : m_tracks) {
        if (track.name == name)
            return true;
    }
    return false;
}

void TweenAnimation::dropProperty(const QByteArray &name)
{
    const bool had = hasProperties();
    m_tracks.removeIf([&name](const Track &track) { return track.name == name; });
    if (had && !hasProperties())
        cancel();
}

void TweenAnimation::cancel()
{
    if (m_done)
        return;
    // Set before stop(), which can emit finished() when the time already stands at the end;
    // complete() then returns early and the completion does not run.
    m_done = true;
    stop();
    deleteLater();
}

void TweenAnimation::updateCurrentValue(const QVariant &value)
{
    // Qt also computes a value when the key values are set and when the animation starts; the
    // properties move only with the clock's frames (a zero duration ends at once).
    if (m_done || state() != Running || (duration() > 0 && currentTime() == 0))
        return;
    // m_bound tells a target that has been destroyed from a delayed call that never had one.
    if (m_bound && !m_target) {
        cancel();
        return;
    }
    const qreal progress = value.toDouble();
    // A property's change may start a tween that takes tracks from this one: walk a copy.
    const QList<Track> tracks = m_tracks;
    for (const Track &track : tracks) {
        // From 10 to 30 at progress 0.25 this writes 7.5 + 7.5 = 15; at progress 1 the start value
        // drops out.
        m_target->setProperty(track.name.constData(), track.from * (1 - progress) + track.to * progress);
        if (m_done || !m_target)
            return;
    }
    if (m_onUpdate)
        m_onUpdate();
}

void TweenAnimation::complete()
{
    if (m_done)
        return;
    m_done = true;
    deleteLater();
    // The local copy keeps the callable alive even if the animation is deleted while it runs.
    const auto onComplete = m_onComplete;
    if (onComplete)
        onComplete();
}
