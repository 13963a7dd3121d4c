#pragma once

#include "gltfwriter.h"

#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

// Triangles of one primitive: positions, normals, texture coordinates and 32-bit indices.
class MeshBuilder
{
public:
    struct ProfilePoint
    {
        float radius;
        float height;
    };

    int addVertex(const QVector3D &position, const QVector3D &normal, const QVector2D &uv);
    // Counter-clockwise as seen from the side the normals face.
    void addTriangle(int a, int b, int c);
    void addQuad(int a, int b, int c, int d);

    // Surface of revolution about the vertical axis, each profile segment with its own normal (crisp
    // machined edges). The outside lies to the left of the profile's direction of travel, the radius being
    // plotted to the right and the height upwards (so: outwards over a top, downwards along an outer wall).
    // u goes around, growing to the right of a viewer outside; v runs along the profile.
    void addLathe(const QVector<ProfilePoint> &profile, int segments, float uRepeat = 1.f);

    // Open cylinder whose faces look inwards or outwards, u around (increasing to a viewer's right), v downwards.
    void addCylinder(float radius, float bottom, float top, int segments, bool outwards, float uRepeat = 1.f);

    // Sphere seen from inside, made of a back (-Z) and a front (+Z) half. Each half carries the picture as
    // projected straight along Z onto it, `halfWidth` by `halfHeight` around the centre, upright and unmirrored
    // for a viewer inside looking at that half, so that the picture stands behind the scene whichever way the
    // scene is seen from; beyond it u and v leave [0, 1] and the texture's edge colour shows.
    void addInnerSphere(const QVector3D &centre, float radius, int rings, int segments, float halfWidth,
                        float halfHeight);

    // Box between two corners, each face with its own normal; u and v span each face.
    void addBox(const QVector3D &low, const QVector3D &high, const QMatrix4x4 &place);
    void append(const MeshBuilder &other);

    void transform(const QMatrix4x4 &matrix);

    const QVector<QVector3D> &positions() const { return m_positions; }
    const QVector<QVector3D> &normals() const { return m_normals; }
    const QVector<QVector2D> &uvs() const { return m_uvs; }
    const QVector<quint32> &indices() const { return m_indices; }
    bool isEmpty() const { return m_indices.isEmpty(); }
    GltfWriter::Primitive primitive(int material) const { return {m_positions, m_normals, m_uvs, m_indices, material}; }

private:
    QVector<QVector3D> m_positions;
    QVector<QVector3D> m_normals;
    QVector<QVector2D> m_uvs;
    QVector<quint32> m_indices;
};
