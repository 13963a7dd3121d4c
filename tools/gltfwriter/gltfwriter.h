#pragma once

#include <QColor>
#include <QImage>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QRectF>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

#include <tiny_gltf.h>

#include <array>

// Builds a glTF 2.0 model in memory (one binary buffer holding geometry and PNG pictures) and writes it
// as a .glb.
class GltfWriter
{
public:
    struct MaterialSpec
    {
        QString name;
        // Linear factors, as glTF stores them (see linearColour for a colour picked in sRGB).
        std::array<double, 4> baseColor {{1, 1, 1, 1}};
        int texture = -1;
        float metallic = 0.f;
        float roughness = 0.5f;
        QVector3D emissive;
        bool unlit = false;
        bool blend = false;
        bool doubleSided = false;
    };

    // Triangles counter-clockwise as seen from the side the normals face; no texture coordinates when
    // `uvs` is empty. Indices are written as given, even out of range.
    struct Primitive
    {
        QVector<QVector3D> positions;
        QVector<QVector3D> normals;
        QVector<QVector2D> uvs;
        QVector<quint32> indices;
        int material = -1;
    };

    GltfWriter();

    // A quad in the XY plane facing +Z, its picture upright as seen from there.
    static Primitive quad(const QRectF &rect, int material);
    static std::array<double, 4> linearColour(const QColor &srgb, double opacity = 1);

    // `repeat` wraps u around (bands, streaks); otherwise the picture's edge colour continues beyond it.
    int addTexture(const QString &name, const QImage &image, bool repeat = true);
    int addMaterial(const MaterialSpec &look);
    int addMesh(const QString &name, const QVector<Primitive> &primitives);
    int addNode(const QString &name, int mesh, const QVector3D &translation = {}, const QQuaternion &rotation = {},
                int parent = -1);
    void setNodeScale(int node, const QVector3D &scale);
    // Replaces the node's translation and rotation.
    void setNodeMatrix(int node, const QMatrix4x4 &matrix);
    // Marks a node that the menu never needs to hit (read by loaders that honour it).
    void setNodeExtra(int node, const QString &key, bool value);

    bool write(const QString &path, QString *error) const;
    qint64 bufferSize() const { return qint64(m_model.buffers[0].data.size()); }

private:
    int addBufferView(const QByteArray &bytes, int target);
    int addAccessor(int bufferView, int componentType, int type, size_t count);
    template<typename T> int addVertexAccessor(const QVector<T> &values, int type);

    tinygltf::Model m_model;
    QVector<int> m_rootNodes;
};
