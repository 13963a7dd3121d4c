#pragma once

#include <QImage>
#include <QQuaternion>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <QVector>

// What a scene file holds, in plain values: read off the GUI thread, then turned into Qt Quick 3D
// objects on it. Indices into the vectors stand for the file's own references.
struct SceneData
{
    enum class AlphaMode { Opaque, Mask, Blend };

    struct Material
    {
        QString name;
        QVector4D baseColor {1.f, 1.f, 1.f, 1.f};
        int baseColorImage = -1;
        float metalness = 1.f;
        float roughness = 1.f;
        QVector3D emissive;
        bool doubleSided = false;
        bool unlit = false;
        AlphaMode alphaMode = AlphaMode::Opaque;
        float alphaCutoff = 0.5f;
    };

    // One primitive of a mesh: a run of triangles in the mesh's index list with one material.
    struct Subset
    {
        quint32 firstIndex = 0;
        quint32 indexCount = 0;
        int material = -1;
        QVector3D boundsMin;
        QVector3D boundsMax;
    };

    struct Mesh
    {
        QVector<QVector3D> positions;
        QVector<QVector3D> normals;
        QVector<QVector2D> uvs;
        QVector<quint32> indices;
        QVector<Subset> subsets;
    };

    struct Node
    {
        QString name;
        QVector3D translation;
        QQuaternion rotation;
        QVector3D scale {1.f, 1.f, 1.f};
        int mesh = -1;
        QVector<int> children;
    };

    QVector<Node> nodes;
    QVector<int> roots;
    QVector<Mesh> meshes;
    QVector<Material> materials;
    QVector<QImage> images;
};
