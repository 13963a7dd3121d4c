#pragma once

#include <QQuickTransform>
#include <QtQml/qqmlregistration.h>

// Scale along x and y and rotation in degrees, all about the item's top-left origin: points are
// scaled first, then turned. Children of the item follow it.
class DisplayTransform : public QQuickTransform
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX NOTIFY scaleXChanged)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY NOTIFY scaleYChanged)
    Q_PROPERTY(qreal rotation READ rotation WRITE setRotation NOTIFY rotationChanged)

public:
    explicit DisplayTransform(QObject *parent = nullptr);

    // The item's own transform, or nullptr when none was put on it.
    static DisplayTransform *find(const QQuickItem *item);
    // Puts one on the item (and the item's transform origin to its top-left corner) if it has none.
    static DisplayTransform *ensure(QQuickItem *item);

    qreal scaleX() const { return m_scaleX; }
    void setScaleX(qreal scale);
    qreal scaleY() const { return m_scaleY; }
    void setScaleY(qreal scale);
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal degrees);

    void applyTo(QMatrix4x4 *matrix) const override;

signals:
    void scaleXChanged();
    void scaleYChanged();
    void rotationChanged();

private:
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    qreal m_rotation = 0;
};
