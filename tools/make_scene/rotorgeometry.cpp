/*
 * Builds the rotor's meshes from MeshBuilder's lathes, cylinders, boxes and quads. The parts that
 * ride on a floor are modelled Y-up and end with toFloorFrame(), because their parent node is
 * turned a quarter about X; the shaft, pedestal, backdrop and hint panel skip that step and stay
 * in scene axes. No state is shared beyond the header's dimensions, yet hub, groove and collar
 * close each other's gaps, so their radii and heights have to change together.
 */
#include "rotorgeometry.h"

#include <QtMath>

namespace {

struct OutlinePoint
{
    float r;
    float h;
};

// A straight taper from 0.31 at the root to 0.215 at r = 5.185, then a quarter circle falling to 0
// at r = 5.4. Both parts give 0.215 where they meet, so the outline has no step.
float halfHeightAt(float r)
{
    const float tipRadius = 0.215f;
    const float tipCentre = RotorGeometry::bladeTip - tipRadius;
    if (r <= tipCentre) {
        const float t = (r - RotorGeometry::bladeRoot) / (tipCentre - RotorGeometry::bladeRoot);
        return RotorGeometry::bladeHalfHeight + (tipRadius - RotorGeometry::bladeHalfHeight) * t;
    }
    const float d = r - tipCentre;
    // Rounding can carry d slightly past the radius at the tip; the clamp then gives 0 instead of
    // NaN.
    return std::sqrt(qMax(0.f, tipRadius * tipRadius - d * d));
}

// Samples along the blade: even over the straight part, denser around the rounded tip.
QVector<float> bladeStations()
{
    const float tipRadius = 0.215f;
    const float tipCentre = RotorGeometry::bladeTip - tipRadius;
    QVector<float> stations;
    const int straight = 16;
    for (int i = 0; i <= straight; ++i)
        stations.append(RotorGeometry::bladeRoot + (tipCentre - RotorGeometry::bladeRoot) * float(i) / straight);
    const int round = 10;
    // Starts at 1 because the straight part already ended on tipCentre. The sine shrinks the steps
    // from about 0.034 to 0.003, where the outline turns fastest.
    for (int i = 1; i <= round; ++i)
        stations.append(tipCentre + tipRadius * std::sin(float(M_PI) / 2.f * float(i) / round));
    return stations;
}

} // namespace

QMatrix4x4 RotorGeometry::toFloorFrame()
{
    // (x, y, z) in the design frame is (x, z, -y) in the floor's frame, the inverse of the floor node's
    // quarter turn about X.
    return QMatrix4x4(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1);
}

// Appends to both builders, so neither pointer may be null.
void RotorGeometry::blade(float azimuthDegrees, float pitchDegrees, MeshBuilder *faces, MeshBuilder *edges)
{
    const float halfThickness = 0.03f;
    const QVector<float> stations = bladeStations();
    const float length = bladeTip - bladeRoot;

    // Built pointing along +X with face A towards +Z, then turned into place.
    MeshBuilder a;
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 0;
        const float z = front ? halfThickness : -halfThickness;
        const QVector3D normal(0, 0, front ? 1 : -1);
        const int first = int(a.positions().size());
        for (const float r : stations) {
            const float h = halfHeightAt(r);
            const float along = (r - bladeRoot) / length;
            const float u = front ? along : 1.f - along;
            // v follows the height, so the narrowing blade crops the label instead of squeezing
            // it: 0 and 1 at the root, about 0.15 and 0.85 at h = 0.215, and 0.5 for both at the
            // tip.
            const float vTop = (bladeHalfHeight - h) / (2.f * bladeHalfHeight);
            const float vBottom = (bladeHalfHeight + h) / (2.f * bladeHalfHeight);
            a.addVertex({r, h, z}, normal, {u, vTop});
            a.addVertex({r, -h, z}, normal, {u, vBottom});
        }
        for (int i = 0; i + 1 < stations.size(); ++i) {
            const int t0 = first + 2 * i;
            if (front)
                a.addQuad(t0, t0 + 1, t0 + 3, t0 + 2);
            else
                a.addQuad(t0, t0 + 2, t0 + 3, t0 + 1);
        }
    }

    // The rim: along the top from root to tip, around the tip, back along the bottom.
    QVector<OutlinePoint> outline;
    for (const float r : stations)
        outline.append({r, halfHeightAt(r)});
    // Starts one before the last station so that the tip enters the outline only once: 27 stations
    // make 53 points.
    for (int i = int(stations.size()) - 2; i >= 0; --i)
        outline.append({stations[i], -halfHeightAt(stations[i])});
    MeshBuilder rim;
    float travelled = 0.f;
    for (int i = 0; i < outline.size(); ++i) {
        const OutlinePoint prev = outline[qMax(0, i - 1)];
        const OutlinePoint next = outline[qMin(int(outline.size()) - 1, i + 1)];
        const QVector3D tangent(next.r - prev.r, next.h - prev.h, 0);
        // The left of the direction of travel, which is outwards: up along the top, +X at the tip,
        // down along the bottom.
        const QVector3D normal(-tangent.y(), tangent.x(), 0);
        if (i > 0)
            travelled += QVector2D(outline[i].r - outline[i - 1].r, outline[i].h - outline[i - 1].h).length();
        rim.addVertex({outline[i].r, outline[i].h, halfThickness}, normal, {travelled / 2.f, 0.f});
        rim.addVertex({outline[i].r, outline[i].h, -halfThickness}, normal, {travelled / 2.f, 0.06f});
    }
    // Nothing joins the last point to the first. The open root end lies at radius 1.2, hidden
    // behind the groove's floor at 1.25.
    for (int i = 0; i + 1 < outline.size(); ++i) {
        const int p = 2 * i;
        rim.addQuad(p, p + 2, p + 3, p + 1);
    }

    // Vertices meet these turns in reverse order: pitch about the blade's own length, then
    // azimuth, then the floor frame. The 90 comes off because the blade is built along +X, which
    // is azimuth 90.
    QMatrix4x4 place = toFloorFrame();
    place.rotate(azimuthDegrees - 90.f, 0, 1, 0);
    place.rotate(pitchDegrees, 1, 0, 0);
    a.transform(place);
    rim.transform(place);

    faces->append(a);
    edges->append(rim);
}

// Leaves two openings in the outer wall: heights 0.44 to 0.8 for collar(), and 0.12 to -0.12 for
// hubGroove(). The inner radius 0.45 is the shaft's.
MeshBuilder RotorGeometry::hub()
{
    MeshBuilder m;
    m.addLathe({{0.45f, collarTop}, {collarRadius, collarTop}}, 64, 3.f);
    m.addLathe({{collarRadius, collarBottom}, {1.15f, collarBottom}, {hubRadius, 0.34f}, {hubRadius, 0.12f}}, 64, 3.f);
    m.addLathe({{hubRadius, -0.12f}, {hubRadius, -0.34f}, {1.15f, -0.44f}, {0.45f, -0.44f}}, 64, 3.f);
    m.transform(toFloorFrame());
    return m;
}

MeshBuilder RotorGeometry::hubGroove()
{
    MeshBuilder m;
    m.addLathe({{hubRadius, 0.12f}, {1.25f, 0.09f}, {1.25f, -0.09f}, {hubRadius, -0.12f}}, 64, 3.f);
    m.transform(toFloorFrame());
    return m;
}

MeshBuilder RotorGeometry::hubVanes()
{
    MeshBuilder m;
    const int count = 36;
    for (int i = 0; i < count; ++i) {
        QMatrix4x4 place;
        place.rotate(360.f * float(i) / count, 0, 1, 0);
        // Staggered like the vanes of a turbine stage.
        place.rotate(35.f, 0, 0, 1);
        // From 0.03 below the groove's floor to just proud of the hub's wall at 1.3, so no gap
        // shows at the foot.
        m.addBox({-0.012f, -0.075f, 1.22f}, {0.012f, 0.075f, 1.305f}, place);
    }
    m.transform(toFloorFrame());
    return m;
}

// Keeps the default single u repeat, since the title texture already repeats its word around the
// ring.
MeshBuilder RotorGeometry::collar()
{
    MeshBuilder m;
    m.addCylinder(collarRadius, collarBottom, collarTop, 96, true);
    m.transform(toFloorFrame());
    return m;
}

MeshBuilder RotorGeometry::shaft()
{
    MeshBuilder m;
    // Ends at -2.6, slightly below the pedestal's top at -2.55, so the two overlap.
    m.addLathe({{0.f, 3.76f}, {0.2f, 3.73f}, {0.36f, 3.63f}, {0.45f, 3.48f}, {0.45f, -2.6f}}, 48, 2.f);
    return m;
}

MeshBuilder RotorGeometry::pedestal()
{
    MeshBuilder m;
    m.addLathe(
        {{0.45f, -2.55f}, {1.5f, -2.55f}, {1.7f, -2.65f}, {2.6f, -2.7f}, {2.8f, -2.8f}, {2.8f, -2.95f}, {0.f, -2.95f}},
        72, 4.f);
    return m;
}

MeshBuilder RotorGeometry::backdrop(const QVector3D &centre)
{
    MeshBuilder m;
    // The picture covers 80 by 60 units, the same 4:3 as the painted backdrop; other proportions
    // would stretch it.
    m.addInnerSphere(centre, 60.f, 24, 48, 40.f, 30.f);
    return m;
}

// `top` is used as a plain y coordinate: size 0.6 and top -0.4 give a panel from y -0.4 down to
// -1.0.
MeshBuilder RotorGeometry::hintPanel(float size, float top)
{
    MeshBuilder m;
    const QVector3D n(0, 0, 1);
    const float half = size / 2.f;
    const int a = m.addVertex({-half, top, 0}, n, {0, 0});
    const int b = m.addVertex({-half, top - size, 0}, n, {0, 1});
    const int c = m.addVertex({half, top - size, 0}, n, {1, 1});
    const int d = m.addVertex({half, top, 0}, n, {1, 0});
    m.addQuad(a, b, c, d);
    return m;
}
