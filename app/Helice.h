#pragma once

#include "scenenode.h"

// One rotor floor of the 3D menu: its scene node and what is left of its spin.
class Helice
{
public:
    void setModele(const SceneNode &node);
    // Stops the spin, then turns the node about its own Z axis by `angle` degrees.
    void Move(double angle);

    SceneNode modele;
    double force = 0;
    double vitesse = 0.5;
    int sens = 1;
};
