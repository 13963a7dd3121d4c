/*
 * Lets callers reach the listeners and input flags of an item through the item alone. Each call
 * looks up the item's ItemListeners store and hands the work to it. Calls that add a listener or
 * set a flag go through ensure(), which makes the store on demand; removals and queries use
 * find(), so they never create one.
 */
#include "displayevents.h"

namespace DisplayEvents {

bool addListener(QQuickItem *item, PointerEvent::Kind kind, const ListenerKey &key, const PointerHandler &handler,
                 QObject *context)
{
    // A null item yields no store, so the call returns false, the same answer as for a duplicate
    // key.
    ItemListeners *listeners = ItemListeners::ensure(item);
    return listeners && listeners->add(kind, key, handler, context);
}

bool removeListener(QQuickItem *item, PointerEvent::Kind kind, const ListenerKey &key)
{
    ItemListeners *listeners = ItemListeners::find(item);
    return listeners && listeners->remove(kind, key);
}

bool hasListener(const QQuickItem *item, PointerEvent::Kind kind, const ListenerKey &key)
{
    const ItemListeners *listeners = ItemListeners::find(item);
    return listeners && listeners->contains(kind, key);
}

int listenerCount(const QQuickItem *item, PointerEvent::Kind kind)
{
    const ItemListeners *listeners = ItemListeners::find(item);
    return listeners ? listeners->count(kind) : 0;
}

void removeAllListeners(QQuickItem *item)
{
    // Clears the handlers only; the button mode and gesture flags stay as they were.
    if (ItemListeners *listeners = ItemListeners::find(item))
        listeners->clear();
}

void setButtonMode(QQuickItem *item, bool on)
{
    if (ItemListeners *listeners = ItemListeners::ensure(item))
        listeners->buttonMode = on;
}

bool buttonMode(const QQuickItem *item)
{
    const ItemListeners *listeners = ItemListeners::find(item);
    return listeners && listeners->buttonMode;
}

void setGestures(QQuickItem *item, bool on)
{
    if (ItemListeners *listeners = ItemListeners::ensure(item))
        listeners->gestures = on;
}

bool acceptsGestures(const QQuickItem *item)
{
    const ItemListeners *listeners = ItemListeners::find(item);
    return listeners && listeners->gestures;
}

} // namespace DisplayEvents
