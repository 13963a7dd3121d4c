#pragma once

#include "scenedata.h"

#include <QQuick3DGeometry>
#include <QSharedPointer>

// The triangles of one glTF mesh as Qt Quick 3D geometry: one subset per primitive, 32-bit indices.
// It keeps the triangles on the CPU side too, for our own picking.
class MeshGeometry : public QQuick3DGeometry
{
    Q_OBJECT

public:
    // `doubleSided` holds, per subset, whether its material shows (and takes the pointer on) both faces.
    MeshGeometry(QSharedPointer<const SceneData::Mesh> mesh, const QVector<bool> &doubleSided);

    const SceneData::Mesh &mesh() const { return *m_mesh; }
    bool isSubsetDoubleSided(int subset) const { return m_doubleSided.value(subset); }

private:
    QSharedPointer<const SceneData::Mesh> m_mesh;
    QVector<bool> m_doubleSided;
};
