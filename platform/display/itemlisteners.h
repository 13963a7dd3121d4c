#pragma once

#include "pointerevent.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

using PointerHandler = std::function<void(PointerEvent &)>;

// Identifies a handler so that registering it twice on one item keeps one copy: the receiver and
// the bytes of its member function pointer, or the receiver and a name chosen by the caller.
struct ListenerKey
{
    const void *receiver = nullptr;
    QByteArray id;

    bool operator==(const ListenerKey &other) const { return receiver == other.receiver && id == other.id; }
};

// The pointer listeners and input flags of one item; lives as a QObject child of the item, so it
// goes away with it.
class ItemListeners : public QObject
{
    Q_OBJECT

public:
    static ItemListeners *find(const QQuickItem *item);
    static ItemListeners *ensure(QQuickItem *item);

    bool add(PointerEvent::Kind kind, const ListenerKey &key, const PointerHandler &handler, QObject *context);
    bool remove(PointerEvent::Kind kind, const ListenerKey &key);
    bool contains(PointerEvent::Kind kind, const ListenerKey &key) const;
    int count(PointerEvent::Kind kind) const;
    void clear() { m_entries.clear(); }

    // Runs the handlers registered for the event's kind, in registration order. A handler removed
    // by an earlier one in the same dispatch does not run.
    void dispatch(PointerEvent &event);

    bool buttonMode = false;
    bool gestures = false;

private:
    explicit ItemListeners(QQuickItem *item);

    struct Entry
    {
        PointerEvent::Kind kind;
        ListenerKey key;
        PointerHandler handler;
        QPointer<QObject> context;
        bool hasContext = false;
    };
    // An entry whose receiver has been destroyed counts as absent everywhere.
    static bool isDead(const Entry &entry);
    void prune();

    QVector<Entry> m_entries;
};
