#include "configfixture.h"

#include "GUI_PageConfig.h"
#include "apppaths.h"
#include "displaylist.h"
#include "pointerinput.h"
#include "sound.h"
#include "stage.h"
#include "textfield.h"

#include <QTest>

bool ConfigFixture::create(int width, int height)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return false;
    AppPaths::setAppDir(m_dir->path());
    m_sounds = std::make_unique<FakeSoundBackend>();
    m_window = std::make_unique<TestWindow>(width, height);
    if (!m_window->showAndWait())
        return false;
    QQuickItem *root = m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/PageConfig.qml")));
    m_page = qobject_cast<GUI_PageConfig *>(root);
    if (!m_page) {
        qWarning("%s", qPrintable(m_window->errors()));
        return false;
    }
    QCoreApplication::processEvents();
    if (m_window->stage()->width() != width || m_window->stage()->height() != height)
        return false;
    m_page->onWindowResize();
    // The click loads as a later event; a step before it would be silent.
    return m_page->sonClic && QTest::qWaitFor([this] { return m_page->sonClic->isLoaded(); });
}

void ConfigFixture::destroy()
{
    m_page = nullptr;
    m_window.reset();
    m_sounds.reset();
    AppPaths::setAppDir(QString());
    m_dir.reset();
}

QQuickItem *ConfigFixture::item(const char *window, const char *name) const
{
    QQuickItem *holder = DisplayList::child(m_page, QLatin1String(window));
    if (!name || !holder)
        return holder;
    return DisplayList::child(holder, QLatin1String(name));
}

QString ConfigFixture::text(const char *window, const char *name) const
{
    QQuickItem *field = item(window, name);
    return field ? TextField::of(field)->text() : QStringLiteral("<missing>");
}

void ConfigFixture::setText(const char *window, const char *name, const QString &text)
{
    if (QQuickItem *field = item(window, name))
        TextField::of(field)->setText(text);
}

int ConfigFixture::clicks() const
{
    return int(m_sounds->playsOf(QStringLiteral("sons/clic.mp3")).size());
}

namespace {

QPointF centreOf(const QQuickItem *item)
{
    return item->parentItem()->mapToScene(DisplayList::displayBounds(item).center());
}

} // namespace

void ConfigFixture::clickThrough(const QQuickItem *target)
{
    PointerInput::click(m_window.get(), centreOf(target));
}

bool ConfigFixture::click(const QQuickItem *target)
{
    const QPointF centre = centreOf(target);
    QQuickItem *hit = m_window->stage()->itemAt(centre);
    if (!hit || (hit != target && !target->isAncestorOf(hit)))
        return false;
    PointerInput::click(m_window.get(), centre);
    return true;
}
