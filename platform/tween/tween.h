#pragma once

#include "tweenhandle.h"
#include "tweenoptions.h"

class QObject;

// The application's one clock for animations, timers and delayed calls, all moved by Qt's animation
// driver (tests install a stepped one). Durations are in seconds; a duration of 0 ends at once, inside
// the call. GUI thread only.
class Tween
{
public:
    // OutQuad: quick start, gentle landing, for every animation that names no ease.
    static QEasingCurve defaultEase();

    // Animates numeric properties (declared or dynamic) of `target` from their current values to the
    // given ones. Properties already animated on `target` are taken over from the animations running
    // them; an animation left with nothing to animate stops without its completion.
    static TweenHandle to(QObject *target, double seconds, const TweenProperties &properties,
                          const TweenOptions &options = {});
    // An animation without properties: runs `onComplete` after `seconds` unless the target's
    // animations are cancelled or the target is destroyed first.
    static TweenHandle timer(QObject *target, double seconds, std::function<void()> onComplete);
    // A call bound to no object: only its own handle cancels it.
    static TweenHandle delayedCall(double seconds, std::function<void()> callback);

    // Cancels every animation and timer of `target`; none of their completions run.
    static void killTweensOf(QObject *target);
    static bool isTweening(const QObject *target);
};
