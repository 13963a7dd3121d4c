/*
 * Packs a mesh into one interleaved vertex buffer and one index buffer and describes their layout
 * to Qt Quick 3D, all in the constructor. The mesh must have as many normals and uvs as positions,
 * which is how the glTF reader builds it. Its subsets are added in their own order.
 */
#include "meshgeometry.h"

#include <cstring>

namespace {
constexpr int FloatsPerVertex = 8; // position, normal, uv
}

MeshGeometry::MeshGeometry(QSharedPointer<const SceneData::Mesh> mesh, const QVector<bool> &doubleSided)
    : m_mesh(std::move(mesh))
    , m_doubleSided(doubleSided)
{
    const SceneData::Mesh &m = *m_mesh;
    // Eight floats make 32 bytes per vertex. The buffer can start uninitialised because the loop
    // writes every float.
    QByteArray vertices(m.positions.size() * FloatsPerVertex * int(sizeof(float)), Qt::Uninitialized);
    auto *v = reinterpret_cast<float *>(vertices.data());
    QVector3D lo(1e30f, 1e30f, 1e30f);
    QVector3D hi(-1e30f, -1e30f, -1e30f);
    for (int i = 0; i < m.positions.size(); ++i) {
        const QVector3D &p = m.positions[i];
        const QVector3D &n = m.normals[i];
        const QVector2D &uv = m.uvs[i];
        *v++ = p.x();
        *v++ = p.y();
        *v++ = p.z();
        *v++ = n.x();
        *v++ = n.y();
        *v++ = n.z();
        *v++ = uv.x();
        *v++ = uv.y();
        for (int k = 0; k < 3; ++k) {
            lo[k] = qMin(lo[k], p[k]);
            hi[k] = qMax(hi[k], p[k]);
        }
    }
    QByteArray indices(m.indices.size() * int(sizeof(quint32)), Qt::Uninitialized);
    std::memcpy(indices.data(), m.indices.constData(), size_t(indices.size()));

    setVertexData(vertices);
    setIndexData(indices);
    setStride(FloatsPerVertex * int(sizeof(float)));
    setPrimitiveType(PrimitiveType::Triangles);
    // The offsets must match the order written above: position at byte 0, normal at 12, uv at 24.
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * int(sizeof(float)), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, 6 * int(sizeof(float)), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    // An empty mesh would pass on the inside-out start values as its bounds.
    if (!m.positions.isEmpty())
        setBounds(lo, hi);
    // A subset's start and length count indices, not bytes.
    for (const SceneData::Subset &subset : m.subsets)
        addSubset(int(subset.firstIndex), int(subset.indexCount), subset.boundsMin, subset.boundsMax);
}
