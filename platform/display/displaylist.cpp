/*
 * Measures, scales, stacks and hit-tests a tree of items, taking an item's size as the box around
 * everything drawn in it and not as its own width and height. The size functions rest on ownBox(),
 * which joins the boxes of all descendants, and they write their result as a scale through
 * DisplayTransform, except for text, which gets a new layout size. itemAt() searches the tree from
 * the topmost item down through hit().
 */
#include "displaylist.h"

#include "bitmap.h"
#include "displaytransform.h"

#include <algorithm>
#include <optional>

namespace DisplayList {

namespace {

// Box of the item's contents and its descendants', in the item's own coordinates; empty optional
// when nothing in it has contents. Hidden children count too. With own contents 80 wide and a
// child 100 wide at x 50, the box runs from 0 to 150.
std::optional<QRectF> ownBox(const QQuickItem *item)
{
    std::optional<QRectF> box;
    if (hasContent(item))
        box = QRectF(0, 0, item->width(), item->height());
    const auto children = item->childItems();
    for (const QQuickItem *child : children) {
        const std::optional<QRectF> childBox = ownBox(child);
        if (!childBox)
            continue;
        const QRectF mapped = child->mapRectToItem(item, *childBox);
        box = box ? box->united(mapped) : mapped;
    }
    return box;
}

// Children in drawing order, bottom first: by z, then by order among equal z.
QList<QQuickItem *> paintOrder(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    // The sort is stable because siblings of equal z must keep their order; hit() walks the result
    // backwards to meet the topmost first.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

const Bitmap *pixelHitBitmap(const QQuickItem *item)
{
    // The cast passes a null item on as null, which itemAt() needs when its first search finds
    // nothing.
    const auto *bitmap = qobject_cast<const Bitmap *>(item);
    return bitmap && bitmap->hitsByPixels() ? bitmap : nullptr;
}

// `exact`: pictures that hit by their pixels take only their drawn pixels, without slack.
bool takesPointer(const QQuickItem *item, const QPointF &local, bool exact)
{
    if (const Bitmap *bitmap = pixelHitBitmap(item))
        return bitmap->hitsAt(local, exact ? 0 : Bitmap::HitSlack);
    return item->contains(local);
}

QQuickItem *hit(QQuickItem *item, const QPointF &scenePosition, const QQuickItem *skip, bool exact)
{
    // Skipping, hiding or disabling an item takes its whole subtree out of the search.
    if (item == skip || !item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePosition);
    // Only a clipping item limits its children; otherwise they are tested even where they reach
    // outside it.
    if (item->clip() && !item->contains(local))
        return nullptr;
    const QList<QQuickItem *> children = paintOrder(item);
    // Children with negative z are drawn below their parent, the others above it.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->z() < 0)
            break;
        if (QQuickItem *found = hit(*it, scenePosition, skip, exact))
            return found;
    }
    // An item without contents is a mere container: it lets the pointer through to what lies
    // below, though its children can be hit.
    if (hasContent(item) && takesPointer(item, local, exact))
        return item;
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->z() >= 0)
            continue;
        if (QQuickItem *found = hit(*it, scenePosition, skip, exact))
            return found;
    }
    return nullptr;
}

} // namespace

bool hasContent(const QQuickItem *item)
{
    return item && item->flags().testFlag(QQuickItem::ItemHasContents);
}

bool isText(const QQuickItem *item)
{
    // Matched by class name, as QQuickText is not among Qt's public classes.
    return item && item->inherits("QQuickText");
}

QRectF displayBounds(const QQuickItem *item)
{
    if (!item)
        return {};
    const std::optional<QRectF> box = ownBox(item);
    // With nothing drawn, the size is 0 but the position is still the item's.
    if (!box)
        return QRectF(item->position(), QSizeF(0, 0));
    // Mapping into the parent applies the item's transform, so a rotated item reports the upright
    // box around it.
    return item->mapRectToItem(item->parentItem(), *box);
}

QRectF contentRect(const QQuickItem *item)
{
    if (!item)
        return {};
    return ownBox(item).value_or(QRectF());
}

qreal displayWidth(const QQuickItem *item)
{
    return displayBounds(item).width();
}

qreal displayHeight(const QQuickItem *item)
{
    return displayBounds(item).height();
}

namespace {

// Scales one axis so that the item's box gets `size` along it. An item squashed to nothing on either
// axis by an earlier size of 0 has no box to measure (nor an inverse to map with): it is measured at
// scale 1 on the squashed axes, and the other axis keeps its 0.
void scaleToSize(QQuickItem *item, qreal size, bool horizontal)
{
    const qreal sx = scaleX(item);
    const qreal sy = scaleY(item);
    if (qFuzzyIsNull(sx))
        setScaleX(item, 1);
    if (qFuzzyIsNull(sy))
        setScaleY(item, 1);
    const qreal current = horizontal ? displayWidth(item) : displayHeight(item);
    const qreal scale = horizontal ? scaleX(item) : scaleY(item);
    // A box shown 50 wide at scale 0.5 and asked for 200 gets 0.5 * 200 / 50 = 2. With no box, or
    // one of no extent on this axis, the scale found on entry is put back.
    const qreal wanted = ownBox(item) && !qFuzzyIsNull(current) ? scale * size / current : (horizontal ? sx : sy);
    if (horizontal) {
        setScaleX(item, wanted);
        if (qFuzzyIsNull(sy))
            setScaleY(item, sy);
    } else {
        setScaleY(item, wanted);
        if (qFuzzyIsNull(sx))
            setScaleX(item, sx);
    }
}

} // namespace

void setDisplayWidth(QQuickItem *item, qreal width)
{
    if (!item)
        return;
    if (isText(item)) {
        const qreal sx = scaleX(item);
        // Text gets a new layout width instead of being stretched: at scale 2, a width of 300 sets
        // 150, which shows as 300. At scale 0 the width is set undivided.
        item->setWidth(qFuzzyIsNull(sx) ? width : width / sx);
        return;
    }
    scaleToSize(item, width, true);
}

void setDisplayHeight(QQuickItem *item, qreal height)
{
    if (!item)
        return;
    if (isText(item)) {
        const qreal sy = scaleY(item);
        item->setHeight(qFuzzyIsNull(sy) ? height : height / sy);
        return;
    }
    scaleToSize(item, height, false);
}

qreal scaleX(const QQuickItem *item)
{
    // Reading only looks for a transform and takes 1 when there is none; the setters go through
    // ensure() instead.
    const DisplayTransform *t = DisplayTransform::find(item);
    return t ? t->scaleX() : 1.0;
}

qreal scaleY(const QQuickItem *item)
{
    const DisplayTransform *t = DisplayTransform::find(item);
    return t ? t->scaleY() : 1.0;
}

qreal rotation(const QQuickItem *item)
{
    const DisplayTransform *t = DisplayTransform::find(item);
    return t ? t->rotation() : 0.0;
}

void setScaleX(QQuickItem *item, qreal scale)
{
    if (DisplayTransform *t = DisplayTransform::ensure(item))
        t->setScaleX(scale);
}

void setScaleY(QQuickItem *item, qreal scale)
{
    if (DisplayTransform *t = DisplayTransform::ensure(item))
        t->setScaleY(scale);
}

void setRotation(QQuickItem *item, qreal degrees)
{
    if (DisplayTransform *t = DisplayTransform::ensure(item))
        t->setRotation(degrees);
}

namespace {
const char ShownFlag[] = "displayShown";
} // namespace

bool isShown(const QQuickItem *item)
{
    if (!item)
        return false;
    const QQuickItem *parent = item->parentItem();
    if (!parent || parent->isVisible())
        return item->isVisible();
    // Below a hidden parent isVisible() is false whatever the item itself was set to, so the
    // answer comes from the flag left by setShown(). An item without the flag counts as shown.
    const QVariant flag = item->property(ShownFlag);
    return flag.isValid() ? flag.toBool() : true;
}

void setShown(QQuickItem *item, bool shown)
{
    if (!item)
        return;
    // A plain setVisible() does not touch this flag, so changes that isShown() must report under a
    // hidden parent have to come through here.
    item->setProperty(ShownFlag, shown);
    item->setVisible(shown);
}

// Searches direct children only; the first of several with the same name is returned.
QQuickItem *child(const QQuickItem *parent, const QString &name)
{
    if (!parent)
        return nullptr;
    const auto children = parent->childItems();
    for (QQuickItem *c : children) {
        if (c->objectName() == name)
            return c;
    }
    return nullptr;
}

void addChild(QQuickItem *parent, QQuickItem *item)
{
    if (!parent || !item || parent == item)
        return;
    if (item->parentItem() != parent) {
        // A new parent lists the item last, so no restacking is needed.
        item->setParentItem(parent);
        return;
    }
    const QList<QQuickItem *> children = parent->childItems();
    // The item is itself in the list here, so last() has an element to return.
    if (children.last() != item)
        item->stackAfter(children.last());
}

void addChildAt(QQuickItem *parent, QQuickItem *item, int index)
{
    addChild(parent, item);
    if (!parent || !item || parent == item)
        return;
    const QList<QQuickItem *> children = parent->childItems();
    // The item is already last at this point: adding X at 1 to A, B, C gives A, B, C, X and then
    // A, X, B, C. A negative index, or one at or past the end, leaves it last.
    if (index >= 0 && index < children.size() - 1)
        item->stackBefore(children.at(index));
}

void removeChild(QQuickItem *parent, QQuickItem *item)
{
    // Detaches without deleting, and does nothing when the item belongs to another parent.
    if (parent && item && item->parentItem() == parent)
        item->setParentItem(nullptr);
}

QQuickItem *itemAt(QQuickItem *root, const QPointF &scenePosition, const QQuickItem *skip)
{
    if (!root)
        return nullptr;
    // A drawn pixel under the pointer wins over the slack around another picture drawn above it;
    // the slack only reaches what would otherwise get the pointer.
    QQuickItem *exact = hit(root, scenePosition, skip, true);
    // An exact hit on any other item is not final, since a picture drawn above it may still claim
    // the point by its slack; the second search settles that.
    if (pixelHitBitmap(exact))
        return exact;
    return hit(root, scenePosition, skip, false);
}

} // namespace DisplayList
