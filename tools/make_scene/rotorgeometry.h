#pragma once

#include "meshbuilder.h"

#include <QMatrix4x4>

// The shapes of the rotor, in a Y-up frame centred on their floor or on the shaft's axis.
class RotorGeometry
{
public:
    static constexpr float bladeRoot = 1.2f;
    static constexpr float bladeTip = 5.4f;
    static constexpr float bladeHalfHeight = 0.31f;
    static constexpr float hubRadius = 1.3f;
    static constexpr float collarRadius = 0.95f;
    static constexpr float collarBottom = 0.44f;
    static constexpr float collarTop = 0.8f;

    // A slim panel from the hub to a rounded tip, pointing at `azimuthDegrees` (0 is +Z, 90 is +X), turned
    // about its own length by `pitchDegrees` like a turbine blade. `faces` gets both label faces, u running
    // to the viewer's right on each; `edges` gets the rim around it.
    static void blade(float azimuthDegrees, float pitchDegrees, MeshBuilder *faces, MeshBuilder *edges);
    static MeshBuilder hub();
    // The ring groove around the hub, where the blades come out.
    static MeshBuilder hubGroove();
    // A ring of small staggered vanes standing in the groove.
    static MeshBuilder hubVanes();
    static MeshBuilder collar();
    static MeshBuilder shaft();
    static MeshBuilder pedestal();
    static MeshBuilder backdrop(const QVector3D &centre);
    // A square facing +Z, its top edge `top` below the node's origin.
    static MeshBuilder hintPanel(float size, float top);

    // From the Y-up design frame to the frame of a floor node whose own Z axis points down.
    static QMatrix4x4 toFloorFrame();
};
