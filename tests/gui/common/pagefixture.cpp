/*
 * Puts one page in a window for a GUI test and lets the suite inspect it and point at it. create()
 * builds the scratch folder, the recorded sounds and the window before it loads the artwork, and
 * destroy() takes them down in reverse. The item, sound and pointer helpers rely on a create()
 * that returned true.
 */
#include "pagefixture.h"

#include "apppaths.h"
#include "displaylist.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "pagescreen.h"
#include "pointerinput.h"
#include "sound.h"
#include "stage.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>

bool PageFixture::create(const QString &artwork, const QString &folder, int width, int height)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid() || !QDir(m_dir->path()).mkpath(folder))
        return false;
    // The folder and the sound backend are set before the artwork loads, so a page that looks for
    // files or sounds while being made finds the test's own.
    AppPaths::setAppDir(m_dir->path());
    m_sounds = std::make_unique<FakeSoundBackend>();
    m_window = std::make_unique<TestWindow>(width, height);
    if (!m_window->showAndWait())
        return false;
    QQuickItem *made = m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/") + artwork));
    // The cast gives null both when nothing was loaded and when the root is not a PageScreen.
    m_page = qobject_cast<PageScreen *>(made);
    if (!m_page) {
        qWarning("%s", qPrintable(m_window->errors()));
        return false;
    }
    QCoreApplication::processEvents();
    // A desktop may not grant the requested size, and layout figures would then be measured
    // against the wrong window.
    if (m_window->stage()->width() != width || m_window->stage()->height() != height)
        return false;
    m_page->onWindowResize();
    // The click loads as a later event; controls used before it would be silent.
    return m_page->sonClic && QTest::qWaitFor([this] { return m_page->sonClic->isLoaded(); });
}

void PageFixture::destroy()
{
    // m_page is a plain pointer that owns nothing, so it is cleared before the window goes. The
    // scratch folder goes last, once AppPaths no longer points into it.
    m_page = nullptr;
    m_window.reset();
    m_sounds.reset();
    AppPaths::setAppDir(QString());
    m_dir.reset();
}

QQuickItem *PageFixture::item(const char *name) const
{
    return DisplayList::child(m_page, QLatin1String(name));
}

int PageFixture::clicks() const
{
    return int(m_sounds->playsOf(QStringLiteral("sons/clic.mp3")).size());
}

void PageFixture::resize(int width, int height)
{
    m_window->resizeTo(width, height);
    // The stage may follow the window some events later, hence the wait. A failure returns from
    // this function alone, and the caller carries on. The page's onWindowResize() is not called
    // here.
    QTRY_COMPARE(m_window->stage()->width(), qreal(width));
    QTRY_COMPARE(m_window->stage()->height(), qreal(height));
}

QString PageFixture::filePath(const QString &relativePath) const
{
    return m_dir->filePath(relativePath);
}

QString PageFixture::writePicture(const QString &relativePath, const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(filePath(relativePath)))
        qWarning("fixture picture %s not written", qPrintable(relativePath));
    return relativePath;
}

QPointF PageFixture::centreOf(const QQuickItem *item)
{
    const QRectF box = DisplayList::displayBounds(item);
    // The box is in the parent's coordinates, so the parent does the mapping; an item without a
    // parent cannot be passed.
    return item->parentItem()->mapToScene(box.center());
}

bool PageFixture::reachable(const QQuickItem *item) const
{
    QQuickItem *hit = m_window->stage()->itemAt(centreOf(item));
    return hit && (hit == item || item->isAncestorOf(hit));
}

void PageFixture::click(const QQuickItem *item)
{
    PointerInput::click(m_window.get(), centreOf(item));
}

void PageFixture::press(const QQuickItem *item)
{
    PointerInput::press(m_window.get(), centreOf(item));
}

void PageFixture::release(const QQuickItem *item)
{
    PointerInput::release(m_window.get(), centreOf(item));
}

void PageFixture::drain(LoopbackHttpServer &server, const QString &path)
{
    ImageLoader witness;
    // Attached before the request, so the answer cannot be missed.
    QSignalSpy done(&witness, &ImageLoader::loaded);
    witness.load(server.url(path));
    QVERIFY(done.wait(5000));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
