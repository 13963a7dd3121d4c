/*
 * Wraps a Qt Quick 3D object in a guarded pointer and works on it by property name, so the object
 * itself holds all the state. A handle made from an object passes the constructor's type test, so
 * parent() and children() yield real nodes or a null handle. Once the object is gone, getters fall
 * back to neutral values and setters do nothing.
 */
#include "scenenode.h"

#include "meshgeometry.h"

namespace {
const char *const TakesPointerProperty = "vantrelTakesPointer";
}

SceneNode::SceneNode(QQuick3DObject *object)
    : m_object(isNodeObject(object) ? object : nullptr)
{ }

bool SceneNode::isNodeObject(const QObject *object)
{
    // The test goes by class name, which also matches derived types such as models and cameras.
    return object && object->inherits("QQuick3DNode");
}

QString SceneNode::name() const
{
    return m_object ? m_object->objectName() : QString();
}

bool SceneNode::isMesh() const
{
    // A plain node has no geometry property: the invalid variant converts to null and the cast
    // fails, as it does for geometry of another class.
    return m_object && qobject_cast<MeshGeometry *>(m_object->property("geometry").value<QObject *>());
}

SceneNode SceneNode::parent() const
{
    return m_object ? SceneNode(m_object->parentItem()) : SceneNode();
}

QList<SceneNode> SceneNode::children() const
{
    QList<SceneNode> nodes;
    if (!m_object)
        return nodes;
    const QList<QQuick3DObject *> items = m_object->childItems();
    for (QQuick3DObject *item : items) {
        if (isNodeObject(item))
            nodes.append(SceneNode(item));
    }
    return nodes;
}

QList<SceneNode> SceneNode::subtree() const
{
    QList<SceneNode> nodes;
    if (isNull())
        return nodes;
    nodes.append(*this);
    // The list grows while it is walked, as each node's children go in right behind it. With A
    // holding B and C, and B holding D, it goes from A to A B C to A B D C, so size() must be read
    // afresh on each pass.
    for (int i = 0; i < nodes.size(); ++i) {
        const QList<SceneNode> below = nodes[i].children();
        for (int k = 0; k < below.size(); ++k)
            nodes.insert(i + 1 + k, below[k]);
    }
    return nodes;
}

SceneNode SceneNode::findChild(const QString &name) const
{
    const QList<SceneNode> direct = children();
    for (const SceneNode &child : direct) {
        if (child.name() == name)
            return child;
    }
    for (const SceneNode &child : direct) {
        const SceneNode found = child.findChild(name);
        if (!found.isNull())
            return found;
    }
    return SceneNode();
}

QVector3D SceneNode::position() const
{
    return m_object ? m_object->property("position").value<QVector3D>() : QVector3D();
}

void SceneNode::setPosition(const QVector3D &position)
{
    if (m_object)
        m_object->setProperty("position", position);
}

QVector3D SceneNode::eulerRotation() const
{
    return m_object ? m_object->property("eulerRotation").value<QVector3D>() : QVector3D();
}

void SceneNode::setEulerRotation(const QVector3D &degrees)
{
    if (m_object)
        m_object->setProperty("eulerRotation", degrees);
}

QQuaternion SceneNode::rotation() const
{
    return m_object ? m_object->property("rotation").value<QQuaternion>() : QQuaternion();
}

void SceneNode::setRotation(const QQuaternion &rotation)
{
    if (m_object)
        m_object->setProperty("rotation", rotation);
}

QVector3D SceneNode::scale() const
{
    return m_object ? m_object->property("scale").value<QVector3D>() : QVector3D(1, 1, 1);
}

void SceneNode::rotate(const QVector3D &localAxis, float degrees)
{
    // Multiplying on the right turns the node in its own frame; with the factors swapped it would
    // turn about the parent's axes. Normalizing keeps rounding errors from building up over
    // repeated calls.
    if (m_object)
        setRotation((rotation() * QQuaternion::fromAxisAndAngle(localAxis, degrees)).normalized());
}

QMatrix4x4 SceneNode::sceneTransform() const
{
    return m_object ? m_object->property("sceneTransform").value<QMatrix4x4>() : QMatrix4x4();
}

void SceneNode::setParentNode(const SceneNode &parent)
{
    // A null parent leaves the node where it is rather than detaching it.
    if (m_object && !parent.isNull() && parent.object() != m_object)
        m_object->setParentItem(parent.object());
}

void SceneNode::setParentNode(const SceneNode &parent, const QVector3D &position, const QVector3D &eulerRotation)
{
    // Position and rotation are written even when this call leaves the parent unchanged; the scale
    // stays as it was.
    setParentNode(parent);
    setPosition(position);
    setEulerRotation(eulerRotation);
}

bool SceneNode::isVisible() const
{
    return m_object && m_object->property("visible").toBool();
}

void SceneNode::setVisible(bool visible)
{
    if (m_object)
        m_object->setProperty("visible", visible);
}

bool SceneNode::isShownInScene() const
{
    for (QQuick3DObject *o = m_object; o; o = o->parentItem()) {
        // Objects in the chain that are not nodes are stepped over, not taken as hidden.
        if (isNodeObject(o) && !o->property("visible").toBool())
            return false;
    }
    return !m_object.isNull();
}

bool SceneNode::takesPointer() const
{
    if (!m_object)
        return false;
    // The flag is a dynamic property of the object, so other handles on the same node see it too.
    // One that was never set reads as an invalid variant, which counts as true.
    const QVariant flag = m_object->property(TakesPointerProperty);
    return !flag.isValid() || flag.toBool();
}

void SceneNode::setTakesPointer(bool takes)
{
    if (m_object)
        m_object->setProperty(TakesPointerProperty, takes);
}
