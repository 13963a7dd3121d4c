/*
 * Draws a glow by compiling a small QML component from the current colour, blur and quality values
 * and setting it as the effect of the item's layer. A static map from item to filter keeps at most
 * one filter on an item, and apply() and remove() keep it in step with m_item. A setter that
 * changes a value goes through refresh(), which announces the change, drops the old effect and
 * builds a new one where the scene graph can draw it. Signals of the item and its window call
 * fitLayer(), so the layer keeps covering what the item holds.
 */
#include "glowfilter.h"

#include "debuglog.h"
#include "displaylist.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// The keys are raw pointers, so an entry has to leave the map before its item's address can be
// reused; remove() and the destroyed handler in apply() see to that.
QHash<const QQuickItem *, GlowFilter *> &filters()
{
    static QHash<const QQuickItem *, GlowFilter *> map;
    return map;
}

QQmlEngine *effectEngine(QQuickItem *item)
{
    if (QQmlEngine *engine = qmlEngine(item))
        return engine;
    // Items made in C++ have no engine of their own; one shared engine builds their effects.
    static QQmlEngine *shared = nullptr;
    if (!shared)
        shared = new QQmlEngine(QCoreApplication::instance());
    return shared;
}

// QQuickItem has no public C++ accessor for its layer, so it is reached as a grouped property
// through the meta-object system.
QObject *layerOf(QQuickItem *item)
{
    return item->property("layer").value<QObject *>();
}

} // namespace

GlowFilter::GlowFilter(QObject *parent)
    : QObject(parent)
{ }

// The effect is a child of this filter and dies with it, so the item's layer has to let go of it
// first.
GlowFilter::~GlowFilter()
{
    remove();
}

GlowFilter *GlowFilter::on(const QQuickItem *item)
{
    return filters().value(item, nullptr);
}

// A live renderer gives the surest answer. Without one, QT_QUICK_BACKEND, if set at all, is read
// in place of QMLSCENE_DEVICE, then the configured backend and graphics API decide.
bool GlowFilter::canDraw(const QQuickItem *item)
{
    if (item && item->window()) {
        if (QSGRendererInterface *renderer = item->window()->rendererInterface())
            return renderer->graphicsApi() != QSGRendererInterface::Software;
    }
    const QString backend = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ? qEnvironmentVariable("QT_QUICK_BACKEND")
                                                                          : qEnvironmentVariable("QMLSCENE_DEVICE");
    if (backend == QLatin1String("software") || QQuickWindow::sceneGraphBackend() == QLatin1String("software"))
        return false;
    return QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

void GlowFilter::setColor(const QColor &color)
{
    // An equal value stops here, as in the other setters: refresh() compiles QML, which is too
    // costly to repeat for nothing.
    if (m_color == color)
        return;
    m_color = color;
    refresh();
}

void GlowFilter::setOpacity(qreal opacity)
{
    if (m_opacity == opacity)
        return;
    m_opacity = opacity;
    refresh();
}

void GlowFilter::setBlurX(qreal blur)
{
    if (m_blurX == blur)
        return;
    m_blurX = blur;
    refresh();
}

void GlowFilter::setBlurY(qreal blur)
{
    if (m_blurY == blur)
        return;
    m_blurY = blur;
    refresh();
}

void GlowFilter::setQuality(Quality quality)
{
    if (m_quality == quality)
        return;
    m_quality = quality;
    refresh();
}

// Applying nullptr is the same as remove(). A filter already on the item is taken off but keeps
// its values, so it can be applied elsewhere.
void GlowFilter::apply(QQuickItem *item)
{
    if (item == m_item)
        return;
    remove();
    if (!item)
        return;
    if (GlowFilter *previous = on(item))
        previous->remove();
    m_item = item;
    filters().insert(item, this);
    // When destroyed is sent, the item is no longer a QQuickItem and its layer is out of reach, so
    // remove() cannot do this work. The map entry is found by the captured address, because m_item
    // may already read null.
    connect(item, &QObject::destroyed, this, [this, item] {
        filters().remove(item);
        m_item = nullptr;
        delete m_effect;
        disconnect(m_frames);
    });
    connect(item, &QQuickItem::windowChanged, this, &GlowFilter::followWindow);
    connect(item, &QQuickItem::childrenChanged, this, &GlowFilter::fitLayer);
    connect(item, &QQuickItem::childrenRectChanged, this, &GlowFilter::fitLayer);
    followWindow();
    if (!canDraw(item))
        qCDebug(lcDisplay) << "glow kept but not drawn on the software scene graph:" << item->objectName();
    refresh();
}

void GlowFilter::remove()
{
    if (!m_item)
        return;
    // The order matters: dropEffect() reaches the layer through m_item, so m_item is cleared last.
    // m_frames is a connection to the window, which the disconnect from the item does not cover.
    dropEffect();
    disconnect(m_frames);
    disconnect(m_item, nullptr, this, nullptr);
    filters().remove(m_item);
    m_item = nullptr;
}

void GlowFilter::dropEffect()
{
    if (!m_effect)
        return;
    if (m_item) {
        if (QObject *layer = layerOf(m_item)) {
            layer->setProperty("enabled", false);
            layer->setProperty("effect", QVariant::fromValue<QQmlComponent *>(nullptr));
        }
    }
    // Deleted only after the layer has been switched off and has lost its effect. m_effect is a
    // QPointer and turns null by itself, so isDrawn() is false from here on.
    delete m_effect;
}

void GlowFilter::followWindow()
{
    disconnect(m_frames);
    // Before each frame is drawn: a scale or an image change inside the item reports to nobody else.
    if (m_item && m_item->window())
        m_frames = connect(m_item->window(), &QQuickWindow::afterAnimating, this, &GlowFilter::fitLayer);
}

void GlowFilter::fitLayer()
{
    // A layer draws the item's own rectangle only. A holder that draws nothing itself, its picture
    // being a child, would give an empty layer and vanish: its rectangle follows what it holds.
    if (!m_item || !m_effect || DisplayList::hasContent(m_item))
        return;
    const QRectF box = DisplayList::contentRect(m_item);
    // The item's rectangle starts at its origin, so the far edges of the box give the size: a box
    // at (10, 5) measuring 40 x 30 needs 50 x 35.
    const QSizeF size(qMax<qreal>(0, box.right()), qMax<qreal>(0, box.bottom()));
    if (m_item->size() != size)
        m_item->setSize(size);
}

QByteArray GlowFilter::effectSource() const
{
    // The blur is a box size in pixels; the glow's radius is half of it. Quality sets the samples.
    const qreal radius = qMax<qreal>(1, qMax(m_blurX, m_blurY) / 2);
    const int fullSamples = qMin(64, int(1 + 2 * radius));
    // With the default blur of 6 the radius is 3 and fullSamples 7: High takes 7, Medium 7 * 2 / 3
    // = 4, and Low 7 / 3 = 2, raised to 3. A blur of 80 would give 81 samples and is capped at 64.
    const int samples = m_quality == High ? fullSamples : qMax(3, fullSamples * int(m_quality) / 3);
    QColor color = m_color;
    // The filter's opacity replaces the colour's own alpha; the two are not multiplied.
    color.setAlphaF(float(qBound<qreal>(0, m_opacity, 1)));
    // The root object is itself a Component, so creating it yields what the layer's effect
    // property takes, a component and not a finished Glow.
    return QStringLiteral("import QtQuick\nimport Qt5Compat.GraphicalEffects\n"
                          "Component { Glow { radius: %1; samples: %2; spread: 0.3; color: \"%3\"; "
                          "transparentBorder: true } }")
        .arg(radius)
        .arg(samples)
        .arg(color.name(QColor::HexArgb))
        .toUtf8();
}

// Listeners hear of the change even when no item is set or nothing can be drawn. If the build
// fails, the old effect is already gone and the item shows without a glow.
void GlowFilter::refresh()
{
    emit changed();
    if (!m_item || !canDraw(m_item))
        return;
    dropEffect();
    QQmlComponent outer(effectEngine(m_item));
    outer.setData(effectSource(), QUrl());
    QObject *created = outer.create();
    auto *effect = qobject_cast<QQmlComponent *>(created);
    if (!effect) {
        qCDebug(lcDisplay) << "glow effect unavailable:" << outer.errorString();
        delete created;
        return;
    }
    // The outer component is a local that ends with this call; the created one has to outlive it,
    // so the filter takes ownership.
    effect->setParent(this);
    m_effect = effect;
    if (QObject *layer = layerOf(m_item)) {
        layer->setProperty("effect", QVariant::fromValue<QQmlComponent *>(effect));
        layer->setProperty("enabled", true);
    }
    // Must come after m_effect is set, since fitLayer() does nothing without an effect.
    fitLayer();
}
