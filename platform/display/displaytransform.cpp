/*
 * Holds a scale and a rotation for an item and hands them to Qt Quick as a matrix. ensure() reuses
 * the transform that find() sees on the item or attaches a new one. A setter that changes a value
 * calls update(), so that Qt applies the matrix again through applyTo(), and then emits its
 * signal.
 */
#include "displaytransform.h"

#include <QMatrix4x4>
#include <QQmlListProperty>
#include <QQuickItem>

DisplayTransform::DisplayTransform(QObject *parent)
    : QQuickTransform(parent)
{ }

DisplayTransform *DisplayTransform::find(const QQuickItem *item)
{
    if (!item)
        return nullptr;
    // One set from artwork (transform: DisplayTransform {}) counts as well as one put from C++.
    auto list = item->property("transform").value<QQmlListProperty<QQuickTransform>>();
    if (list.count && list.at) {
        const qsizetype n = list.count(&list);
        for (qsizetype i = 0; i < n; ++i) {
            if (auto *t = qobject_cast<DisplayTransform *>(list.at(&list, i)))
                return t;
        }
    }
    return nullptr;
}

DisplayTransform *DisplayTransform::ensure(QQuickItem *item)
{
    if (!item)
        return nullptr;
    if (DisplayTransform *existing = find(item))
        return existing;
    // The item is the parent, so the transform is deleted with it.
    auto *t = new DisplayTransform(item);
    item->setTransformOrigin(QQuickItem::TopLeft);
    t->appendToItem(item);
    return t;
}

void DisplayTransform::setScaleX(qreal scale)
{
    if (m_scaleX == scale)
        return;
    m_scaleX = scale;
    update();
    emit scaleXChanged();
}

void DisplayTransform::setScaleY(qreal scale)
{
    if (m_scaleY == scale)
        return;
    m_scaleY = scale;
    update();
    emit scaleYChanged();
}

void DisplayTransform::setRotation(qreal degrees)
{
    if (m_rotation == degrees)
        return;
    m_rotation = degrees;
    update();
    emit rotationChanged();
}

void DisplayTransform::applyTo(QMatrix4x4 *matrix) const
{
    // QMatrix4x4 multiplies on the right, so the later call acts on points first: with scale 2 and
    // 90 degrees, (1, 0) becomes (2, 0) and then (0, 2).
    matrix->rotate(float(m_rotation), 0, 0, 1);
    matrix->scale(float(m_scaleX), float(m_scaleY));
}
