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
    Q_PROPERTY(bool hitByPixels READ hitsByPixels WRITE setHitByPixels NOTIFY hitByPixelsChanged)

public:
    // Pixels at or below this opacity are see-through for the pointer.
    static constexpr int HitAlphaThreshold = 24;
    // How far from a drawn pixel, in window pixels, a pointer still hits the picture.
    static constexpr qreal HitSlack = 4;

    explicit Bitmap(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    // The item takes the image's size; a null image clears the picture and the item's content.
    void setImage(const QImage &image);
    void clear() { setImage(QImage()); }
    bool hasImage() const { return !m_image.isNull(); }

    // Off by default: the pointer hits the whole rectangle. On: it hits only where the picture is
    // drawn (with HitSlack around it), so that see-through parts let the pointer reach what lies
    // below.
    bool hitsByPixels() const { return m_hitByPixels; }
    void setHitByPixels(bool on);
    // Whether a drawn pixel lies within `slack` window pixels of an item point; the whole
    // rectangle counts while hitting by pixels is off.
    bool hitsAt(const QPointF &point, qreal slack) const;
    bool contains(const QPointF &point) const override;

signals:
    void imageChanged();
    void hitByPixelsChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QImage m_image;
    bool m_textureDirty = false;
    bool m_hitByPixels = false;
};
