#pragma once

#include <QList>
#include <QMatrix4x4>
#include <QPointer>
#include <QQuaternion>
#include <QQuick3DObject>
#include <QString>
#include <QVector3D>

// A handle on one node of the 3D scene (a Qt Quick 3D Node or Model, the camera included). Cheap to copy;
// it turns null when the node goes. The object itself is a QObject whose properties ("x", "y", "z",
// "position", "eulerRotation", "visible"...) the tween facility can animate.
// Qt Quick 3D is right-handed and a camera looks down its own -Z axis.
class SceneNode
{
public:
    SceneNode() = default;
    explicit SceneNode(QQuick3DObject *object);

    bool isNull() const { return m_object.isNull(); }
    QQuick3DObject *object() const { return m_object.data(); }
    QString name() const;
    // Whether it draws triangles that the picker tests.
    bool isMesh() const;

    SceneNode parent() const;
    QList<SceneNode> children() const;
    // The node and all its descendants, each parent before its children.
    QList<SceneNode> subtree() const;
    // Looks among the direct children first, then in each child's subtree in turn; null if none.
    SceneNode findChild(const QString &name) const;

    QVector3D position() const;
    void setPosition(const QVector3D &position);
    // Euler angles in degrees, as Qt Quick 3D decomposes the node's own rotation.
    QVector3D eulerRotation() const;
    void setEulerRotation(const QVector3D &degrees);
    QQuaternion rotation() const;
    void setRotation(const QQuaternion &rotation);
    QVector3D scale() const;
    // Turns the node about one of its own axes (after its present rotation).
    void rotate(const QVector3D &localAxis, float degrees);
    void rotateX(float degrees) { rotate(QVector3D(1, 0, 0), degrees); }
    void rotateZ(float degrees) { rotate(QVector3D(0, 0, 1), degrees); }
    // The node's transform to the scene, as it stands now.
    QMatrix4x4 sceneTransform() const;

    // Moves the node under `parent`, keeping its local position, rotation and scale (so it follows its
    // new parent from there)...
    void setParentNode(const SceneNode &parent);
    // ...or giving it a new local transform in the new parent's frame.
    void setParentNode(const SceneNode &parent, const QVector3D &position, const QVector3D &eulerRotation);

    bool isVisible() const;
    void setVisible(bool visible);
    // Visible itself and through all its ancestors.
    bool isShownInScene() const;
    // A mesh that does not take the pointer is passed over by the picker (true by default).
    bool takesPointer() const;
    void setTakesPointer(bool takes);

    bool operator==(const SceneNode &other) const { return m_object == other.m_object; }
    bool operator!=(const SceneNode &other) const { return !(*this == other); }

    static bool isNodeObject(const QObject *object);

private:
    QPointer<QQuick3DObject> m_object;
};
