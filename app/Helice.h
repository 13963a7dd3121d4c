#pragma once

#include "scenenode.h"

// One rotor floor of the 3D menu: its scene node and what is left of its spin.
class Helice
{
public:
    void setModele(const SceneNode &node);
    // Stops the spin, then turns the node about its own Z axis by `angle` degrees.
    void Move(double angle);
    // A fling: the sign of `f` sets the direction, its size adds to the spin.
    void addRotation(double f);
    // One displayed frame of the spin: it slows down by 2 and turns the node by force / 20 degrees.
    void Update();

    SceneNode modele;
    double force = 0;
    double vitesse = 0.5;
    int sens = 1;

    static constexpr double FORCE_MAX = 360;
    static constexpr double FRICTION = 2;
};
