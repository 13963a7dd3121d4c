#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

// A glow around an item's drawing. Put on an item, it draws through a layer effect (Qt5Compat
// Glow) where the scene graph renders with a GPU API; on the software scene graph, where a layered
// item would vanish, it stays on the item with its values but is not drawn.
class GlowFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity NOTIFY changed)
    Q_PROPERTY(qreal blurX READ blurX WRITE setBlurX NOTIFY changed)
    Q_PROPERTY(qreal blurY READ blurY WRITE setBlurY NOTIFY changed)
    Q_PROPERTY(Quality quality READ quality WRITE setQuality NOTIFY changed)

public:
    enum Quality { Low = 1, Medium = 2, High = 3 };
    Q_ENUM(Quality)

    explicit GlowFilter(QObject *parent = nullptr);
    ~GlowFilter() override;

    // The filter put on the item, or nullptr.
    static GlowFilter *on(const QQuickItem *item);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    qreal blurX() const { return m_blurX; }
    void setBlurX(qreal blur);
    qreal blurY() const { return m_blurY; }
    void setBlurY(qreal blur);
    Quality quality() const { return m_quality; }
    void setQuality(Quality quality);

    // Puts the filter on the item, taking it off the one it was on.
    void apply(QQuickItem *item);
    void remove();
    QQuickItem *item() const { return m_item; }
    // Whether the glow is drawn (a GPU scene graph) rather than only kept.
    bool isDrawn() const { return m_effect != nullptr; }

    // Whether the scene graph that draws the item (or, without one yet, the configured one) uses a GPU API.
    static bool canDraw(const QQuickItem *item = nullptr);

signals:
    void changed();

private:
    void refresh();
    void dropEffect();
    void followWindow();
    void fitLayer();
    QByteArray effectSource() const;

    QColor m_color = Qt::white;
    qreal m_opacity = 1;
    qreal m_blurX = 6;
    qreal m_blurY = 6;
    Quality m_quality = Low;
    QPointer<QQuickItem> m_item;
    QPointer<QQmlComponent> m_effect;
    QMetaObject::Connection m_frames;
};
