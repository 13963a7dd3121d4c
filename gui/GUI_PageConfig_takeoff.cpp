#include "GUI_PageConfig.h"

#include "displaylist.h"
#include "displaytransform.h"
#include "tween.h"

using namespace DisplayList;

namespace {

constexpr double TiltSeconds = 0.75;
constexpr double FlightSeconds = 1.25;
constexpr double FadeBackSeconds = 0.75;
constexpr qreal TiltDegrees = -5;

// The name part of a class's picture and rotor overlay; any other text flies as "Light".
QLatin1String classPart(const QString &type)
{
    if (type == QLatin1String("Heavy"))
        return QLatin1String("heavy");
    if (type == QLatin1String("MedHeavy"))
        return QLatin1String("medheavy");
    if (type == QLatin1String("MedLight"))
        return QLatin1String("medlight");
    return QLatin1String("light");
}

} // namespace

QQuickItem *GUI_PageConfig::flyingPicture() const
{
    return child(this, QStringLiteral("holder_%1").arg(classPart(typeHelico)));
}

QQuickItem *GUI_PageConfig::flyingRotor() const
{
    return child(this, QStringLiteral("helice_%1_instance").arg(classPart(typeHelico)));
}

void GUI_PageConfig::TakeOff()
{
    hideBubble();
    QQuickItem *picture = flyingPicture();
    if (!picture)
        return;
    TweenOptions options;
    options.onComplete = [this] { FinRotateHelico(); };
    Tween::to(DisplayTransform::ensure(picture), TiltSeconds, {{"rotation", TiltDegrees}}, options);
    if (QQuickItem *rotor = flyingRotor())
        Tween::to(DisplayTransform::ensure(rotor), TiltSeconds, {{"rotation", TiltDegrees}});
}

void GUI_PageConfig::FinRotateHelico()
{
    QQuickItem *picture = flyingPicture();
    if (!picture)
        return;
    // Every class flies the heavy helicopter's width, so each leaves the window whatever its size.
    QQuickItem *heavy = child(this, QStringLiteral("holder_heavy"));
    const qreal out = heavy ? -displayWidth(heavy) : -displayWidth(picture);
    TweenOptions options;
    options.ease = QEasingCurve(QEasingCurve::InExpo);
    options.onComplete = [this] { FinAnimHelico(); };
    Tween::to(picture, FlightSeconds, {{"x", out}}, options);
    if (QQuickItem *rotor = flyingRotor()) {
        TweenOptions beside;
        beside.ease = options.ease;
        Tween::to(rotor, FlightSeconds, {{"x", out}}, beside);
    }
}

void GUI_PageConfig::FinAnimHelico()
{
    ReplaceHelico();
    reFadeHelicos();
}

void GUI_PageConfig::reFadeHelicos()
{
    for (const QString &name : {QStringLiteral("text_mission"), QStringLiteral("phrase_mission")}) {
        if (QQuickItem *item = child(this, name)) {
            item->setOpacity(0);
            setShown(item, true);
            Tween::to(item, FadeBackSeconds, {{"opacity", 1}});
        }
    }
    for (QQuickItem *item : {flyingPicture(), flyingRotor()}) {
        if (item)
            Tween::to(item, FadeBackSeconds, {{"opacity", 1}});
    }
}
