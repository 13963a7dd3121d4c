/*
 * Fills an application folder with shipped resources, starts the application on it and gives tests
 * short ways to the configurator and marketing pages. startConfig() comes first, since the page
 * accessors go through the running application's GUI. openMarketing() chains the whole route,
 * stepping the test clock between its clicks.
 */
#include "configsuite.h"

#include "mainfixture.h"

#include "GUI.h"
#include "GUI_PageConfig.h"
#include "GUI_PageMarketing.h"
#include "Main.h"
#include "bulle_moteur.h"
#include "displaylist.h"
#include "testclock.h"
#include "textfield.h"
#include "tween.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

// Copies a folder of the shipped resources into the application's folder.
bool copyResources(const QString &appDir, const QString &folder)
{
    const QDir shipped(QStringLiteral(VANTREL_SOURCE_DIR));
    QDirIterator it(shipped.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The path below the source folder is kept: ressources/gui/a.png lands in
        // ressources/gui/a.png of the application's folder.
        const QString target = QDir(appDir).filePath(shipped.relativeFilePath(source));
        // QFile::copy() does not overwrite, so a file already there has to go first.
        QFile::remove(target);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

bool ConfigSuite::startConfig()
{
    // In place before the application starts, which preloads the pictures of "vip".
    m_folder = std::make_unique<AppFolder>();
    if (!m_folder->isValid())
        return false;
    for (const char *folder : {"ressources/missions/vip", "ressources/missions/sar", "ressources/missions/offshore",
                               "ressources/moteurs", "ressources/gui"}) {
        if (!copyResources(m_folder->path(), QLatin1String(folder)))
            return false;
    }
    const QString loop = QDir(m_folder->path()).filePath(QStringLiteral("ressources/sons/helico.mp3"));
    // QFile::copy() creates no folders, so ressources/sons must already exist in the application's
    // folder. The application starts only if the copy succeeded.
    return QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/ressources/sons/helico.mp3"), loop) && start() && settle();
}

void ConfigSuite::open(const QString &mission)
{
    tap(QStringLiteral("etage_4_pale_") + mission);
}

bool ConfigSuite::openMarketing(const QString &mission, const QSize &window)
{
    if (!startConfig())
        return false;
    if (window.isValid())
        resizeWindow(window);
    open(mission);
    // The page opens at opacity 0; this lets it fade in before the button is clicked.
    TestClock::instance()->step(1000);
    click(configItem("bandeau", "validate"));
    if (!config()->bulle()->isVisible() || !settle())
        return false;
    TestClock::instance()->step(500);
    click(config()->bulle());
    return marketing()->isVisible() && settle();
}

bool ConfigSuite::openMarketing(const QString &mission)
{
    // A default QSize is invalid, so the window keeps its size.
    return openMarketing(mission, QSize());
}

GUI_PageConfig *ConfigSuite::config() const
{
    return main().gui->page_config_instance();
}

GUI_PageMarketing *ConfigSuite::marketing() const
{
    return main().gui->page_marketing_instance();
}

QQuickItem *ConfigSuite::helper() const
{
    return main().gui->helper();
}

QQuickItem *ConfigSuite::configItem(const char *window, const char *name) const
{
    QQuickItem *item = DisplayList::child(config(), QLatin1String(window));
    // Without a name the window itself is returned; a missing window gives null.
    return name && item ? DisplayList::child(item, QLatin1String(name)) : item;
}

QString ConfigSuite::configText(const char *window, const char *name) const
{
    QQuickItem *item = configItem(window, name);
    // The marker makes a comparison fail with a readable value instead of dereferencing null.
    return item ? TextField::of(item)->text() : QStringLiteral("<missing>");
}

void ConfigSuite::setConfigText(const char *window, const char *name, const QString &text)
{
    if (QQuickItem *item = configItem(window, name))
        TextField::of(item)->setText(text);
}

void ConfigSuite::tapBackdrop()
{
    const QPointF spot(W * 0.02, H * 0.5);
    press(spot);
    release(spot);
}

int ConfigSuite::distance(const QColor &a, const QColor &b)
{
    // (10, 20, 30) against (13, 15, 30) gives 5; alpha is not compared.
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}
