#include "Main.h"

#include "debuglog.h"
#include "pointerevent.h"
#include "tween.h"

#include <cmath>

namespace {

// The pivot's X and Y angles carry the opposite sign of the menu's figures, which were set for a camera at
// -33 in a left-handed frame: in Qt Quick 3D (right-handed, camera at +33) the same angle swings the camera
// the other way. So a downward drag raises the camera over the rotor, as if the visitor pulled it down,
// and tilting the device back looks down on it.
constexpr double PivotSign = -1;

// Where the floor hint runs along each floor (0 the ground floor, then floors 1 to 3).
constexpr double HintHeights[] = {-2, 2.7, 1.3, -0.5};
constexpr double HintStartX = -7;
constexpr double HintHidden = 0.01;
constexpr double HintShown = 0.99;

} // namespace

PickHit Main::pickAtPointer() const
{
    return mouse.pick(m_stage ? m_stage->pointerPosition() : QPointF());
}

void Main::onClickEvent(const PickHit &)
{
    const PickHit hit = pickAtPointer();
    if (!hit.isValid())
        return;
    objetClique = hit.node.name();
    bTap = true;
    qCDebug(lcVantrel).noquote() << "over name : " + objetClique;
}

void Main::ClicDownEtage(const PickHit &)
{
    const PickHit hit = pickAtPointer();
    if (hit.isValid())
        SelectEtage(hit.node);
}

Helice *Main::floorOfName(const QString &name)
{
    if (name == QLatin1String("etage_4"))
        return &Etage_RDC;
    if (name == QLatin1String("etage_1"))
        return &Etage_1;
    if (name == QLatin1String("etage_2"))
        return &Etage_2;
    if (name == QLatin1String("etage_3"))
        return &Etage_3;
    return nullptr;
}

Helice *Main::floorNumber(unsigned n)
{
    Helice *floors[] = {&Etage_RDC, &Etage_1, &Etage_2, &Etage_3};
    return n < 4 ? floors[n] : nullptr;
}

void Main::SelectEtage(const SceneNode &node)
{
    // A blade lies directly under its floor; the background and loose objects select none.
    Helice *floor = floorOfName(node.name());
    if (!floor && node.name() != QLatin1String("background"))
        floor = floorOfName(node.parent().name());
    Etage_select = floor;
    if (Etage_select)
        Etage_select->Move(0);
}

void Main::stopFloorHint()
{
    if (pivot_helper.object())
        Tween::killTweensOf(pivot_helper.object());
    if (mat_helper.object()) {
        Tween::killTweensOf(mat_helper.object());
        mat_helper.setFade(float(HintHidden));
    }
}

void Main::onMouseDown(PointerEvent &e)
{
    // The hint hand's pulsing and every delayed hint start are bound to it.
    if (QQuickItem *helper = overlayChild(QStringLiteral("helper"))) {
        helper->setVisible(false);
        Tween::killTweensOf(helper);
    }
    stopFloorHint();
    fMoveX = 0;
    foldX = e.stagePosition().x();
    foldY = e.stagePosition().y();
    bClic = true;
}

void Main::onMouseMove(PointerEvent &e)
{
    if (!bClic)
        return;
    bTap = false;
    const QPointF pointer = e.stagePosition();
    fMoveX = pointer.x() - foldX;
    foldX = pointer.x();
    if (Etage_select)
        Etage_select->Move(-fMoveX / 4);
    if (!isCompatibleAccelerometre) {
        if (!m_cameraPivot.isNull())
            m_cameraPivot.rotateX(float(PivotSign * (pointer.y() - foldY) / 100));
        foldY = pointer.y();
    }
}

void Main::onMouseUp(PointerEvent &)
{
    bClic = false;
    endArrowPress();
    // fMoveX is not a number only before the first press since the scene loaded.
    if (Etage_select && !std::isnan(fMoveX))
        Etage_select->addRotation(fMoveX * 4);
    // A fling or a tilt left by the drag moves on by itself from here.
    askNextMenuFrame();
    if (!bTap)
        return;
    bTap = false;
    routeTap(objetClique);
}

void Main::updateEvent()
{
    Etage_RDC.Update();
    Etage_1.Update();
    Etage_2.Update();
    Etage_3.Update();
    if (!(bClic || isCompatibleAccelerometre || m_cameraPivot.isNull())) {
        const float tilt = m_cameraPivot.eulerRotation().x();
        if (tilt > 1)
            m_cameraPivot.rotateX(-1);
        else if (tilt < -1)
            m_cameraPivot.rotateX(1);
    }
    askNextMenuFrame();
}

bool Main::menuWouldChange() const
{
    for (const Helice *floor : {&Etage_RDC, &Etage_1, &Etage_2, &Etage_3}) {
        if (floor->force > 0)
            return true;
    }
    if (bClic || isCompatibleAccelerometre || m_cameraPivot.isNull())
        return false;
    const float tilt = m_cameraPivot.eulerRotation().x();
    return tilt > 1 || tilt < -1;
}

void Main::askNextMenuFrame()
{
    if (scene && isMenuUpdating() && menuWouldChange())
        scene->requestFrame();
}

void Main::accelRollingAvg(qreal x, qreal y, qreal z)
{
    rollingX = x * FACTOR + rollingX * (1 - FACTOR);
    rollingY = y * FACTOR + rollingY * (1 - FACTOR);
    rollingZ = z * FACTOR + rollingZ * (1 - FACTOR);
}

void Main::updateAccelerometre(qreal x, qreal y, qreal z)
{
    accelRollingAvg(x, y, z);
    if (m_cameraPivot.isNull())
        return;
    const double wide = isEcranLarge ? 5 : 0;
    const double pitch = rollingZ * 90 / 15 - wide - 5;
    const double yaw = rollingX * 90 / 15;
    const QVector3D current = m_cameraPivot.eulerRotation();
    m_cameraPivot.setEulerRotation(QVector3D(float(PivotSign * pitch), float(PivotSign * yaw), current.z()));
}

void Main::TriggerHelper(unsigned n)
{
    Helice *floor = floorNumber(n);
    if (!floor) {
        qCDebug(lcVantrel).noquote() << "no floor" << n << "for the floor hint";
        return;
    }
    if (pivot_helper.isNull() || mat_helper.isNull())
        return;
    QVector3D position = pivot_helper.position();
    position.setY(float(HintHeights[n]));
    position.setX(float(HintStartX));
    pivot_helper.setPosition(position);

    mat_helper.setFade(float(HintHidden));
    QPointer<Main> self(this);
    TweenOptions fadeIn;
    // The slide starts again from where the hint stands, so that it ends 2.1 s after the start.
    fadeIn.onComplete = [self, floor] {
        if (self)
            self->TranslateHelper(*floor);
    };
    Tween::to(mat_helper.object(), 0.1, {{SceneMaterial::fadeProperty(), HintShown}}, fadeIn);
    TranslateHelper(*floor);
}

void Main::TranslateHelper(Helice &floor)
{
    if (pivot_helper.isNull())
        return;
    QPointer<Main> self(this);
    Helice *turned = &floor;
    TweenOptions slide;
    slide.onUpdate = [self, turned] {
        if (self)
            self->HelperMovePales(*turned);
    };
    slide.onComplete = [self] {
        if (self)
            self->FadeHelper();
    };
    Tween::to(pivot_helper.object(), 2, {{"x", 0}}, slide);
}

void Main::HelperMovePales(Helice &floor)
{
    floor.Move(-0.8);
}

void Main::FadeHelper()
{
    if (mat_helper.object())
        Tween::to(mat_helper.object(), 1, {{SceneMaterial::fadeProperty(), HintHidden}});
}
