/*
 * Completion connects the release of alert_ok to onCancel(), which hides the whole window. The
 * children are looked up by name at each call instead of being stored, and the two inner ones are
 * reached through cadre(), giving nullptr when either level is missing.
 */
#include "window_alert.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"

window_alert::window_alert(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void window_alert::componentComplete()
{
    QQuickItem::componentComplete();
    QQuickItem *ok = alert_ok();
    if (!ok) {
        // Without the button no listener is added, but the window itself stays usable.
        qCDebug(lcVantrel) << "alert window has no cadre/alert_ok";
        return;
    }
    DisplayEvents::setButtonMode(ok, true);
    DisplayEvents::addListener(ok, PointerEvent::Release, this, &window_alert::onCancel);
}

QQuickItem *window_alert::cadre() const
{
    return DisplayList::child(this, QStringLiteral("cadre"));
}

QQuickItem *window_alert::alert_text() const
{
    QQuickItem *frame = cadre();
    return frame ? DisplayList::child(frame, QStringLiteral("alert_text")) : nullptr;
}

QQuickItem *window_alert::alert_ok() const
{
    QQuickItem *frame = cadre();
    return frame ? DisplayList::child(frame, QStringLiteral("alert_ok")) : nullptr;
}

void window_alert::onCancel(PointerEvent &)
{
    setVisible(false);
}
