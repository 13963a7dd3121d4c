/*
 * Gives the test classes a scene file in a scratch folder and a freshly loaded scene.
 * writeFixture() has to run before loadFixture(), which loads the path stored there, and pointOn()
 * needs a scene that has been loaded.
 */
#include "scenesuite.h"

#include "scenefixture.h"
#include "scenetestview.h"

#include <QSignalSpy>

QVector3D SceneSuite::scenePosition(const SceneNode &node)
{
    return node.sceneTransform().map(QVector3D());
}

bool SceneSuite::fuzzyEqual(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-4f;
}

bool SceneSuite::writeFixture()
{
    m_fixture = m_dir.filePath(QStringLiteral("scene.glb"));
    return m_dir.isValid() && SceneFixture::write(m_fixture);
}

bool SceneSuite::loadFixture()
{
    dropScene();
    m_container = std::make_unique<QQuickItem>();
    m_container->setSize(QSizeF(SceneTestView::Width, SceneTestView::Height));
    m_scene = std::make_unique<Scene>(m_container.get());
    QSignalSpy loaded(m_scene.get(), &Scene::loaded);
    m_scene->load(m_fixture);
    if (!loaded.wait(LoadWaitMs))
        return false;
    SceneTestView::aim(*m_scene);
    return true;
}

void SceneSuite::dropScene()
{
    // The scene goes before the container it was built on, so that it does not outlive it.
    m_scene.reset();
    m_container.reset();
}

QPointF SceneSuite::pointOn(const QString &nodeName, const QVector3D &offset) const
{
    return SceneTestView::windowPoint(scenePosition(m_scene->findNode(nodeName)) + offset);
}
