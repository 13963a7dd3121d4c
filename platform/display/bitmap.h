#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Shows a picture at its own size. Drawn with linear filtering when `smooth` is set (off by
// default, so that a picture shows its pixels unless smoothing is asked for).
class Bitmap : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Bitmap(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    // The item takes the image's size; a null image clears the picture and the item's content.
    void setImage(const QImage &image);
    void clear() { setImage(QImage()); }
    bool hasImage() const { return !m_image.isNull(); }

signals:
    void imageChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QImage m_image;
    bool m_textureDirty = false;
};
