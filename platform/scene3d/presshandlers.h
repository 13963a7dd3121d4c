#pragma once

#include "pickhit.h"
#include "scenenode.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

// The press handlers registered on scene nodes. A handler is known by its receiver and a key (for a
// member function, the function itself), and a node holds each handler at most once.
class PressHandlers : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const PickHit &)>;

    explicit PressHandlers(QObject *parent = nullptr);

    // Returns false, changing nothing, when the node already holds this receiver and key.
    bool add(const SceneNode &node, QObject *receiver, const QByteArray &key, Handler handler);
    bool remove(const SceneNode &node, QObject *receiver, const QByteArray &key);
    bool has(const SceneNode &node) const;
    int count(const SceneNode &node) const;
    // Calls the node's handlers in the order they were added; a handler whose receiver is gone is skipped.
    void call(const SceneNode &node, const PickHit &hit) const;
    void clear();

private:
    struct Entry
    {
        QPointer<QObject> receiver;
        QByteArray key;
        Handler handler;
    };

    QHash<const QObject *, QVector<Entry>> m_entries;
};
