/*
 * Holds one tile's picture and draws it as a texture stretched over the item. show() stores the
 * image and marks the texture stale, the next updatePaintNode() uploads it, and later paints reuse
 * it. fail() and markEmpty() change only the state.
 */
#include "maptile.h"

#include "tween.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

MapTile::MapTile(int level, int row, int column, QQuickItem *parent)
    : QQuickItem(parent)
    , m_level(level)
    , m_row(row)
    , m_column(column)
{ }

void MapTile::show(const QImage &image, bool fade)
{
    m_image = image;
    m_state = Shown;
    m_textureDirty = true;
    // Set only here, so a tile that has had no picture takes no part in painting.
    setFlag(ItemHasContents, true);
    if (fade) {
        setOpacity(0.0);
        TweenOptions options;
        options.ease = QEasingCurve(QEasingCurve::Linear);
        Tween::to(this, FadeSeconds, {{"opacity", 1.0}}, options);
    } else {
        setOpacity(1.0);
    }
    update();
}

void MapTile::fail()
{
    m_state = Failed;
}

void MapTile::markEmpty()
{
    m_state = Empty;
}

QSGNode *MapTile::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        // The node frees its texture when it is replaced or when the node is deleted.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture, even if the image was uploaded for an earlier one.
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(QPointF(0, 0), m_image.size()));
    return node;
}
