/*
 * A release lights the highlight and restarts a single timer, so an earlier release's timer cannot
 * darken it early.
 */
#include "mission_moins.h"

#include "tween.h"

mission_moins::mission_moins(QQuickItem *parent)
    : HighlightButton(QStringLiteral("instance_on"), parent)
{ }

void mission_moins::onRelease()
{
    light(true);
    m_unlight.cancel();
    m_unlight = Tween::timer(this, 0.2, [this] { light(false); });
}
