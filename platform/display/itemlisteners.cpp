/*
 * Keeps an item's handlers in one vector, in registration order. Adding, removing and dispatching
 * first sweep out entries whose receiver has died, while the const lookups skip them. Dispatch
 * works from a copied list of keys, so a handler may change the registrations or even delete the
 * item while it runs.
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

bool ItemListeners::isDead(const Entry &entry)
{
    // A null context alone is ambiguous: hasContext tells a receiver that was destroyed from a
    // handler registered without one.
    return entry.hasContext && !entry.context;
}

void ItemListeners::prune()
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), &ItemListeners::isDead), m_entries.end());
}

bool ItemListeners::add(PointerEvent::Kind kind, const ListenerKey &key, const PointerHandler &handler,
                        QObject *context)
{
    // A receiver destroyed since it registered is gone: a new object at its address is a new
    // receiver, not the same one registering twice.
    prune();
    // The first handler under a key stays; a second one is refused, not swapped in. The same key
    // may be used again for another kind.
    if (contains(kind, key))
        return false;
    m_entries.append({kind, key, handler, context, context != nullptr});
    return true;
}

bool ItemListeners::remove(PointerEvent::Kind kind, const ListenerKey &key)
{
    prune();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].kind == kind && m_entries[i].key == key) {
            m_entries.removeAt(i);
            // add() admits no duplicates, so the first match is the only one.
            return true;
        }
    }
    return false;
}

bool ItemListeners::contains(PointerEvent::Kind kind, const ListenerKey &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.kind == kind && entry.key == key && !isDead(entry))
            return true;
    }
    return false;
}

int ItemListeners::count(PointerEvent::Kind kind) const
{
    int n = 0;
    for (const Entry &entry : m_entries) {
        if (entry.kind == kind && !isDead(entry))
            ++n;
    }
    return n;
}

void ItemListeners::dispatch(PointerEvent &event)
{
    prune();

    // With keys A and B, if A's handler removes B, the lookup below finds nothing for B and skips
    // it. A key first added during the dispatch waits for the next event.
    QVector<ListenerKey> keys;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.kind == event.kind())
            keys.append(entry.key);
    }
    // A handler may delete the item, and this object with it, so self is checked before m_entries
    // is touched again.
    const QPointer<ItemListeners> self(this);
    for (const ListenerKey &key : std::as_const(keys)) {
        if (!self)
            return;
        PointerHandler handler;
        for (const Entry &entry : std::as_const(m_entries)) {
            if (entry.kind == event.kind() && entry.key == key && !isDead(entry)) {
                // Copied, so the function stays alive while it runs even if it removes its own
                // entry.
                handler = entry.handler;
                break;
            }
        }
        if (handler)
            handler(event);
    }
}
