/*
 * Starts animations, timers and delayed calls as self-deleting TweenAnimation objects and returns
 * handles to them. Those with a target also go into one static list of weak pointers, through
 * which later calls on that target find what is still running. A delayed call has no target and so
 * stays out of that list.
 */
#include "tween.h"

#include "debuglog.h"
#include "tweenanimation.h"

#include <QCoreApplication>
#include <QList>

#include <cmath>

namespace {

// Animations bound to an object, for replacement and cancelling; ended ones are pruned as it is walked.
QList<QPointer<TweenAnimation>> &boundAnimations()
{
    static QList<QPointer<TweenAnimation>> animations;
    return animations;
}

QList<TweenAnimation *> activeAnimationsOf(const QObject *target)
{
    auto &all = boundAnimations();
    // Pruning first lets the loop below dereference every entry without a null check.
    all.removeIf([](const QPointer<TweenAnimation> &animation) { return !animation || !animation->isActive(); });
    QList<TweenAnimation *> found;
    for (const auto &animation : std::as_const(all)) {
        if (animation->target() == target)
            found.append(animation);
    }
    return found;
}

int toMilliseconds(double seconds)
{
    // NaN, infinite and negative durations become 0, and so does 0.0004 s by rounding.
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return int(std::lround(seconds * 1000));
}

TweenHandle start(QObject *target, double seconds, const TweenProperties &properties, const TweenOptions &options)
{
    auto *animation = new TweenAnimation(target, toMilliseconds(seconds), properties, options);
    // Parented to the application so that animations still running at exit go with it.
    animation->setParent(QCoreApplication::instance());
    // Listed before start(), because a zero duration sets the properties inside that call and code
    // reacting to them must be able to find this animation.
    if (target)
        boundAnimations().append(animation);
    TweenHandle handle(animation);
    animation->start();
    return handle;
}

} // namespace

QEasingCurve Tween::defaultEase()
{
    return QEasingCurve(QEasingCurve::OutQuad);
}

TweenHandle Tween::to(QObject *target, double seconds, const TweenProperties &properties, const TweenOptions &options)
{
    if (!target) {
        qCDebug(lcTween) << "no target to animate";
        return {};
    }
    // An animation of x and y that loses x here goes on with y. Timers have no properties, so they
    // are left alone.
    for (TweenAnimation *running : activeAnimationsOf(target)) {
        for (const auto &property : properties) {
            if (running->animates(property.first))
                running->dropProperty(property.first);
        }
    }
    return start(target, seconds, properties, options);
}

TweenHandle Tween::timer(QObject *target, double seconds, std::function<void()> onComplete)
{
    TweenOptions options;
    options.onComplete = std::move(onComplete);
    return to(target, seconds, {}, options);
}

TweenHandle Tween::delayedCall(double seconds, std::function<void()> callback)
{
    TweenOptions options;
    options.onComplete = std::move(callback);
    return start(nullptr, seconds, {}, options);
}

void Tween::killTweensOf(QObject *target)
{
    if (!target)
        return;
    for (TweenAnimation *animation : activeAnimationsOf(target))
        animation->cancel();
}

bool Tween::isTweening(const QObject *target)
{
    return target && !activeAnimationsOf(target).isEmpty();
}
