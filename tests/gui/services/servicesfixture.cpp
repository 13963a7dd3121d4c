/*
 * Builds a page from its artwork in a real window, over a temporary application folder and a fake
 * sound backend, and gives tests pointer and picture helpers. create() must succeed before the
 * other helpers are used, since they reach through the window, folder and sounds it sets up.
 * destroy() releases these in reverse order.
 */
#include "servicesfixture.h"

#include "apppaths.h"
#include "displaylist.h"
#include "pagescreen.h"
#include "pointerinput.h"
#include "sound.h"
#include "stage.h"

#include <QDir>

bool ServicesFixture::create(const QString &artwork, int width, int height)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid() || !QDir(m_dir->path()).mkpath(QStringLiteral("ressources/services")))
        return false;
    // The folder and the sound backend are in place before the artwork loads, because the page may
    // look for both while it is being made.
    AppPaths::setAppDir(m_dir->path());
    m_sounds = std::make_unique<FakeSoundBackend>();
    m_window = std::make_unique<TestWindow>(width, height);
    if (!m_window->showAndWait())
        return false;
    QQuickItem *item = m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/") + artwork));
    m_page = qobject_cast<PageScreen *>(item);
    if (!m_page) {
        qWarning("%s", qPrintable(m_window->errors()));
        return false;
    }
    QCoreApplication::processEvents();
    if (m_window->stage()->width() != width || m_window->stage()->height() != height)
        return false;
    m_page->onWindowResize();
    // The click loads as a later event; arrows clicked before it would be silent.
    return m_page->sonClic && QTest::qWaitFor([this] { return m_page->sonClic->isLoaded(); });
}

void ServicesFixture::destroy()
{
    // The page belongs to the window's scene, so the pointer is dropped before the window goes.
    m_page = nullptr;
    m_window.reset();
    m_sounds.reset();
    AppPaths::setAppDir(QString());
    m_dir.reset();
}

int ServicesFixture::clicks() const
{
    return int(m_sounds->playsOf(QStringLiteral("sons/clic.mp3")).size());
}

void ServicesFixture::resize(int width, int height)
{
    m_window->resizeTo(width, height);
    QTRY_COMPARE(m_window->stage()->width(), qreal(width));
    QTRY_COMPARE(m_window->stage()->height(), qreal(height));
}

QString ServicesFixture::writePicture(const QString &relativePath, const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // A failed save only warns; the path is returned either way.
    if (!picture.save(m_dir->filePath(relativePath)))
        qWarning("fixture picture %s not written", qPrintable(relativePath));
    return relativePath;
}

QPointF ServicesFixture::centreOf(const QQuickItem *item)
{
    const QRectF box = DisplayList::displayBounds(item);
    // The bounds are in the parent's coordinates, so the item must have a parent to map from.
    return item->parentItem()->mapToScene(box.center());
}

bool ServicesFixture::reachable(const QQuickItem *item) const
{
    QQuickItem *hit = m_window->stage()->itemAt(centreOf(item));
    // A hit on a child inside the item counts as a hit on the item.
    return hit && (hit == item || item->isAncestorOf(hit));
}

void ServicesFixture::click(const QQuickItem *item)
{
    PointerInput::click(m_window.get(), centreOf(item));
}
