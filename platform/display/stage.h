#pragma once

#include "pointerevent.h"
#include "stagetouch.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The input layer: an item over the whole window, above everything else, that receives every
// pointer event of the window. It finds the topmost item with content under the pointer within the
// overlay root and dispatches the event to it, then to each of its ancestors up to the overlay
// root, then to the window's own listeners (the listeners registered on the Stage itself).
// Create it as a child of the window's content item; it follows the window's size, which every
// layout reads from here.
class Stage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Offered every press that hits no 2D item, before the window listeners; returns whether the
    // 3D scene handled it.
    using SceneFallback = std::function<bool(PointerEvent &)>;

    explicit Stage(QQuickItem *parent = nullptr);
    ~Stage() override;

    // The stage created last that still exists.
    static Stage *instance();

    QQuickItem *overlayRoot() const { return m_overlayRoot; }
    void setOverlayRoot(QQuickItem *root);
    void setSceneFallback(SceneFallback fallback) { m_sceneFallback = std::move(fallback); }

    // Topmost item with content under a window point, or nullptr.
    QQuickItem *itemAt(const QPointF &stagePosition) const;
    QPointF pointerPosition() const { return m_pointer; }
    bool isPointerDown() const { return m_down; }
    // The item the pointer is over, as last seen.
    QQuickItem *hoveredItem() const;

    // Pointer input from any source (mouse, touch); used by the event handlers below.
    void pointerPress(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch);
    void pointerMove(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch);
    void pointerRelease(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch);
    void pointerDoubleClick(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch);
    // Delivers a pinch to the topmost item under the centre that asked for gestures, or its nearest
    // ancestor that did.
    void pinch(PointerEvent::Phase phase, qreal scale, const QPointF &centre);

signals:
    // The window's size changed; width() and height() hold the new one.
    void resized();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;

private:
    void followWindow(QQuickWindow *window);
    bool followsMouse(const QPointerEvent *event) const;
    void updateHover(const QPointF &position, bool inside);
    void dispatch(PointerEvent &event);
    PointerEvent makeEvent(PointerEvent::Kind kind, const QPointF &position, Qt::KeyboardModifiers modifiers,
                           bool touch) const;

    QPointer<QQuickItem> m_overlayRoot;
    SceneFallback m_sceneFallback;
    QList<QPointer<QQuickItem>> m_hoverChain;
    QPointer<QQuickItem> m_pinchItem;
    QMetaObject::Connection m_widthConnection;
    QMetaObject::Connection m_heightConnection;
    StageTouch m_touch;
    QPointF m_pointer;
    bool m_down = false;
};
