#pragma once

#include "meshbuilder.h"

#include <QColor>
#include <QImage>
#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <tiny_gltf.h>

// Builds a glTF 2.0 model in memory (one binary buffer holding geometry and PNG pictures) and writes it
// as a .glb.
class GltfWriter
{
public:
    struct MaterialSpec
    {
        QString name;
        QColor baseColor = Qt::white;
        float opacity = 1.f;
        int texture = -1;
        float metallic = 0.f;
        float roughness = 0.5f;
        QVector3D emissive;
        bool unlit = false;
        bool blend = false;
        bool doubleSided = false;
    };

    struct Primitive
    {
        const MeshBuilder *geometry;
        int material;
    };

    GltfWriter();

    // `repeat` wraps u around (bands, streaks); otherwise the picture's edge colour continues beyond it.
    int addTexture(const QString &name, const QImage &image, bool repeat = true);
    int addMaterial(const MaterialSpec &look);
    int addMesh(const QString &name, const QVector<Primitive> &primitives);
    int addNode(const QString &name, int mesh, const QVector3D &translation = {}, const QQuaternion &rotation = {},
                int parent = -1);
    // Marks a node that the menu never needs to hit (read by loaders that honour it).
    void setNodeExtra(int node, const QString &key, bool value);

    bool write(const QString &path, QString *error) const;
    qint64 bufferSize() const { return qint64(m_model.buffers[0].data.size()); }

private:
    int addBufferView(const QByteArray &bytes, int target);
    int addAccessor(int bufferView, int componentType, int type, size_t count);

    tinygltf::Model m_model;
    QVector<int> m_rootNodes;
};
