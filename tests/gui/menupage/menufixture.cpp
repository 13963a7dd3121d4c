#include "menufixture.h"

#include "GUI_PageMenu.h"
#include "apppaths.h"
#include "bitmap.h"
#include "displaylist.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "miniatures_menu.h"
#include "pointerinput.h"
#include "sound.h"
#include "stage.h"
#include "testclock.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>

bool MenuFixture::create(int width, int height)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid() || !QDir(m_dir->path()).mkpath(QStringLiteral("ressources/gammes")))
        return false;
    AppPaths::setAppDir(m_dir->path());
    m_sounds = std::make_unique<FakeSoundBackend>();
    m_window = std::make_unique<TestWindow>(width, height);
    if (!m_window->showAndWait())
        return false;
    QQuickItem *made = m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/PageMenu.qml")));
    m_page = qobject_cast<GUI_PageMenu *>(made);
    if (!m_page) {
        qWarning("%s", qPrintable(m_window->errors()));
        return false;
    }
    QCoreApplication::processEvents();
    if (m_window->stage()->width() != width || m_window->stage()->height() != height)
        return false;
    m_page->onWindowResize();
    // The click loads as a later event; arrows pressed before it would be silent.
    return m_page->sonClic && QTest::qWaitFor([this] { return m_page->sonClic->isLoaded(); });
}

void MenuFixture::destroy()
{
    m_page = nullptr;
    m_window.reset();
    m_sounds.reset();
    AppPaths::setAppDir(QString());
    m_dir.reset();
}

miniatures_menu *MenuFixture::carousel() const
{
    return m_page->miniatures_instance;
}

QQuickItem *MenuFixture::item(const char *name) const
{
    return DisplayList::child(m_page, QLatin1String(name));
}

int MenuFixture::clicks() const
{
    return int(m_sounds->playsOf(QStringLiteral("sons/clic.mp3")).size());
}

void MenuFixture::resize(int width, int height)
{
    m_window->resizeTo(width, height);
    QTRY_COMPARE(m_window->stage()->width(), qreal(width));
    QTRY_COMPARE(m_window->stage()->height(), qreal(height));
}

QColor MenuFixture::colourOf(int option)
{
    static const QList<QColor> colours {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};
    return colours.at(option % colours.size());
}

QString MenuFixture::writePicture(const QString &relativePath, const QSize &size, const QColor &colour)
{
    if (QFileInfo::exists(m_dir->filePath(relativePath)))
        return relativePath;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(m_dir->filePath(relativePath)))
        qWarning("fixture picture %s not written", qPrintable(relativePath));
    return relativePath;
}

QStringList MenuFixture::minis(int n)
{
    QStringList paths;
    for (int i = 0; i < n; ++i)
        paths << writePicture(QStringLiteral("ressources/gammes/mini_%1.png").arg(i), QSize(180, 120), colourOf(i));
    return paths;
}

QStringList MenuFixture::maxis(int n)
{
    QStringList paths;
    for (int i = 0; i < n; ++i)
        paths << writePicture(QStringLiteral("ressources/gammes/maxi_%1.png").arg(i), QSize(1200, 620), colourOf(i));
    return paths;
}

bool MenuFixture::open(int n)
{
    const QString family
        = writePicture(QStringLiteral("ressources/gammes/famille.png"), QSize(600, 400), QColor(Qt::white));
    m_page->AfficheFamily(family);
    m_page->setVisible(true);
    carousel()->addMinis(minis(n));
    m_page->setNewResolution();
    m_page->addMaxis(maxis(n));
    m_page->setRonds(unsigned(n));
    const bool ready = QTest::qWaitFor([this, n] {
        return carousel()->canMove() && m_page->maxiPicture() && m_page->familyPicture()
            && carousel()->thumbnails().size() == n;
    });
    m_page->onWindowResize();
    return ready;
}

QColor MenuFixture::colourShown(const QQuickItem *picture)
{
    auto *bitmap = qobject_cast<const Bitmap *>(picture);
    return bitmap && bitmap->hasImage() ? bitmap->image().pixelColor(0, 0) : QColor();
}

QList<QColor> MenuFixture::thumbnailColours() const
{
    QList<QColor> colours;
    for (const QQuickItem *thumbnail : carousel()->thumbnails())
        colours << colourShown(thumbnail);
    return colours;
}

QColor MenuFixture::maxiColour() const
{
    return colourShown(m_page->maxiPicture());
}

bool MenuFixture::thumbnailsAtSlots() const
{
    const QList<QQuickItem *> placed = carousel()->thumbnails();
    for (int k = 0; k < placed.size(); ++k) {
        if (qAbs(placed[k]->x() - carousel()->Array_X_Mini.value(k, -1)) > 1e-6 || placed[k]->opacity() != 1.0)
            return false;
    }
    return true;
}

QPointF MenuFixture::centreOf(const QQuickItem *item)
{
    const QRectF box = DisplayList::displayBounds(item);
    return item->parentItem()->mapToScene(box.center());
}

void MenuFixture::press(const QQuickItem *item)
{
    PointerInput::press(m_window.get(), centreOf(item));
}

void MenuFixture::release(const QQuickItem *item)
{
    PointerInput::release(m_window.get(), centreOf(item));
}

void MenuFixture::settle()
{
    TestClock::instance()->step(1000 + 3 * TestClock::FrameMs);
}

QByteArray MenuFixture::pngBytes(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void MenuFixture::drain(LoopbackHttpServer &server, const QString &path)
{
    ImageLoader witness;
    QSignalSpy done(&witness, &ImageLoader::loaded);
    witness.load(server.url(path));
    QVERIFY(done.wait(5000));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
