/*
 * Builds a window with an overlay item and a stage, and loads QML artwork into the overlay. Both
 * loadArtwork overloads prepare a component and leave creation, error collection and parenting to
 * create. The QML engine is made on first use and must outlive the items it created, which decides
 * the order of the teardown.
 */
#include "testwindow.h"

#include "stage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

TestWindow::TestWindow(int width, int height)
{
    resize(width, height);
    m_overlay = new QQuickItem(contentItem());
    m_overlay->setObjectName(QStringLiteral("overlay"));
    m_stage = new Stage(contentItem());
    m_stage->setOverlayRoot(m_overlay);
}

TestWindow::~TestWindow()
{
    // Artwork items belong to the engine's objects; take them down before the engine goes.
    const auto items = m_overlay->childItems();
    // Deleting an item also removes it from the overlay's children, so the loop runs over a copy
    // of the list.
    for (QQuickItem *item : items)
        delete item;
    delete m_engine;
}

bool TestWindow::showAndWait()
{
    show();
    return QTest::qWaitForWindowExposed(this);
}

void TestWindow::resizeTo(int width, int height)
{
    resize(width, height);
    QCoreApplication::processEvents();
}

QQmlEngine *TestWindow::engine()
{
    if (!m_engine) {
        m_engine = new QQmlEngine;
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    return m_engine;
}

QQuickItem *TestWindow::loadArtwork(const QByteArray &qml, const QUrl &baseUrl)
{
    QQmlComponent component(engine());
    component.setData(qml, baseUrl);
    return create(component);
}

QQuickItem *TestWindow::loadArtwork(const QUrl &file)
{
    QQmlComponent component(engine(), file);
    return create(component);
}

QQuickItem *TestWindow::create(QQmlComponent &component)
{
    m_errors.clear();
    QObject *object = component.create();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        m_errors = component.errorString();
        // Creation can succeed with a root that is no visual item; the component then has no error
        // of its own to report, so one is added.
        if (object)
            m_errors += QStringLiteral("root is not an item");
        delete object;
        return nullptr;
    }
    // This sets the visual parent only; the item is freed by the destructor's pass over the
    // overlay's children.
    item->setParentItem(m_overlay);
    return item;
}
