/*
 * Loads a model on a worker thread, shows it in a View3D created from inline QML, and sends window
 * frames and presses on to listeners. A load passes from the worker to finishLoad() on the scene's
 * own thread, which swaps the old content for the new and then announces it, at once or after two
 * frames. Two counters steer this: the load generation discards results that a newer load has
 * overtaken, and the frame countdown holds back the notice. View, camera and content root are
 * guarded pointers, so the accessors test them before use.
 */
#include "scene.h"

#include "apppaths.h"
#include "debuglog.h"
#include "framepacer.h"
#include "gltfreader.h"
#include "scenebuilder.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <memory>

namespace {

// The view, its content root and its camera. The light rides with the camera, so that what the
// visitor faces is lit wherever the camera goes; the ambient part keeps the far sides readable.
const char ViewQml[] = R"(import QtQuick
import QtQuick3D
View3D {
    property Node contentRoot: content
    property PerspectiveCamera sceneCamera: sceneCamera
    camera: sceneCamera
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: "black"
        antialiasingMode: SceneEnvironment.MSAA
    }
    Node { id: content; objectName: "scene3d_content" }
    PerspectiveCamera {
        id: sceneCamera
        objectName: "scene3d_camera"
        fieldOfViewOrientation: PerspectiveCamera.Horizontal
        DirectionalLight {
            objectName: "scene3d_light"
            brightness: 1.0
            ambientColor: Qt.rgba(0.35, 0.35, 0.35, 1.0)
        }
    }
}
)";

} // namespace

// What the worker hands back. Both the thread function and the finished handler hold it by shared
// pointer, so it outlives whichever ends first. The worker writes it and the handler reads it only
// after the thread has finished, which is why it needs no lock.
struct Scene::LoadJob
{
    SceneData data;
    QString errorText;
    bool ok = false;
};

Scene::Scene(QQuickItem *container, QObject *parent)
    : QObject(parent)
    , m_pressHandlers(new PressHandlers(this))
{
    // An item that no QML engine created yields null here; the scene then makes an engine of its
    // own and owns it as parent.
    m_engine = container ? qmlEngine(container) : nullptr;
    if (!m_engine)
        m_engine = new QQmlEngine(this);

    QQmlComponent component(m_engine);
    component.setData(ViewQml, QUrl());
    m_view = qobject_cast<QQuickItem *>(component.create());
    // Without a view the object stays usable but empty: accessors return defaults, and a load
    // whose file reads well still ends in unreadable().
    if (!m_view) {
        qCDebug(lcScene3d).noquote() << "the 3D view cannot be made:" << component.errorString().trimmed();
        return;
    }
    m_view->setObjectName(QStringLiteral("scene3d_view"));
    m_view->setProperty("vantrelSceneView", true);
    // The stage takes every pointer event and hands presses over through handlePress().
    m_view->setAcceptedMouseButtons(Qt::NoButton);
    m_view->setAcceptTouchEvents(false);
    m_view->setAcceptHoverEvents(false);
    m_contentRoot = qobject_cast<QQuick3DObject *>(m_view->property("contentRoot").value<QObject *>());
    m_camera = qobject_cast<QQuick3DObject *>(m_view->property("sceneCamera").value<QObject *>());

    if (container) {
        m_view->setParentItem(container);
        const QList<QQuickItem *> siblings = container->childItems();
        // The view was just added as the last child, so it is in this list itself. Children a, b,
        // view become view, a, b; if the view is the only child there is nothing to move.
        if (!siblings.isEmpty() && siblings.first() != m_view)
            m_view->stackBefore(siblings.first());
        // The size is copied once, not bound: a container resized later needs setViewRect().
        m_view->setSize(container->size());
    }
    connect(m_view, &QQuickItem::windowChanged, this, &Scene::attachWindow);
    // The view may have entered its window in setParentItem() above, before the connection
    // existed, so the present window is taken up by hand.
    attachWindow(m_view->window());
}

Scene::Scene(QQuickWindow *window, QObject *parent)
    : Scene(window ? window->contentItem() : nullptr, parent)
{ }

Scene::~Scene()
{
    // Disconnecting first keeps a finished handler from running on a scene being destroyed. The
    // wait then blocks until the file has been read, because a running QThread must not be
    // deleted.
    for (QThread *worker : qAsConst(m_workers)) {
        worker->disconnect(this);
        worker->wait();
        delete worker;
    }
    m_pressHandlers->clear();
    delete m_contentOwner;
    // setParentItem() gave the view a visual parent, not an owner, so it is deleted here; the
    // guarded pointer is null if it has already gone.
    delete m_view.data();
}

QQuickItem *Scene::viewItem() const
{
    return m_view;
}

SceneNode Scene::root() const
{
    return SceneNode(m_contentRoot);
}

SceneNode Scene::findNode(const QString &name) const
{
    return root().findChild(name);
}

SceneMaterial Scene::findMaterial(const QString &name) const
{
    // With duplicate names the first in the builder's order wins; materials deleted meanwhile are
    // passed over.
    for (const QPointer<QQuick3DObject> &material : m_materials) {
        if (material && material->objectName() == name)
            return SceneMaterial(material);
    }
    return SceneMaterial();
}

QList<SceneMaterial> Scene::materials() const
{
    QList<SceneMaterial> list;
    for (const QPointer<QQuick3DObject> &material : m_materials) {
        if (material)
            list.append(SceneMaterial(material));
    }
    return list;
}

SceneNode Scene::camera() const
{
    return SceneNode(m_camera);
}

// Like the two plane distances below, this reads 0 when there is no camera, and the setters then
// do nothing.
float Scene::fieldOfView() const
{
    return m_camera ? m_camera->property("fieldOfView").toFloat() : 0.f;
}

void Scene::setFieldOfView(float degrees)
{
    if (m_camera)
        m_camera->setProperty("fieldOfView", degrees);
}

float Scene::nearPlane() const
{
    return m_camera ? m_camera->property("clipNear").toFloat() : 0.f;
}

void Scene::setNearPlane(float distance)
{
    if (m_camera)
        m_camera->setProperty("clipNear", distance);
}

float Scene::farPlane() const
{
    return m_camera ? m_camera->property("clipFar").toFloat() : 0.f;
}

void Scene::setFarPlane(float distance)
{
    if (m_camera)
        m_camera->setProperty("clipFar", distance);
}

QRectF Scene::viewRect() const
{
    return m_view ? QRectF(m_view->position(), m_view->size()) : QRectF();
}

void Scene::setViewRect(const QRectF &rect)
{
    if (!m_view)
        return;
    m_view->setPosition(rect.topLeft());
    m_view->setSize(rect.size());
}

ScenePicker Scene::picker(const SceneNode &root) const
{
    return ScenePicker(this, root);
}

bool Scene::addPressHandler(const SceneNode &node, QObject *receiver, const QByteArray &key, PressHandler handler)
{
    return m_pressHandlers->add(node, receiver, key, std::move(handler));
}

bool Scene::removePressHandler(const SceneNode &node, QObject *receiver, const QByteArray &key)
{
    return m_pressHandlers->remove(node, receiver, key);
}

bool Scene::hasPressHandlers(const SceneNode &node) const
{
    return m_pressHandlers->has(node);
}

int Scene::pressHandlerCount(const SceneNode &node) const
{
    return m_pressHandlers->count(node);
}

bool Scene::handlePress(const QPointF &windowPos)
{
    // Between dropContent() and the loaded notice presses are refused, so handlers never run on
    // content not yet announced.
    if (!m_loaded || !m_view || !m_view->isVisible())
        return false;
    const PickHit hit = picker().pick(windowPos, [this](const SceneNode &node) { return m_pressHandlers->has(node); });
    if (!hit.isValid())
        return false;
    m_pressHandlers->call(hit.node, hit);
    return true;
}

void Scene::notifyFrame()
{
    emit frame();
}

void Scene::requestFrame()
{
    emit frameRequested();
    if (m_window)
        m_window->update();
}

void Scene::attachWindow(QQuickWindow *window)
{
    // A repeated call for the same window must not connect twice, or each frame would be sent and
    // counted twice.
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window) {
        // Frames come only while something changes or a listener asks for the next one; the pacer
        // keeps them to one speed on every display.
        FramePacer::attach(window);
        // frame() goes out before the countdown moves. From 2, the first frame leaves 1 and asks
        // for another, since an idle window would draw none; the second reaches 0 and announces.
        // At 0 the test stops before the decrement, so the count never turns negative.
        connect(window, &QQuickWindow::afterAnimating, this, [this] {
            notifyFrame();
            if (m_framesBeforeLoaded > 0 && --m_framesBeforeLoaded == 0)
                announceLoaded();
            else if (m_framesBeforeLoaded > 0 && m_window)
                m_window->update();
        });
        // A window that stops drawing while the notice waits for its frames must not hold it back.
        connect(window, &QWindow::visibilityChanged, this, [this] {
            if (m_framesBeforeLoaded > 0 && m_window && !m_window->isExposed()) {
                m_framesBeforeLoaded = 0;
                announceLoaded();
            }
        });
    }
    // The view may also leave its window, or enter an unexposed one, during the countdown; no
    // frame would then end it.
    if (m_framesBeforeLoaded > 0 && (!window || !window->isExposed())) {
        m_framesBeforeLoaded = 0;
        announceLoaded();
    }
}

void Scene::announceLoaded()
{
    // Set before the signal, so that a slot of loaded() already finds isLoaded() true and presses
    // accepted.
    m_loaded = true;
    emit loaded();
}

void Scene::load(const QString &path)
{
    const QString filePath = AppPaths::resolve(path);
    // Two quick calls get 1 and 2; when the first worker ends, 1 no longer equals 2 and its result
    // is dropped without a signal.
    const int generation = ++m_loadGeneration;
    auto job = std::make_shared<LoadJob>();
    QThread *worker
        = QThread::create([filePath, job] { job->ok = GltfReader::read(filePath, &job->data, &job->errorText); });
    m_workers.append(worker);
    // With the scene as context, the handler is queued to the scene's thread, so the worker list
    // and the content are touched there alone. It is connected before start(), so that even a very
    // short read is noticed.
    connect(worker, &QThread::finished, this, [this, worker, job, generation, path] {
        m_workers.removeOne(worker);
        worker->deleteLater();
        if (generation == m_loadGeneration)
            finishLoad(path, *job);
    });
    worker->start();
}

void Scene::finishLoad(const QString &path, const LoadJob &job)
{
    // This failure and the next return before dropContent(), so the earlier content stays shown
    // and loaded. A failed build comes after it and leaves the view empty.
    if (!job.ok) {
        qCDebug(lcScene3d).noquote() << "cannot load" << path << "-" << job.errorText;
        emit unreadable(job.errorText);
        return;
    }
    if (!m_view || !m_contentRoot) {
        const QString error = QStringLiteral("no 3D view to show %1 in").arg(path);
        qCDebug(lcScene3d).noquote() << error;
        emit unreadable(error);
        return;
    }
    dropContent();
    m_contentOwner = new QObject(this);
    QList<QQuick3DObject *> materials;
    QString error;
    SceneBuilder builder(m_engine);
    if (!builder.build(job.data, m_contentRoot, m_contentOwner, &materials, &error)) {
        dropContent();
        qCDebug(lcScene3d).noquote() << "cannot build" << path << "-" << error;
        emit unreadable(error);
        return;
    }
    for (QQuick3DObject *material : qAsConst(materials))
        m_materials.append(material);
    qCDebug(lcScene3d).noquote() << QStringLiteral("%1 loaded, %2 nodes, %3 materials")
                                        .arg(path)
                                        .arg(job.data.nodes.size())
                                        .arg(job.data.materials.size());
    // Qt Quick 3D 6.4 loses a re-parenting onto a node that has not reached the renderer yet (the camera
    // put under a pivot of the new content keeps drawing from its old place). Where a window draws the
    // scene, the notice therefore waits until the content has been synchronised once: the second frame
    // from now starts after the first one's synchronisation.
    if (m_window && m_window->isExposed()) {
        m_framesBeforeLoaded = 2;
        m_window->update();
    } else {
        announceLoaded();
    }
}

// Takes down the built content by deleting its owner object; does nothing before the first build.
void Scene::dropContent()
{
    if (!m_contentOwner)
        return;
    // The camera may hang under a node of the old content: keep it in the scene.
    for (QQuick3DObject *o = m_camera ? m_camera->parentItem() : nullptr; o; o = o->parentItem()) {
        // parentItem() climbs the scene's hierarchy, while parent() tells who owns the node. The
        // first ancestor owned by the content shows that the camera would go with it, so it moves
        // to the node above the content root, which is not replaced.
        if (o->parent() == m_contentOwner) {
            m_camera->setParentItem(m_contentRoot ? m_contentRoot->parentItem() : nullptr);
            break;
        }
    }
    m_loaded = false;
    // Cancels a notice still pending for the old content, which would otherwise announce a scene
    // that is gone.
    m_framesBeforeLoaded = 0;
    m_materials.clear();
    delete m_contentOwner;
    m_contentOwner = nullptr;
}
