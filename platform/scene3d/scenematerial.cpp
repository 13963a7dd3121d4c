/*
 * Reads and writes one material through its property names, holding it by a guarded pointer: once
 * the material is destroyed, reads give an empty name, 0 or false, and writes do nothing.
 */
#include "scenematerial.h"

namespace {
constexpr int NoCulling = 3; // Material.NoCulling
}

SceneMaterial::SceneMaterial(QQuick3DObject *object)
    : m_object(object)
{ }

QString SceneMaterial::name() const
{
    return m_object ? m_object->objectName() : QString();
}

float SceneMaterial::fade() const
{
    return m_object ? m_object->property(fadeProperty()).toFloat() : 0.f;
}

void SceneMaterial::setFade(float fade)
{
    if (m_object)
        m_object->setProperty(fadeProperty(), qBound(0.f, fade, 1.f));
}

bool SceneMaterial::isDoubleSided() const
{
    return m_object && m_object->property("cullMode").toInt() == NoCulling;
}
