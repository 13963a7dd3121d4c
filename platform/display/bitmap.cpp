/*
 * Draws a QImage as one scene-graph image node. setImage() stores the picture, marks its texture
 * stale and asks for a repaint; the next updatePaintNode() uploads it, and later repaints reuse
 * the same node and texture.
 */
#include "bitmap.h"

#include <QQuickWindow>
#include <QSGImageNode>

Bitmap::Bitmap(QQuickItem *parent)
    : QQuickItem(parent)
{
    setSmooth(false);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
}

void Bitmap::setImage(const QImage &image)
{
    m_image = image;
    m_textureDirty = true;
    setFlag(ItemHasContents, !m_image.isNull());
    setImplicitSize(m_image.width(), m_image.height());
    setSize(QSizeF(m_image.width(), m_image.height()));
    update();
    emit imageChanged();
}

QSGNode *Bitmap::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull() || !window()) {
        delete oldNode;
        // The texture went with the old node, so the next node must upload again.
        m_textureDirty = true;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        // Nothing else here keeps a pointer to the texture, so the node has to free it.
        node->setOwnsTexture(true);
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    node->setRect(boundingRect());
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}
