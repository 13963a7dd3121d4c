#pragma once

#include "pickhit.h"
#include "presshandlers.h"
#include "scenematerial.h"
#include "scenenode.h"
#include "scenepicker.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QThread;

// The real-time 3D scene: a Qt Quick 3D View3D placed beneath the other children of a container item
// (the window's 2D overlay lies over it), filled from one glTF file.
//
// Coordinates: Qt Quick 3D is right-handed and a camera looks down its own -Z axis. A camera that looks
// at a pivot from 33 units in front of it therefore sits at (0, 0, +33) in the pivot's frame (where a
// left-handed engine would put it at (0, 0, -33)); nothing here changes any sign behind the caller's back.
class Scene : public QObject
{
    Q_OBJECT

public:
    using PressHandler = PressHandlers::Handler;

    // The view goes beneath `container`'s present children, over its whole area until setViewRect().
    explicit Scene(QQuickItem *container, QObject *parent = nullptr);
    // On the window's content item.
    explicit Scene(QQuickWindow *window, QObject *parent = nullptr);
    ~Scene() override;

    // Reads the file (a path relative to the application's folder) on a worker thread, then builds it:
    // loaded() or unreadable() follows, always later, never inside this call. A new load supersedes one
    // under way and replaces what an earlier one built.
    void load(const QString &path);
    bool isLoaded() const { return m_loaded; }

    // The View3D item; it carries the dynamic property "vantrelSceneView" so that 2D hit tests can pass it over.
    QQuickItem *viewItem() const;

    // The node that holds the file's root nodes.
    SceneNode root() const;
    // Direct children of the root first, then each child's subtree in turn; the first match counts.
    SceneNode findNode(const QString &name) const;
    SceneMaterial findMaterial(const QString &name) const;
    QList<SceneMaterial> materials() const;

    // A perspective camera whose field of view spans the view's width. Re-parent, move and turn it with
    // SceneNode's operations.
    SceneNode camera() const;
    float fieldOfView() const;
    void setFieldOfView(float degrees);
    float nearPlane() const;
    void setNearPlane(float distance);
    float farPlane() const;
    void setFarPlane(float distance);
    // The camera's viewport, kept as a value. Qt Quick 3D always projects a camera over its whole View3D,
    // so this rectangle changes neither the drawing nor the picking: both span the view's rectangle
    // (setViewRect). Callers that want the projection to cover another area set the view's rectangle.
    QRectF cameraViewport() const { return m_cameraViewport; }
    void setCameraViewport(const QRectF &viewport) { m_cameraViewport = viewport; }

    // The view's rectangle in the container's coordinates (the window's, for a container at the window's
    // origin). It may lie outside the window, e.g. parked at (-2000, -2000) with size 1 x 1.
    QRectF viewRect() const;
    void setViewRect(const QRectF &rect);

    // A picker over `root` and its descendants, or the whole scene.
    ScenePicker picker(const SceneNode &root = SceneNode()) const;

    // Press handlers: a node holds each (receiver, member function) or (receiver, key) at most once;
    // adding it again returns false and changes nothing.
    template<typename Receiver>
    bool addPressHandler(const SceneNode &node, Receiver *receiver, void (Receiver::*method)(const PickHit &))
    {
        const QByteArray key(reinterpret_cast<const char *>(&method), sizeof(method));
        return addPressHandler(node, receiver, key,
                               [receiver, method](const PickHit &hit) { (receiver->*method)(hit); });
    }
    bool addPressHandler(const SceneNode &node, QObject *receiver, const QByteArray &key, PressHandler handler);
    template<typename Receiver>
    bool removePressHandler(const SceneNode &node, Receiver *receiver, void (Receiver::*method)(const PickHit &))
    {
        return removePressHandler(node, receiver, QByteArray(reinterpret_cast<const char *>(&method), sizeof(method)));
    }
    bool removePressHandler(const SceneNode &node, QObject *receiver, const QByteArray &key);
    bool hasPressHandlers(const SceneNode &node) const;
    int pressHandlerCount(const SceneNode &node) const;

    // For the stage's hook, given a press that hit no 2D item: picks the nearest mesh under the point
    // among those that carry press handlers and calls its handlers, in the order they were added, with
    // the hit. Returns whether one was found.
    bool handlePress(const QPointF &windowPos);

    // Asks the window for one more frame, and so one more frame(), even if nothing else changes by
    // then (frameRequested() tells). A listener that still has something to move asks again from its
    // frame() handler.
    void requestFrame();

public slots:
    // Sends frame(); the window calls it once per displayed frame, tests call it directly.
    void notifyFrame();

signals:
    // The whole file is built; where a window shows the view, it has also reached the renderer, so
    // that nodes can be re-parented onto the new content at once.
    void loaded();
    void unreadable(const QString &errorText);
    // Once per displayed frame, from the scene's creation on. Frames come at most 60 a second, and
    // only while something on the window changes or requestFrame() asked for one.
    void frame();
    void frameRequested();

private:
    struct LoadJob;

    void attachWindow(QQuickWindow *window);
    void finishLoad(const QString &path, const LoadJob &job);
    void dropContent();
    void announceLoaded();

    QPointer<QQuickItem> m_view;
    QQmlEngine *m_engine = nullptr;
    QPointer<QQuick3DObject> m_contentRoot;
    QPointer<QQuick3DObject> m_camera;
    QObject *m_contentOwner = nullptr;
    QList<QPointer<QQuick3DObject>> m_materials;
    PressHandlers *m_pressHandlers = nullptr;
    QRectF m_cameraViewport;
    QPointer<QQuickWindow> m_window;
    QList<QThread *> m_workers;
    int m_loadGeneration = 0;
    int m_framesBeforeLoaded = 0;
    bool m_loaded = false;
};
