/*
 * Keeps a coloured rectangle the size of its parent text by following the parent's width and
 * height signals, and paints it with one scene graph node that is reused between frames.
 */
#include "textbackground.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

TextBackground::TextBackground(QQuickItem *text)
    : QQuickItem(text)
{
    // Without this flag Qt does not call updatePaintNode().
    setFlag(ItemHasContents);
    setZ(-1);
    connect(text, &QQuickItem::widthChanged, this, &TextBackground::follow);
    connect(text, &QQuickItem::heightChanged, this, &TextBackground::follow);
    // The signals report later changes only, so the present size is taken here.
    follow();
}

void TextBackground::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TextBackground::follow()
{
    if (QQuickItem *text = parentItem())
        setSize(text->size());
}

QSGNode *TextBackground::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!window()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGRectangleNode *>(oldNode);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}
