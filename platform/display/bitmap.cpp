/*
 * Draws a picture through a scene graph image node and decides whether a point hits it. setImage()
 * keeps the picture and marks the texture stale; the next updatePaintNode() makes a new one, while
 * a repaint for size or smoothing alone reuses it. Hit tests read the kept image and need no
 * texture.
 */
#include "bitmap.h"

#include <QLineF>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

Bitmap::Bitmap(QQuickItem *parent)
    : QQuickItem(parent)
{
    setSmooth(false);
    // The node's filtering is set only in updatePaintNode(), so a change of smooth has to ask for
    // a repaint.
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
}

void Bitmap::setImage(const QImage &image)
{
    m_image = image;
    m_textureDirty = true;
    // DisplayList reads this flag too: an empty picture adds no box and takes no pointer.
    setFlag(ItemHasContents, !m_image.isNull());
    setImplicitSize(m_image.width(), m_image.height());
    setSize(QSizeF(m_image.width(), m_image.height()));
    update();
    emit imageChanged();
}

void Bitmap::setHitByPixels(bool on)
{
    if (m_hitByPixels == on)
        return;
    m_hitByPixels = on;
    emit hitByPixelsChanged();
}

bool Bitmap::contains(const QPointF &point) const
{
    return hitsAt(point, HitSlack);
}

bool Bitmap::hitsAt(const QPointF &point, qreal slack) const
{
    const QRectF rect = boundingRect();
    if (!m_hitByPixels || m_image.isNull() || !m_image.hasAlphaChannel() || rect.isEmpty())
        return rect.contains(point);
    // The slack is measured on the window, whatever the picture's scale.
    const QPointF origin = mapToScene(QPointF(0, 0));
    // Window length of one item unit: at scale 0.5, a slack of 4 is 8 item units.
    const qreal unitX = QLineF(origin, mapToScene(QPointF(1, 0))).length();
    const qreal unitY = QLineF(origin, mapToScene(QPointF(0, 1))).length();
    const qreal pixelsX = m_image.width() / rect.width();
    const qreal pixelsY = m_image.height() / rect.height();
    const qreal reachX = unitX > 0 ? slack / unitX * pixelsX : 0;
    const qreal reachY = unitY > 0 ? slack / unitY * pixelsY : 0;
    const qreal px = point.x() * pixelsX;
    const qreal py = point.y() * pixelsY;
    // Clamped to the picture, so a point farther out than the slack gives an empty range and no
    // hit. A slack of 0 leaves the one pixel under the point.
    const int left = std::max(0, int(std::floor(px - reachX)));
    const int right = std::min(m_image.width() - 1, int(std::floor(px + reachX)));
    const int top = std::max(0, int(std::floor(py - reachY)));
    const int bottom = std::min(m_image.height() - 1, int(std::floor(py + reachY)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (qAlpha(m_image.pixel(x, y)) > HitAlphaThreshold)
                return true;
        }
    }
    return false;
}

QSGNode *Bitmap::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull() || !window()) {
        delete oldNode;
        // The texture goes with the node, so a later node needs a new one.
        m_textureDirty = true;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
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
