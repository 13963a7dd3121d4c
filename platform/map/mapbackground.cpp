/*
 * Paints the item's rectangle in one colour through a single scene graph node that is reused
 * between frames.
 */
#include "mapbackground.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

MapBackground::MapBackground(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents, true);
}

void MapBackground::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSGNode *MapBackground::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGRectangleNode *>(oldNode);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}
