/*
 * Puts the product page on top of the general page fixture and supplies it with hot points as the
 * controller would. The fixture owns the widgets and their entry lists, while the page only
 * displays them, so tests may keep the returned pointers until destroy.
 */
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
    if (!PageFixture::create(QStringLiteral("PageProduit.qml"), QStringLiteral("ressources/produits"), width, height))
        return false;
    m_icon = writePicture(QStringLiteral("ressources/produits/hp.png"), QSize(100, 80), Qt::darkCyan);
    return true;
}

// The widgets go before the entry lists they were given, and both before the page itself.
void ProductFixture::destroy()
{
    m_hotPoints.clear();
    m_entries.clear();
    PageFixture::destroy();
}

GUI_PageProduit *ProductFixture::page() const
{
    return static_cast<GUI_PageProduit *>(PageFixture::page());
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

GUI_HotPoint *ProductFixture::makeHotPoint(const QStringList &entries, const QString &info)
{
    // A std::list never moves its elements, so earlier entry lists keep their address as more are
    // added.
    m_entries.push_back(entries);
    m_hotPoints.push_back(std::make_unique<GUI_HotPoint>());
    GUI_HotPoint *hp = m_hotPoints.back().get();
    hp->setHotPoint(m_icon);
    hp->setImages(m_entries.back());
    hp->setInfo(info);
    // The icon arrives later, as a child item. A timeout only warns, and the widget is still
    // returned.
    if (!QTest::qWaitFor([hp] { return !hp->childItems().isEmpty(); }))
        qWarning("hot point icon did not load");
    return hp;
}

GUI_HotPoint *ProductFixture::addHotPoint(const QStringList &entries, const QString &info, const QPointF &design)
{
    GUI_HotPoint *hp = makeHotPoint(entries, info);
    page()->addHP(hp);
    const Stage *stage = window()->stage();
    // Design positions are for 1024 x 768: in a 2048 x 1536 stage, (200, 100) becomes (400, 200).
    hp->setPosition(QPointF(design.x() * stage->width() / 1024, design.y() * stage->height() / 768));
    return hp;
}

void ProductFixture::emptyHotPoints()
{
    QQuickItem *layer = item("hp_holder_instance");
    // Walks a copy, since each removal changes the layer's children.
    const QList<QQuickItem *> held = layer->childItems();
    for (QQuickItem *hp : held)
        DisplayList::removeChild(layer, hp);
    page()->removeHP();
}
