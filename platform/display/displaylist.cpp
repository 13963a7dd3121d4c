#include "displaylist.h"

#include "displaytransform.h"

#include <algorithm>
#include <optional>

namespace DisplayList {

namespace {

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
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

QQuickItem *hit(QQuickItem *item, const QPointF &scenePosition, const QQuickItem *skip)
{
    if (item == skip || !item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePosition);
    if (item->clip() && !item->contains(local))
        return nullptr;
    const QList<QQuickItem *> children = paintOrder(item);
    // Children with negative z are drawn below their parent, the others above it.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->z() < 0)
            break;
        if (QQuickItem *found = hit(*it, scenePosition, skip))
            return found;
    }
    if (hasContent(item) && item->contains(local))
        return item;
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->z() >= 0)
            continue;
        if (QQuickItem *found = hit(*it, scenePosition, skip))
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
    return item && item->inherits("QQuickText");
}

QRectF displayBounds(const QQuickItem *item)
{
    if (!item)
        return {};
    const std::optional<QRectF> box = ownBox(item);
    if (!box)
        return QRectF(item->position(), QSizeF(0, 0));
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

void setDisplayWidth(QQuickItem *item, qreal width)
{
    if (!item)
        return;
    if (isText(item)) {
        const qreal sx = scaleX(item);
        item->setWidth(qFuzzyIsNull(sx) ? width : width / sx);
        return;
    }
    const qreal current = displayWidth(item);
    if (!ownBox(item) || qFuzzyIsNull(current))
        return;
    setScaleX(item, scaleX(item) * width / current);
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
    const qreal current = displayHeight(item);
    if (!ownBox(item) || qFuzzyIsNull(current))
        return;
    setScaleY(item, scaleY(item) * height / current);
}

qreal scaleX(const QQuickItem *item)
{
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
        item->setParentItem(parent);
        return;
    }
    const QList<QQuickItem *> children = parent->childItems();
    if (children.last() != item)
        item->stackAfter(children.last());
}

void addChildAt(QQuickItem *parent, QQuickItem *item, int index)
{
    addChild(parent, item);
    if (!parent || !item || parent == item)
        return;
    const QList<QQuickItem *> children = parent->childItems();
    if (index >= 0 && index < children.size() - 1)
        item->stackBefore(children.at(index));
}

void removeChild(QQuickItem *parent, QQuickItem *item)
{
    if (parent && item && item->parentItem() == parent)
        item->setParentItem(nullptr);
}

QQuickItem *itemAt(QQuickItem *root, const QPointF &scenePosition, const QQuickItem *skip)
{
    return root ? hit(root, scenePosition, skip) : nullptr;
}

} // namespace DisplayList
