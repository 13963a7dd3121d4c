#pragma once

#include <QPointer>
#include <QQuick3DObject>
#include <QString>

// A handle on one material of the scene (a Qt Quick 3D PrincipledMaterial).
class SceneMaterial
{
public:
    SceneMaterial() = default;
    explicit SceneMaterial(QQuick3DObject *object);

    bool isNull() const { return m_object.isNull(); }
    // The material object; its "opacity" property is the fade value, for the tween facility.
    QQuick3DObject *object() const { return m_object.data(); }
    QString name() const;

    // The fade value of the material's first (only) layer, 0 (gone) to 1 (opaque): the material's opacity.
    float fade() const;
    void setFade(float fade);
    bool isDoubleSided() const;

    bool operator==(const SceneMaterial &other) const { return m_object == other.m_object; }

    static const char *fadeProperty() { return "opacity"; }

private:
    QPointer<QQuick3DObject> m_object;
};
