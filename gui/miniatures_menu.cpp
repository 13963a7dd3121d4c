/*
 * Builds a row of thumbnails and turns it one slot at a time. addMinis() starts a chain in which a
 * loaded picture is placed and the next one is then requested, so the slots fill in list order; a
 * failure ends the chain and fills the remaining slots with empty bitmaps. GoLeft() and GoRight()
 * share the lock bOnTranslation, taken in startTurn() and released when the leaving thumbnail's
 * slide completes. Both keep the holder's child order equal to the slot order, which the next turn
 * relies on to find its ends.
 */
#include "miniatures_menu.h"

#include "bitmap.h"
#include "debuglog.h"
#include "displaylist.h"
#include "imageloader.h"
#include "pagelayout.h"
#include "tween.h"

using namespace DisplayList;

miniatures_menu::miniatures_menu(QQuickItem *parent)
    : QQuickItem(parent)
    , loader(new ImageLoader(this))
{
    connect(loader, &ImageLoader::loaded, this, &miniatures_menu::onMiniLoaded);
    connect(loader, &ImageLoader::failed, this, &miniatures_menu::onMiniFailed);
}

QQuickItem *miniatures_menu::holder() const
{
    return child(this, QStringLiteral("holder"));
}

QList<QQuickItem *> miniatures_menu::thumbnails() const
{
    QQuickItem *h = holder();
    return h ? h->childItems() : QList<QQuickItem *>();
}

bool miniatures_menu::canMove() const
{
    const QList<QQuickItem *> placed = thumbnails();
    return !bOnTranslation && !loader->isLoading() && !placed.isEmpty() && placed.size() == images_minis.size();
}

void miniatures_menu::onWindowsResize()
{
    const qreal W = PageLayout::windowWidth();
    // Both sizes are cut to whole units: a window 1024 wide gives 180 and 30, a step of 210.
    image_width = unsigned(180 * W / 1024);
    image_paddle = unsigned(W / 34);
}

void miniatures_menu::clear()
{
    QQuickItem *h = holder();
    QList<QQuickItem *> placed = thumbnails();
    for (auto it = placed.crbegin(); it != placed.crend(); ++it) {
        // A move of the old set must not finish on the new one.
        Tween::killTweensOf(*it);
        removeChild(h, *it);
        (*it)->deleteLater();
    }
    Array_X_Mini.clear();
    xmax = 0;
    imageTemp = nullptr;
    // A turn cut short here must not leave the lock held, or startTurn() would refuse the later
    // ones.
    bOnTranslation = false;
}

void miniatures_menu::addMinis(const QStringList &paths)
{
    clear();
    images_minis = paths;
    num_mini = 0;
    if (images_minis.isEmpty()) {
        loader->cancel();
        return;
    }
    loader->load(images_minis.first());
}

void miniatures_menu::place(QQuickItem *thumbnail)
{
    thumbnail->setParent(this);
    addChild(holder(), thumbnail);
    thumbnail->setPosition(QPointF(xmax, 0));
    // With a step of 210 the slots are 0, 210 and 420; the turns put wrapped thumbnails back on
    // these recorded values.
    Array_X_Mini.append(xmax);
    xmax += slotStep();
}

void miniatures_menu::onMiniLoaded(const QImage &picture)
{
    if (!holder()) {
        qCDebug(lcVantrel) << objectName() << "has no holder for its thumbnails";
        return;
    }
    auto *thumbnail = new Bitmap;
    thumbnail->setSmooth(true);
    thumbnail->setImage(picture);
    PageLayout::reduireTaille(thumbnail, 1.0 / 5);
    place(thumbnail);
    emit thumbnailPlaced(thumbnail);
    if (qsizetype(++num_mini) < images_minis.size())
        loader->load(images_minis.at(num_mini));
}

void miniatures_menu::onMiniFailed(const QString &error)
{
    // num_mini is still the index of the failed path: if the third of five fails, it is 2 and
    // places 2 to 4 are filled.
    qCDebug(lcVantrel).noquote() << "thumbnail" << num_mini << "not loaded, the next ones are not loaded:" << error;
    if (!holder())
        return;
    // The options left without a thumbnail keep empty places, so that the carousel still turns
    // with every option in its slot.
    for (qsizetype k = num_mini; k < images_minis.size(); ++k)
        place(new Bitmap);
}

QList<QQuickItem *> miniatures_menu::startTurn()
{
    if (bOnTranslation)
        return {};
    const QList<QQuickItem *> placed = thumbnails();
    if (!placed.isEmpty())
        bOnTranslation = true;
    return placed;
}

void miniatures_menu::slide(const QList<QQuickItem *> &items, qreal dx)
{
    for (QQuickItem *thumbnail : items)
        Tween::to(thumbnail, MOVE_SECONDS, {{"x", thumbnail->x() + dx}, {"opacity", 1}});
}

void miniatures_menu::GoLeft()
{
    const QList<QQuickItem *> placed = startTurn();
    if (placed.isEmpty())
        return;
    QQuickItem *wrapping = placed.first();
    imageTemp = wrapping;
    TweenOptions options;
    // Runs once the thumbnail has faded out, so its jump to the last slot is not seen. The lock
    // opens here, while the fade-in is still running.
    options.onComplete = [this, wrapping] {
        if (!Array_X_Mini.isEmpty())
            wrapping->setX(Array_X_Mini.last());
        Tween::to(wrapping, MOVE_SECONDS, {{"opacity", 1}});
        bOnTranslation = false;
    };
    Tween::to(wrapping, MOVE_SECONDS, {{"x", wrapping->x() - image_width}, {"opacity", 0}}, options);
    // Drawn above the others while it comes round.
    addChild(holder(), wrapping);
    // The list was taken before the reorder above, so mid(1) still leaves out the wrapping
    // thumbnail.
    slide(placed.mid(1), -qreal(slotStep()));
}

void miniatures_menu::GoRight()
{
    const QList<QQuickItem *> placed = startTurn();
    if (placed.isEmpty())
        return;
    const qreal S = slotStep();
    QQuickItem *wrapping = placed.last();
    const QList<QQuickItem *> others = placed.mid(0, placed.size() - 1);
    imageTemp = wrapping;
    TweenOptions options;
    // Rebuilds the child order, since the last thumbnail has to become the first child: A, B, C at
    // 0, 210, 420 end as C, A, B on the same slots. The others take slot k + 1 because slot 0 now
    // belongs to the wrapped one.
    options.onComplete = [this, wrapping, others] {
        QQuickItem *h = holder();
        removeChild(h, wrapping);
        for (QQuickItem *thumbnail : others)
            removeChild(h, thumbnail);
        addChild(h, wrapping);
        wrapping->setX(0);
        for (qsizetype k = 0; k < others.size(); ++k) {
            addChild(h, others.at(k));
            others.at(k)->setX(Array_X_Mini.value(k + 1, others.at(k)->x()));
        }
        wrapping->setOpacity(0);
        Tween::to(wrapping, MOVE_SECONDS, {{"opacity", 1}});
        bOnTranslation = false;
    };
    Tween::to(wrapping, MOVE_SECONDS, {{"x", wrapping->x() + S}, {"opacity", 0}}, options);
    slide(others, S);
}
