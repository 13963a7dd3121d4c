/*
 * Takes the window's mouse, hover, wheel and touch input as an item stacked above the rest and
 * hands it on as PointerEvents. The Qt handlers filter out mouse events that stem from touch, then
 * call the pointer functions, which record position and button, update the hover chain where
 * needed, and dispatch an event. Dispatch walks from the item under the pointer up to the overlay
 * root and ends with the stage's own listeners. Positions passed between these functions are in
 * stage coordinates and are mapped to the scene when an event is made.
 */
#include "stage.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "itemlisteners.h"

#include <QCursor>
#include <QQuickWindow>

namespace {
// Holds the stage made last, and turns null when that stage is destroyed.
QPointer<Stage> currentStage;
// Above anything the artwork or the scene can stack.
constexpr qreal StageZ = 1e9;
} // namespace

Stage::Stage(QQuickItem *parent)
    : QQuickItem(parent)
    , m_touch(this)
{
    setZ(StageZ);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setCursor(QCursor(Qt::ArrowCursor));
    currentStage = this;
    // A parent passed to the base constructor may already be in a window, and an itemChange() call
    // made during base construction does not reach this class's override.
    if (window())
        followWindow(window());
}

Stage::~Stage() = default;

Stage *Stage::instance()
{
    return currentStage;
}

void Stage::setOverlayRoot(QQuickItem *root)
{
    m_overlayRoot = root;
    // The chain belongs to the old root and is dropped without Out events; the next updateHover()
    // starts from an empty one.
    m_hoverChain.clear();
}

QQuickItem *Stage::itemAt(const QPointF &stagePosition) const
{
    QQuickItem *root = m_overlayRoot ? m_overlayRoot.data() : (window() ? window()->contentItem() : nullptr);
    // The stage passes itself as the item to skip, since it lies above everything it looks for.
    return DisplayList::itemAt(root, mapToScene(stagePosition), this);
}

QQuickItem *Stage::hoveredItem() const
{
    return m_hoverChain.isEmpty() ? nullptr : m_hoverChain.first().data();
}

void Stage::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        followWindow(value.window);
    QQuickItem::itemChange(change, value);
}

void Stage::followWindow(QQuickWindow *window)
{
    // The old window's connections go first, or two windows would both set the stage's size. A
    // null window, on leaving a scene, stops after this step.
    disconnect(m_widthConnection);
    disconnect(m_heightConnection);
    if (!window)
        return;
    m_widthConnection = connect(window, &QWindow::widthChanged, this, [this, window] { setSize(window->size()); });
    m_heightConnection = connect(window, &QWindow::heightChanged, this, [this, window] { setSize(window->size()); });
    setSize(window->size());
}

void Stage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        emit resized();
}

PointerEvent Stage::makeEvent(PointerEvent::Kind kind, const QPointF &position, Qt::KeyboardModifiers modifiers,
                              bool touch) const
{
    // The target is looked up anew for each event, and the button state is read from m_down, so
    // callers set m_down before they come here.
    PointerEvent event(kind, mapToScene(position), itemAt(position));
    event.setModifiers(modifiers);
    event.setButtonDown(m_down);
    event.setTouch(touch);
    return event;
}

void Stage::dispatch(PointerEvent &event)
{
    // The way is fixed before any handler runs, so reparenting in a handler does not change it; an
    // item deleted meanwhile reads null and is passed over.
    QList<QPointer<QQuickItem>> chain;
    for (QQuickItem *item = event.target(); item; item = item->parentItem()) {
        chain.append(item);
        if (item == m_overlayRoot)
            break;
    }
    for (const QPointer<QQuickItem> &item : std::as_const(chain)) {
        if (event.isPropagationStopped())
            return;
        if (!item)
            continue;
        event.setCurrentItem(item);
        if (ItemListeners *listeners = ItemListeners::find(item))
            listeners->dispatch(event);
    }
    // Without a target the chain is empty, so the fallback is the first to see the press. It runs
    // before the stage's listeners, which can then read isSceneHandled().
    if (event.kind() == PointerEvent::Press && !event.target() && m_sceneFallback) {
        event.setCurrentItem(nullptr);
        event.setSceneHandled(m_sceneFallback(event));
    }
    if (event.isPropagationStopped())
        return;
    event.setCurrentItem(this);
    if (ItemListeners *listeners = ItemListeners::find(this))
        listeners->dispatch(event);
}

// Compares the chain under the pointer with the last one. Going from child A to child B of a panel
// P, the chain [A, P] becomes [B, P]: A gets Out, B gets Over, and P gets neither.
void Stage::updateHover(const QPointF &position, bool inside)
{
    QList<QPointer<QQuickItem>> chain;
    for (QQuickItem *item = inside ? itemAt(position) : nullptr; item; item = item->parentItem()) {
        chain.append(item);
        if (item == m_overlayRoot)
            break;
    }
    const QList<QPointer<QQuickItem>> previous = m_hoverChain;
    // Replaced before any handler runs, so one that asks for hoveredItem() gets the new answer.
    // The loops use local copies, which a nested call cannot alter.
    m_hoverChain = chain;
    const QPointF scenePosition = mapToScene(position);

    // Over and out concern an item as a whole: moving between its children sends neither to it.
    for (const QPointer<QQuickItem> &item : previous) {
        if (!item || chain.contains(item))
            continue;
        if (ItemListeners *listeners = ItemListeners::find(item)) {
            PointerEvent out(PointerEvent::Out, scenePosition, item);
            out.setButtonDown(m_down);
            // Sent straight to the item's own listeners, not through Stage::dispatch(), so
            // ancestors and the stage's listeners do not receive it.
            listeners->dispatch(out);
        }
    }
    // Walked backwards, so an ancestor gets Over before its children, while Out goes to the
    // innermost item first.
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        const QPointer<QQuickItem> &item = *it;
        if (!item || previous.contains(item))
            continue;
        if (ItemListeners *listeners = ItemListeners::find(item)) {
            PointerEvent over(PointerEvent::Over, scenePosition, item);
            over.setButtonDown(m_down);
            listeners->dispatch(over);
        }
    }

    bool hand = false;
    // One button-mode item anywhere in the chain is enough, so a picture inside a button shows the
    // hand too.
    for (const QPointer<QQuickItem> &item : std::as_const(m_hoverChain))
        hand = hand || (item && DisplayEvents::buttonMode(item));
    setCursor(QCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor));
}

void Stage::pointerPress(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch)
{
    m_pointer = position;
    m_down = true;
    // Hover comes before the press: a finger sends no earlier move, and its target should get Over
    // before Press.
    updateHover(position, true);
    PointerEvent event = makeEvent(PointerEvent::Press, position, modifiers, touch);
    dispatch(event);
}

void Stage::pointerMove(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch)
{
    m_pointer = position;
    updateHover(position, true);
    PointerEvent event = makeEvent(PointerEvent::Move, position, modifiers, touch);
    dispatch(event);
}

void Stage::pointerRelease(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch)
{
    m_pointer = position;
    // Cleared first, so that the hover events and the release itself report the button as up. The
    // release goes to the item now under the pointer, which may not be the one pressed.
    m_down = false;
    updateHover(position, true);
    PointerEvent event = makeEvent(PointerEvent::Release, position, modifiers, touch);
    dispatch(event);
}

void Stage::pinch(PointerEvent::Phase phase, qreal scale, const QPointF &centre)
{
    // The whole gesture goes to the item chosen when it began.
    if (phase == PointerEvent::Begin) {
        QQuickItem *item = itemAt(centre);
        // Climbs from the item under the centre to the nearest one that takes gestures, and gives
        // up after the overlay root.
        while (item && !DisplayEvents::acceptsGestures(item))
            item = item == m_overlayRoot ? nullptr : item->parentItem();
        m_pinchItem = item;
        if (!item)
            qCDebug(lcDisplay) << "pinch at" << centre << "over no item that takes gestures";
    }
    // The local copy still receives the End event after the member has been cleared for the next
    // gesture.
    QQuickItem *item = m_pinchItem;
    if (phase == PointerEvent::End)
        m_pinchItem = nullptr;
    if (!item)
        return;
    PointerEvent event(PointerEvent::Pinch, mapToScene(centre), item);
    event.setPinch(phase, scale);
    event.setTouch(true);
    event.setButtonDown(m_down);
    // A pinch goes only to the chosen item's listeners; it does not travel on to ancestors or to
    // the stage.
    if (ItemListeners *listeners = ItemListeners::find(item))
        listeners->dispatch(event);
}

bool Stage::followsMouse(const QPointerEvent *event) const
{
    // Touch reaches the stage as touch; a mouse event made from it, or any mouse or hover event
    // while a finger is down, would move the pointer under the fingers' feet.
    const QPointingDevice *device = event->pointingDevice();
    return !m_touch.isActive() && !(device && device->type() == QInputDevice::DeviceType::TouchScreen);
}

void Stage::mousePressEvent(QMouseEvent *event)
{
    // Accepted even when it is then ignored, so that Qt does not offer the press to the items
    // below.
    event->accept();
    if (followsMouse(event))
        pointerPress(event->position(), event->modifiers(), false);
}

void Stage::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Hover events record m_pointer too, so a position already handled is not sent again as a
    // second move.
    if (followsMouse(event) && event->position() != m_pointer)
        pointerMove(event->position(), event->modifiers(), false);
}

void Stage::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (followsMouse(event))
        pointerRelease(event->position(), event->modifiers(), false);
}

void Stage::pointerDoubleClick(const QPointF &position, Qt::KeyboardModifiers modifiers, bool touch)
{
    m_pointer = position;
    // Neither m_down nor the hover chain changes here; the event carries the button state as it
    // stands.
    PointerEvent event = makeEvent(PointerEvent::DoubleClick, position, modifiers, touch);
    dispatch(event);
}

void Stage::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (followsMouse(event))
        pointerDoubleClick(event->position(), event->modifiers(), false);
}

void Stage::mouseUngrabEvent()
{
    // Losing the grab mid-press ends the press as a release would, so that whatever began at the
    // press (a drag, a pressed button) ends too. A press of a finger is the touch's to end.
    if (m_down && !m_touch.isActive())
        pointerRelease(m_pointer, Qt::NoModifier, false);
}

void Stage::hoverEnterEvent(QHoverEvent *event)
{
    hoverMoveEvent(event);
}

void Stage::hoverMoveEvent(QHoverEvent *event)
{
    if (!followsMouse(event))
        return;
    const QPointF position = event->position();
    // Qt repeats the last hover at a standing pointer when items change under it: that is a chance
    // to update over and out, not a move.
    if (position == m_pointer) {
        updateHover(position, true);
        return;
    }
    pointerMove(position, event->modifiers(), false);
}

void Stage::hoverLeaveEvent(QHoverEvent *)
{
    // An empty chain sends Out to the items hovered so far and brings back the arrow cursor.
    // m_pointer keeps the last position.
    updateHover(m_pointer, false);
}

void Stage::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const int angle = event->angleDelta().y();
    // A purely horizontal turn ends here, accepted but not passed on.
    if (angle == 0)
        return;
    m_pointer = event->position();
    PointerEvent wheel = makeEvent(PointerEvent::Wheel, event->position(), event->modifiers(), false);
    // 120 eighths of a degree per notch; three lines per notch.
    wheel.setWheelDelta(angle / 40.0);
    dispatch(wheel);
}

void Stage::touchEvent(QTouchEvent *event)
{
    m_touch.handle(event);
}

void Stage::touchUngrabEvent()
{
    // Qt took the touch away, so no end of the touch will arrive to finish it.
    m_touch.cancel();
}
