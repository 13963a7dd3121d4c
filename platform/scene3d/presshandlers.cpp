/*
 * Keeps, for each node object, a list of callbacks in the order they were added and runs them when
 * a press lands on that node. A receiver that dies leaves its entry behind; count() and call()
 * pass it over, and has() rests on count(), so a node with only dead receivers counts as having no
 * handlers.
 */
#include "presshandlers.h"

PressHandlers::PressHandlers(QObject *parent)
    : QObject(parent)
{ }

bool PressHandlers::add(const SceneNode &node, QObject *receiver, const QByteArray &key, Handler handler)
{
    if (node.isNull() || !receiver || !handler)
        return false;
    const QObject *object = node.object();
    auto found = m_entries.find(object);
    if (found == m_entries.end()) {
        found = m_entries.insert(object, {});
        // The address of a node that goes may come back with another node: forget its handlers.
        connect(object, &QObject::destroyed, this, [this, object] { m_entries.remove(object); });
    }
    for (const Entry &entry : qAsConst(*found)) {
        // A dead receiver reads as null here, so a new object at its old address is not taken for
        // a duplicate.
        if (entry.receiver == receiver && entry.key == key)
            return false;
    }
    found->append({receiver, key, std::move(handler)});
    return true;
}

bool PressHandlers::remove(const SceneNode &node, QObject *receiver, const QByteArray &key)
{
    auto found = m_entries.find(node.object());
    if (found == m_entries.end())
        return false;
    for (int i = 0; i < found->size(); ++i) {
        if (found->at(i).receiver == receiver && found->at(i).key == key) {
            // The list stays in the hash even when empty, so a later add() finds it and does not
            // connect to destroyed() twice.
            found->removeAt(i);
            return true;
        }
    }
    return false;
}

bool PressHandlers::has(const SceneNode &node) const
{
    return count(node) > 0;
}

int PressHandlers::count(const SceneNode &node) const
{
    const auto found = m_entries.constFind(node.object());
    if (found == m_entries.constEnd())
        return 0;
    int alive = 0;
    for (const Entry &entry : *found) {
        if (entry.receiver)
            ++alive;
    }
    return alive;
}

void PressHandlers::call(const SceneNode &node, const PickHit &hit) const
{
    // A handler may register or remove handlers: run over a copy.
    const QVector<Entry> entries = m_entries.value(node.object());
    for (const Entry &entry : entries) {
        // Tested just before each call, because an earlier handler may have deleted this receiver.
        if (entry.receiver)
            entry.handler(hit);
    }
}

void PressHandlers::clear()
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.key())
            disconnect(it.key(), nullptr, this, nullptr);
    }
    m_entries.clear();
}
