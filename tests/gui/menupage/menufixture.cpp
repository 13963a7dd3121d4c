/*
 * Fills the menu page with generated pictures and reads its state back through their colours. An
 * option's thumbnail and big picture share one colour, so a colour seen on screen tells which
 * option it belongs to. open() feeds the page and waits for loading, settle() plays the animations
 * out, and the remaining helpers report what the page then shows.
 */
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
    return PageFixture::create(QStringLiteral("PageMenu.qml"), QStringLiteral("ressources/gammes"), width, height);
}

GUI_PageMenu *MenuFixture::page() const
{
    // The base class call must stay qualified, since an unqualified page() would call this method
    // again without end. The cast is unchecked and relies on create() having loaded PageMenu.qml.
    return static_cast<GUI_PageMenu *>(PageFixture::page());
}

miniatures_menu *MenuFixture::carousel() const
{
    return page()->miniatures_instance;
}

QColor MenuFixture::colourOf(int option)
{
    static const QList<QColor> colours {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};
    // The palette repeats after six options: option 6 is red again, like option 0. The option must
    // not be negative.
    return colours.at(option % colours.size());
}

QString MenuFixture::writePicture(const QString &relativePath, const QSize &size, const QColor &colour)
{
    // An existing file is kept whatever its size and colour, so one path must always be asked for
    // with the same picture.
    if (QFileInfo::exists(filePath(relativePath)))
        return relativePath;
    return PageFixture::writePicture(relativePath, size, colour);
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
    page()->AfficheFamily(family);
    page()->setVisible(true);
    carousel()->addMinis(minis(n));
    page()->setNewResolution();
    page()->addMaxis(maxis(n));
    page()->setRonds(unsigned(n));
    // The outcome is stored instead of returned at once, so the layout below also runs when the
    // wait times out.
    const bool ready = QTest::qWaitFor([this, n] {
        return carousel()->canMove() && page()->maxiPicture() && page()->familyPicture()
            && carousel()->thumbnails().size() == n;
    });
    page()->onWindowResize();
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
    return colourShown(page()->maxiPicture());
}

bool MenuFixture::thumbnailsAtSlots() const
{
    const QList<QQuickItem *> placed = carousel()->thumbnails();
    for (int k = 0; k < placed.size(); ++k) {
        // A thumbnail without a recorded slot is compared with -1 and so normally fails. An empty
        // carousel passes, as there is nothing to compare.
        if (qAbs(placed[k]->x() - carousel()->Array_X_Mini.value(k, -1)) > 1e-6 || placed[k]->opacity() != 1.0)
            return false;
    }
    return true;
}

void MenuFixture::settle()
{
    // Covers a 500 ms move followed by a 500 ms fade, with three frames to spare.
    TestClock::instance()->step(1000 + 3 * TestClock::FrameMs);
}
