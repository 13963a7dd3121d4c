#pragma once

#include <QPointer>

class TweenAnimation;

// Refers to one animation, timer or delayed call of the tween facility; it stays valid (and inactive)
// after the animation has ended.
class TweenHandle
{
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenAnimation *animation);

    // Stops it without running its completion; nothing happens once it has ended.
    void cancel();
    bool isActive() const;

private:
    QPointer<TweenAnimation> m_animation;
};
