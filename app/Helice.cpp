#include "Helice.h"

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
