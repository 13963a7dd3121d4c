/*
 * Turns a rotor node directly by an angle, or by a decaying spin.
 */
#include "Helice.h"

#include <QtGlobal>
#include <cmath>

void Helice::setModele(const SceneNode &node)
{
    modele = node;
}

void Helice::Move(double angle)
{
    force = 0;
    if (!modele.isNull())
        modele.rotateZ(float(angle));
}

void Helice::addRotation(double f)
{
    sens = f < 0 ? -1 : 1;
    force += std::abs(f);
}

void Helice::Update()
{
    if (force <= 0)
        return;
    // A fling of 400 is cut to 360: 360 * 0.5 / 10 turns the node 18 degrees.
    force -= FRICTION;
    force = qMin(force, FORCE_MAX);
    if (!modele.isNull())
        modele.rotateZ(float(-sens * vitesse * force / 10));
}
