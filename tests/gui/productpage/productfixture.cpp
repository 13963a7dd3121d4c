#include "productfixture.h"

#include "GUI_HotPoint.h"
#include "GUI_PageProduit.h"
#include "apppaths.h"
#include "displaylist.h"
#include "pointerinput.h"
#include "sound.h"
#include "stage.h"
#include "textfield.h"

#include <QDir>

bool ProductFixture::create(int width, int height)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid() || !QDir(m_dir->path()).mkpath(QStringLiteral("ressources/produits")))
        return false;
    AppPaths::setAppDir(m_dir->path());
    m_sounds = std::make_unique<FakeSoundBackend>();
    m_window = std::make_unique<TestWindow>(width, height);
    if (!m_window->showAndWait())
        return false;
    QQuickItem *root = m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/PageProduit.qml")));
    m_page = qobject_cast<GUI_PageProduit *>(root);
    if (!m_page) {
        qWarning("%s", qPrintable(m_window->errors()));
        return false;
    }
    QCoreApplication::processEvents();
    if (m_window->stage()->width() != width || m_window->stage()->height() != height)
        return false;
    m_page->onWindowResize();
    m_icon = writePicture(QStringLiteral("ressources/produits/hp.png"), QSize(100, 80), Qt::darkCyan);
    // The click loads as a later event; controls used before it would be silent.
    return m_page->sonClic && QTest::qWaitFor([this] { return m_page->sonClic->isLoaded(); });
}

void ProductFixture::destroy()
{
    m_hotPoints.clear();
    m_entries.clear();
    m_page = nullptr;
    m_window.reset();
    m_sounds.reset();
    AppPaths::setAppDir(QString());
    m_dir.reset();
}

QQuickItem *ProductFixture::item(const char *name) const
{
    return DisplayList::child(m_page, QLatin1String(name));
}

int ProductFixture::clicks() const
{
    return int(m_sounds->playsOf(QStringLiteral("sons/clic.mp3")).size());
}

TextField *ProductFixture::band() const
{
    return TextField::of(item("TextePopUp1"));
}

bool ProductFixture::arrowsAre(bool left, bool right) const
{
    return item("fleche_gauche")->isVisible() == left && item("fleche_droite")->isVisible() == right;
}

bool ProductFixture::inProductView() const
{
    return item("bg_holder_instance")->isVisible() && item("hp_holder_instance")->isVisible()
        && !item("info_holder_instance")->isVisible() && !item("other_back")->isVisible();
}

bool ProductFixture::waitingForInfo() const
{
    return !item("bg_holder_instance")->isVisible() && !item("hp_holder_instance")->isVisible()
        && !item("info_holder_instance")->isVisible() && item("other_back")->isVisible();
}

void ProductFixture::resize(int width, int height)
{
    m_window->resizeTo(width, height);
    QTRY_COMPARE(m_window->stage()->width(), qreal(width));
    QTRY_COMPARE(m_window->stage()->height(), qreal(height));
}

QString ProductFixture::writePicture(const QString &relativePath, const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(m_dir->filePath(relativePath)))
        qWarning("fixture picture %s not written", qPrintable(relativePath));
    return relativePath;
}

GUI_HotPoint *ProductFixture::makeHotPoint(const QStringList &entries, const QString &info)
{
    m_entries.push_back(entries);
    m_hotPoints.push_back(std::make_unique<GUI_HotPoint>());
    GUI_HotPoint *hp = m_hotPoints.back().get();
    hp->setHotPoint(m_icon);
    hp->setImages(m_entries.back());
    hp->setInfo(info);
    if (!QTest::qWaitFor([hp] { return !hp->childItems().isEmpty(); }))
        qWarning("hot point icon did not load");
    return hp;
}

GUI_HotPoint *ProductFixture::addHotPoint(const QStringList &entries, const QString &info, const QPointF &design)
{
    GUI_HotPoint *hp = makeHotPoint(entries, info);
    m_page->addHP(hp);
    const Stage *stage = m_window->stage();
    hp->setPosition(QPointF(design.x() * stage->width() / 1024, design.y() * stage->height() / 768));
    return hp;
}

void ProductFixture::emptyHotPoints()
{
    QQuickItem *layer = item("hp_holder_instance");
    const QList<QQuickItem *> held = layer->childItems();
    for (QQuickItem *hp : held)
        DisplayList::removeChild(layer, hp);
    m_page->removeHP();
}

QPointF ProductFixture::centreOf(const QQuickItem *item)
{
    const QRectF box = DisplayList::displayBounds(item);
    return item->parentItem()->mapToScene(box.center());
}

bool ProductFixture::reachable(const QQuickItem *item) const
{
    QQuickItem *hit = m_window->stage()->itemAt(centreOf(item));
    return hit && (hit == item || item->isAncestorOf(hit));
}

void ProductFixture::click(const QQuickItem *item)
{
    PointerInput::click(m_window.get(), centreOf(item));
}
