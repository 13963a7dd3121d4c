/*
 * Forwards to the animation through a QPointer, which turns null once the animation is deleted.
 */
#include "tweenhandle.h"

#include "tweenanimation.h"

TweenHandle::TweenHandle(TweenAnimation *animation)
    : m_animation(animation)
{ }

void TweenHandle::cancel()
{
    if (m_animation)
        m_animation->cancel();
}

bool TweenHandle::isActive() const
{
    return m_animation && m_animation->isActive();
}
