/*
 * Builds a throwaway application folder and runs the application on a real window against it. The
 * folder's constructor fills the directory and then points AppPaths at it, so the folder has to
 * exist before the application starts. A held scene is a named pipe that keeps its reader waiting
 * until a test, or the folder's destructor, feeds it.
 */
#include "mainfixture.h"

#include "Main.h"
#include "apppaths.h"
#include "menuscenefixture.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QTest>

#include <sys/stat.h>

namespace {
const char ScenePath[] = "ressources/turbine_mix_36.glb";
} // namespace

AppFolder::AppFolder(Scene scene, const QStringList &omit)
{
    // An early return leaves m_valid false and AppPaths untouched.
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("ressources/sons")))
        return;
    const QString click = m_dir.filePath(QStringLiteral("ressources/sons/clic.mp3"));
    if (!QFile::copy(QStringLiteral(VANTREL_FIXTURES_DIR "/media/click.mp3"), click))
        return;
    if (!QFile::copy(QStringLiteral(VANTREL_FIXTURES_DIR "/app/Content.xml"),
                     m_dir.filePath(QStringLiteral("ressources/Content.xml"))))
        return;
    m_scenePath = m_dir.filePath(QLatin1String(ScenePath));
    switch (scene) {
    case Scene::Menu:
        m_valid = MenuSceneFixture::write(m_scenePath, omit);
        break;
    case Scene::Corrupt:
        m_valid = QFile::copy(QStringLiteral(VANTREL_FIXTURES_DIR "/app/corrupt.glb"), m_scenePath);
        break;
    case Scene::Held:
        m_held = m_valid = ::mkfifo(QFile::encodeName(m_scenePath).constData(), 0600) == 0;
        break;
    }
    AppPaths::setAppDir(m_dir.path());
}

AppFolder::~AppFolder()
{
    // A reader still waiting on the pipe would hold the scene's destruction up for ever.
    releaseScene();
}

bool AppFolder::releaseScene()
{
    if (!m_held)
        return false;
    // Cleared before the pipe is opened, so a later call, such as the destructor's, returns false
    // at once instead of blocking on a pipe that nobody reads any more.
    m_held = false;
    const QString written = m_dir.filePath(QStringLiteral("menu.glb"));
    if (!MenuSceneFixture::write(written))
        return false;
    QFile source(written);
    QFile pipe(m_scenePath);
    if (!source.open(QIODevice::ReadOnly) || !pipe.open(QIODevice::WriteOnly))
        return false;
    return pipe.write(source.readAll()) > 0;
}

RunningApp::RunningApp(const QSize &size)
    : window(std::make_unique<QQuickWindow>())
{
    window->resize(size);
    main = std::make_unique<Main>(window.get());
    window->show();
}

RunningApp::~RunningApp()
{
    // Main was built on the window's raw pointer, so it goes first.
    main.reset();
    window.reset();
}

bool RunningApp::waitForScene()
{
    // The wait also ends on a scene that loaded without the start-up completing; the last operand
    // turns that case into false without using up the 20 seconds.
    return QTest::qWaitFor([this] { return main->bComplete || !main->scene || main->scene->isLoaded(); }, 20000)
        && main->bComplete;
}
