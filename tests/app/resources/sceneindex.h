#pragma once

#include <QMap>
#include <QQuaternion>
#include <QString>
#include <QStringList>

// Node and material names of a .glb, read with tinygltf directly (the pictures are not decoded).
class SceneIndex
{
public:
    bool read(const QString &path);
    QString error() const { return m_error; }

    QStringList nodes;
    QStringList materials;
    // Name of each node's parent; a node at the scene's root has none.
    QMap<QString, QString> parents;
    QMap<QString, QQuaternion> rotations;
    QMap<QString, QString> materialOfNode;

private:
    QString m_error;
};
