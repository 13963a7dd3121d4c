/*
 * Builds triangle meshes as parallel lists of positions, normals and texture coordinates plus an
 * index list. The shape methods append to what is there, so several shapes can share one builder,
 * and each offsets its indices by the vertices already present. Triangles run anticlockwise seen
 * from the side their normals face. append() and transform() combine and move finished geometry,
 * which addBox() uses to place a box without touching earlier vertices.
 */
#include "meshbuilder.h"

#include <QtMath>

int MeshBuilder::addVertex(const QVector3D &position, const QVector3D &normal, const QVector2D &uv)
{
    // The three lists grow together, so one index addresses all of them.
    m_positions.append(position);
    m_normals.append(normal.normalized());
    m_uvs.append(uv);
    return int(m_positions.size() - 1);
}

void MeshBuilder::addTriangle(int a, int b, int c)
{
    m_indices << quint32(a) << quint32(b) << quint32(c);
}

void MeshBuilder::addQuad(int a, int b, int c, int d)
{
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void MeshBuilder::addLathe(const QVector<ProfilePoint> &profile, int segments, float uRepeat)
{
    float length = 0.f;
    // Distance travelled along the profile up to each point, which becomes v, so the texture is
    // not squeezed on short pieces: pieces of 3 and 1 give v = 0, 0.75 and 1.
    QVector<float> along {0.f};
    for (int i = 1; i < profile.size(); ++i) {
        length
            += QVector2D(profile[i].radius - profile[i - 1].radius, profile[i].height - profile[i - 1].height).length();
        along.append(length);
    }
    for (int i = 1; i < profile.size(); ++i) {
        const ProfilePoint p0 = profile[i - 1];
        const ProfilePoint p1 = profile[i];
        // The outward normal in the profile's plane: the direction of travel turned a quarter anticlockwise.
        const QVector2D travel(p1.radius - p0.radius, p1.height - p0.height);
        // A profile running downwards faces out: travel (0, -1) gives (1, 0). Running it upwards
        // turns both normals and triangles inwards.
        const QVector2D outward = QVector2D(-travel.y(), travel.x()).normalized();
        const int first = int(m_positions.size());
        // One column more than there are segments: the last repeats the first position but carries
        // u = uRepeat, so the texture does not run backwards across the seam. Each profile piece
        // also has its own vertices, which keeps the edges between pieces sharp.
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.f * float(M_PI) * float(s) / float(segments);
            const float sx = std::sin(angle);
            const float cz = std::cos(angle);
            const QVector3D normal(outward.x() * sx, outward.y(), outward.x() * cz);
            const float u = uRepeat * float(s) / float(segments);
            addVertex({p0.radius * sx, p0.height, p0.radius * cz}, normal, {u, along[i - 1] / length});
            addVertex({p1.radius * sx, p1.height, p1.radius * cz}, normal, {u, along[i] / length});
        }
        for (int s = 0; s < segments; ++s) {
            const int a = first + 2 * s;
            addQuad(a, a + 1, a + 3, a + 2);
        }
    }
}

void MeshBuilder::addCylinder(float radius, float bottom, float top, int segments, bool outwards, float uRepeat)
{
    const int first = int(m_positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.f * float(M_PI) * float(s) / float(segments);
        const QVector3D dir(std::sin(angle), 0.f, std::cos(angle));
        const QVector3D normal = outwards ? dir : -dir;
        // Seen from inside, the angle grows towards the left, so u is negated to keep the picture
        // from appearing mirrored. It then runs below 0 and needs a repeating texture.
        const float u = uRepeat * float(s) / float(segments) * (outwards ? 1.f : -1.f);
        addVertex(dir * radius + QVector3D(0.f, top, 0.f), normal, {u, 0.f});
        addVertex(dir * radius + QVector3D(0.f, bottom, 0.f), normal, {u, 1.f});
    }
    for (int s = 0; s < segments; ++s) {
        const int a = first + 2 * s;
        if (outwards)
            addQuad(a, a + 1, a + 3, a + 2);
        else
            addQuad(a, a + 2, a + 3, a + 1);
    }
}

void MeshBuilder::addInnerSphere(const QVector3D &centre, float radius, int rings, int segments, float halfWidth,
                                 float halfHeight)
{
    const int halfSegments = segments / 2;
    // The halves do not share vertices along their border, because u is mirrored between them and
    // the same point needs two values.
    for (int half = 0; half < 2; ++half) {
        const bool back = half == 0;
        // The back half spans the angles 90 to 270 degrees (about -Z), the front one 270 to 450 (about +Z).
        const float startAngle = float(M_PI) * (back ? 0.5f : 1.5f);
        const int first = int(m_positions.size());
        for (int r = 0; r <= rings; ++r) {
            const float polar = float(M_PI) * float(r) / float(rings);
            for (int s = 0; s <= halfSegments; ++s) {
                const float angle = startAngle + float(M_PI) * float(s) / float(halfSegments);
                const QVector3D dir(std::sin(polar) * std::sin(angle), std::cos(polar),
                                    std::sin(polar) * std::cos(angle));
                // Looking at the back half from inside, +X is to the viewer's right; at the front half, -X.
                const float across = back ? dir.x() : -dir.x();
                // Projects the picture flat onto each half instead of wrapping it. Outside
                // halfWidth the coordinates leave 0 to 1: with radius 10 and halfWidth 5, dir.x =
                // 0.5 gives u = 1 and dir.x = 1 gives 1.5.
                const QVector2D uv(0.5f + across * radius / (2.f * halfWidth),
                                   0.5f - dir.y() * radius / (2.f * halfHeight));
                addVertex(centre + dir * radius, -dir, uv);
            }
        }
        const int row = halfSegments + 1;
        for (int r = 0; r < rings; ++r) {
            for (int s = 0; s < halfSegments; ++s) {
                const int a = first + r * row + s;
                addQuad(a, a + 1, a + row + 1, a + row);
            }
        }
    }
}

void MeshBuilder::addBox(const QVector3D &low, const QVector3D &high, const QMatrix4x4 &place)
{
    // A separate builder, so that place moves only this box.
    MeshBuilder box;
    const QVector3D corner[2] = {low, high};
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            QVector3D normal;
            normal[axis] = side ? 1.f : -1.f;
            const int a1 = (axis + 1) % 3;
            const int a2 = (axis + 2) % 3;
            int first = int(box.positions().size());
            for (int i = 0; i < 4; ++i) {
                // The corners go round the face as (0,0), (1,0), (1,1), (0,1). Every face has its
                // own four vertices, 24 in all, so its normal stays flat. low must lie below high
                // on each axis, or the faces turn inside out.
                const int s1 = (i == 1 || i == 2) ? 1 : 0;
                const int s2 = (i >= 2) ? 1 : 0;
                QVector3D p;
                p[axis] = corner[side][axis];
                p[a1] = corner[s1][a1];
                p[a2] = corner[s2][a2];
                box.addVertex(p, normal, QVector2D(float(s1), float(s2)));
            }
            // (a1, a2) is right-handed with the axis, so this order faces the positive side.
            if (side)
                box.addQuad(first, first + 1, first + 2, first + 3);
            else
                box.addQuad(first, first + 3, first + 2, first + 1);
        }
    }
    box.transform(place);
    append(box);
}

void MeshBuilder::append(const MeshBuilder &other)
{
    // Taken before the lists grow: with 24 vertices present, index 3 of the other mesh becomes 27.
    const int offset = int(m_positions.size());
    m_positions += other.m_positions;
    m_normals += other.m_normals;
    m_uvs += other.m_uvs;
    for (const quint32 index : other.m_indices)
        m_indices.append(index + quint32(offset));
}

void MeshBuilder::transform(const QMatrix4x4 &matrix)
{
    // Normals need the inverse transpose, or uneven scaling would tilt them off the surface:
    // stretching x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0), which is then brought back
    // to unit length.
    const QMatrix3x3 normalMatrix = matrix.normalMatrix();
    for (int i = 0; i < m_positions.size(); ++i) {
        m_positions[i] = matrix.map(m_positions[i]);
        const QVector3D n = m_normals[i];
        const float *m = normalMatrix.constData();
        // QMatrix3x3 is column-major.
        m_normals[i] = QVector3D(m[0] * n.x() + m[3] * n.y() + m[6] * n.z(), m[1] * n.x() + m[4] * n.y() + m[7] * n.z(),
                                 m[2] * n.x() + m[5] * n.y() + m[8] * n.z())
                           .normalized();
    }
}
