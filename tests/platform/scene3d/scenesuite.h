#pragma once

#include "scene.h"

#include <QObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <memory>

// What the unit suites share: the fixture written into a scratch folder, and a fresh scene on a
// 400 x 300 container, loaded from it and aimed by SceneTestView.
class SceneSuite : public QObject
{
public:
    static constexpr int LoadWaitMs = 10000;

    static QVector3D scenePosition(const SceneNode &node);
    static bool fuzzyEqual(const QVector3D &a, const QVector3D &b);

protected:
    bool writeFixture();
    bool loadFixture();
    void dropScene();
    // Where the origin of the named node, moved by `offset` in the scene, shows in the window.
    QPointF pointOn(const QString &nodeName, const QVector3D &offset = QVector3D()) const;

    QTemporaryDir m_dir;
    QString m_fixture;
    std::unique_ptr<QQuickItem> m_container;
    std::unique_ptr<Scene> m_scene;
};
