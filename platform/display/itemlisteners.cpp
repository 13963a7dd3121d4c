/*
 * Stores an item's pointer handlers and runs those that match an event. add() appends entries, so
 * list order is registration order. dispatch() first drops entries whose context has died, then
 * notes the matching keys and looks each one up again just before its call, because handlers may
 * change the list while it runs.
 */
#include "itemlisteners.h"

#include <QQuickItem>
#include <algorithm>

ItemListeners::ItemListeners(QQuickItem *item)
    : QObject(item)
{ }

ItemListeners *ItemListeners::find(const QQuickItem *item)
{
    if (!item)
        return nullptr;
    return item->findChild<ItemListeners *>(QString(), Qt::FindDirectChildrenOnly);
}

ItemListeners *ItemListeners::ensure(QQuickItem *item)
{
    if (!item)
        return nullptr;
    if (ItemListeners *existing = find(item))
        return existing;
    return new ItemListeners(item);
}

bool ItemListeners::add(PointerEvent::Kind kind, const ListenerKey &key, const PointerHandler &handler,
                        QObject *context)
{
    // The first handler stays under a key already in use, and the new one is dropped.
    if (contains(kind, key))
        return false;
    m_entries.append({kind, key, handler, context, context != nullptr});
    return true;
}

bool ItemListeners::remove(PointerEvent::Kind kind, const ListenerKey &key)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].kind == kind && m_entries[i].key == key) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

bool ItemListeners::contains(PointerEvent::Kind kind, const ListenerKey &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.kind == kind && entry.key == key)
            return true;
    }
    return false;
}

int ItemListeners::count(PointerEvent::Kind kind) const
{
    int n = 0;
    for (const Entry &entry : m_entries) {
        // Entries whose context has died remain until the next dispatch, so they are left out
        // here.
        if (entry.kind == kind && (!entry.hasContext || entry.context))
            ++n;
    }
    return n;
}

void ItemListeners::dispatch(PointerEvent &event)
{
    // A receiver that has been destroyed takes its handlers with it.
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.hasContext && !e.context; }),
        m_entries.end());

    // Keys are collected up front, so a handler added under a new key during this dispatch waits
    // for the next event.
    QVector<ListenerKey> keys;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.kind == event.kind())
            keys.append(entry.key);
    }
    // A handler may delete the item, and this store with it.
    const QPointer<ItemListeners> self(this);
    for (const ListenerKey &key : std::as_const(keys)) {
        if (!self)
            return;
        PointerHandler handler;
        for (const Entry &entry : std::as_const(m_entries)) {
            if (entry.kind == event.kind() && entry.key == key && (!entry.hasContext || entry.context)) {
                // Copied out of the list, so that the function outlives its entry if the handler
                // removes itself.
                handler = entry.handler;
                break;
            }
        }
        if (handler)
            handler(event);
    }
}
