/*
 * Shows one engine picture at a time inside the bubble. LoadImage() removes the old miniature at
 * once and starts a load; onLoaded() puts the new one into the holder and fades the holder in. The
 * size read on completion is the fixed base for later window changes.
 */
#include "bulle_moteur.h"

#include "bitmap.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "imageloader.h"
#include "pagelayout.h"
#include "tween.h"

bulle_moteur::bulle_moteur(QQuickItem *parent)
    : QQuickItem(parent)
    , m_loader(new ImageLoader(this))
{
    connect(m_loader, &ImageLoader::loaded, this, &bulle_moteur::onLoaded);
    connect(m_loader, &ImageLoader::failed, this,
            [](const QString &error) { qCDebug(lcVantrel) << "engine miniature not loaded:" << error; });
}

void bulle_moteur::componentComplete()
{
    QQuickItem::componentComplete();
    // Read once the QML properties are set, and before onWindowResize() changes the size it starts
    // from.
    this_width = DisplayList::displayWidth(this);
    this_height = DisplayList::displayHeight(this);
    if (QQuickItem *holder = DisplayList::child(this, QStringLiteral("moteur_holder")))
        DisplayEvents::setButtonMode(holder, true);
    else
        qCDebug(lcVantrel) << "engine bubble has no moteur_holder";
}

void bulle_moteur::LoadImage(const QString &url)
{
    if (m_miniature) {
        DisplayList::removeChild(m_miniature->parentItem(), m_miniature);
        m_miniature->deleteLater();
        // Cleared at once, so a second request before the picture arrives does not touch the item
        // awaiting deletion.
        m_miniature = nullptr;
    }
    m_loader->load(url);
}

void bulle_moteur::onLoaded(const QImage &picture)
{
    QQuickItem *holder = DisplayList::child(this, QStringLiteral("moteur_holder"));
    if (!holder)
        return;
    m_miniature = new Bitmap;
    // The bubble owns the miniature, while the holder displays it.
    m_miniature->setParent(this);
    m_miniature->setSmooth(true);
    m_miniature->setImage(picture);
    DisplayList::addChild(holder, m_miniature);
    // Made transparent before it is made visible, so the picture does not flash before the fade.
    holder->setOpacity(0);
    holder->setVisible(true);
    Tween::to(holder, 0.5, {{"opacity", 1}});
}

void bulle_moteur::onWindowResize()
{
    if (!PageLayout::hasWindowSize())
        return;
    // A window 1024 wide draws the bubble at half its base width.
    DisplayList::setDisplayWidth(this, this_width * PageLayout::windowWidth() / 2048);
    DisplayList::setDisplayHeight(this, this_height * PageLayout::windowHeight() / 1536);
}
