/*
 * Fades items in and out by tweening their opacity.
 */
#include "CUtils.h"

#include "tween.h"

#include <QPointer>
#include <QQuickItem>

void CUtils::FadeIn(QQuickItem *clip, double temps)
{
    if (!clip || clip->isVisible())
        return;
    // Zeroed before showing, so the item does not flash at full opacity.
    clip->setOpacity(0);
    clip->setVisible(true);
    Tween::to(clip, temps, {{"opacity", 1.0}});
}

void CUtils::FadeOut(QQuickItem *clip, double temps)
{
    if (!clip || !clip->isVisible())
        return;
    // The item may be destroyed before the tween ends.
    QPointer<QQuickItem> item(clip);
    TweenOptions options;
    options.onComplete = [item] {
        if (!item)
            return;
        item->setVisible(false);
        item->setOpacity(1);
    };
    Tween::to(clip, temps, {{"opacity", 0.0}}, options);
}
