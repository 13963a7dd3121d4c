#pragma once

#include "itemlisteners.h"

#include <type_traits>

// Pointer listeners on display items. Listeners registered on the Stage are the window's own
// listeners: they run after the target and its ancestors, and see every press, release and move.
namespace DisplayEvents {

template<typename Receiver, typename Method> ListenerKey keyOf(Receiver *receiver, Method method)
{
    return {receiver, QByteArray(reinterpret_cast<const char *>(&method), sizeof(method))};
}

// Returns false when the same key is already registered for that kind on the item (it stays once).
// `context`, when given, removes the handler as soon as that object is destroyed.
bool addListener(QQuickItem *item, PointerEvent::Kind kind, const ListenerKey &key, const PointerHandler &handler,
                 QObject *context = nullptr);
bool removeListener(QQuickItem *item, PointerEvent::Kind kind, const ListenerKey &key);
bool hasListener(const QQuickItem *item, PointerEvent::Kind kind, const ListenerKey &key);
int listenerCount(const QQuickItem *item, PointerEvent::Kind kind);
void removeAllListeners(QQuickItem *item);

// The member function may be declared in a base class of the receiver.
template<typename Receiver, typename Owner>
bool addListener(QQuickItem *item, PointerEvent::Kind kind, Receiver *receiver, void (Owner::*method)(PointerEvent &))
{
    static_assert(std::is_base_of_v<Owner, Receiver>, "the method must belong to the receiver");
    QObject *context = nullptr;
    if constexpr (std::is_base_of_v<QObject, Receiver>)
        context = receiver;
    return addListener(
        item, kind, keyOf(receiver, method), [receiver, method](PointerEvent &e) { (receiver->*method)(e); }, context);
}

template<typename Receiver, typename Owner>
bool addListener(QQuickItem *item, PointerEvent::Kind kind, Receiver *receiver, void (Owner::*method)())
{
    static_assert(std::is_base_of_v<Owner, Receiver>, "the method must belong to the receiver");
    QObject *context = nullptr;
    if constexpr (std::is_base_of_v<QObject, Receiver>)
        context = receiver;
    return addListener(
        item, kind, keyOf(receiver, method), [receiver, method](PointerEvent &) { (receiver->*method)(); }, context);
}

template<typename Receiver, typename Method>
bool removeListener(QQuickItem *item, PointerEvent::Kind kind, Receiver *receiver, Method method)
{
    return removeListener(item, kind, keyOf(receiver, method));
}

template<typename Receiver, typename Method>
bool hasListener(const QQuickItem *item, PointerEvent::Kind kind, Receiver *receiver, Method method)
{
    return hasListener(item, kind, keyOf(receiver, method));
}

// Button mode: the hand cursor shows while the pointer is over the item or anything in it.
void setButtonMode(QQuickItem *item, bool on);
bool buttonMode(const QQuickItem *item);

// Items that asked for gestures receive the Pinch events of two fingers.
void setGestures(QQuickItem *item, bool on);
bool acceptsGestures(const QQuickItem *item);

} // namespace DisplayEvents
