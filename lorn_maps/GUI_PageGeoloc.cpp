/*
 * Places the parts of the map page from sizes measured once. componentComplete() records the
 * artwork sizes of the banner, the minus button and the view switch and connects the close button;
 * onWindowResize() then works from those records and the window. Width and height scale
 * separately, so these parts stretch when the window is not 4:3. A layout looks the children up
 * again by name and skips those that are absent.
 */
#include "GUI_PageGeoloc.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "windowsize.h"

using namespace DisplayList;

GUI_PageGeoloc::GUI_PageGeoloc(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void GUI_PageGeoloc::componentComplete()
{
    QQuickItem::componentComplete();
    QQuickItem *banner = child(this, QStringLiteral("bandeau_geoloc"));
    QQuickItem *zoom = child(this, QStringLiteral("zoom_moins_instance"));
    QQuickItem *view = child(this, QStringLiteral("switch_view_instance"));
    if (!banner || !zoom || !view)
        qCDebug(lcVantrel) << "map page artwork lacks its banner or buttons";
    // These sizes must be read before a layout changes them: scaling from already scaled sizes
    // would add up from one resize to the next.
    bg_width = displayWidth(banner);
    bg_height = displayHeight(banner);
    zoom_width = displayWidth(zoom);
    zoom_height = displayHeight(zoom);
    switch_width = displayWidth(view);
    switch_height = displayHeight(view);
    if (QQuickItem *close = banner ? child(banner, QStringLiteral("close_instance")) : nullptr) {
        DisplayEvents::setButtonMode(close, true);
        DisplayEvents::addListener(close, PointerEvent::Press, this, &GUI_PageGeoloc::onClose);
    }
    // The filter icons and the view switch set up their own button mode.
    for (const char *name : {"zoom_moins_instance", "zoom_plus_instance"}) {
        if (QQuickItem *button = child(this, QLatin1String(name)))
            DisplayEvents::setButtonMode(button, true);
    }
}

void GUI_PageGeoloc::onClose()
{
    setVisible(false);
}

void GUI_PageGeoloc::onWindowResize()
{
    const qreal W = WindowSize::width();
    const qreal H = WindowSize::height();
    // An empty window would shrink the parts to nothing, so they keep their sizes; laidOut() is
    // emitted all the same.
    if (W <= 0 || H <= 0) {
        qCDebug(lcVantrel) << "map page layout skipped: no window size yet";
        emit laidOut();
        return;
    }
    if (QQuickItem *fond = child(this, QStringLiteral("fond_instance"))) {
        setDisplayWidth(fond, W);
        setDisplayHeight(fond, H);
    }
    if (QQuickItem *banner = child(this, QStringLiteral("bandeau_geoloc"))) {
        setDisplayWidth(banner, bg_width * W / 2048);
        setDisplayHeight(banner, bg_height * H / 1536);
        banner->setPosition(QPointF(W / 2 - displayWidth(banner) / 2, 10));
    }
    QQuickItem *moins = child(this, QStringLiteral("zoom_moins_instance"));
    // The plus button takes these sizes too, so the pair matches whatever size its own artwork
    // has.
    const qreal zoomW = zoom_width * W / 2048;
    const qreal zoomH = zoom_height * H / 1536;
    if (moins) {
        setDisplayWidth(moins, zoomW);
        setDisplayHeight(moins, zoomH);
        moins->setPosition(QPointF(10, H - 25 - zoomH));
    }
    if (QQuickItem *plus = child(this, QStringLiteral("zoom_plus_instance"))) {
        setDisplayWidth(plus, zoomW);
        setDisplayHeight(plus, zoomH);
        // Ten units of margin, the minus button, then a gap of ten: a minus button 50 wide puts
        // this one at x = 70. If the minus button is absent, its place stays free.
        plus->setPosition(QPointF(2 * 10 + (moins ? displayWidth(moins) : zoomW), H - 25 - zoomH));
    }
    if (QQuickItem *view = child(this, QStringLiteral("switch_view_instance"))) {
        const qreal w = switch_width * W / 2048;
        const qreal h = switch_height * H / 1536;
        setDisplayWidth(view, w);
        setDisplayHeight(view, h);
        view->setPosition(QPointF(W - 25 - w, H - 25 - h));
    }
    emit laidOut();
}
