#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class Main;
class QQuickWindow;

// An application folder for Main in a scratch directory: "ressources/" with the click sound, a small
// Content.xml and a rotor menu scene (or a corrupt one, or one that lacks some names); the other
// resources are absent.
class AppFolder
{
public:
    enum class Scene { Menu, Corrupt, Held };

    explicit AppFolder(Scene scene = Scene::Menu, const QStringList &omit = {});
    ~AppFolder();

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    // A held scene is a named pipe: the scene's reader waits on it until this writes the scene into it.
    bool releaseScene();

private:
    QTemporaryDir m_dir;
    QString m_scenePath;
    bool m_valid = false;
    bool m_held = false;
};

// A window of the given size, shown, with the application object on it.
struct RunningApp
{
    RunningApp(const QSize &size);
    ~RunningApp();

    bool waitForScene();

    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<Main> main;
};
