#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QList>
#include <QPair>

#include <functional>
#include <optional>

// Numeric properties to animate, each with its end value; they are set in this order at every step.
using TweenProperties = QList<QPair<QByteArray, qreal>>;

struct TweenOptions
{
    // Left unset, the animation uses Tween::defaultEase().
    std::optional<QEasingCurve> ease;
    // Runs once per displayed frame while the animation runs, after its properties are set.
    std::function<void()> onUpdate;
    // Runs once, when the animation reaches its end; never when it is cancelled or replaced.
    std::function<void()> onComplete;
};
