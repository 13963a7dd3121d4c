/*
 * Switches a named child on and off with the pointer. The child is looked up at each change, so a
 * button without it still works, merely without a highlight.
 */
#include "highlightbutton.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"

HighlightButton::HighlightButton(const QString &highlightName, QQuickItem *parent)
    : QQuickItem(parent)
    , m_highlightName(highlightName)
{ }

QQuickItem *HighlightButton::highlight() const
{
    return DisplayList::child(this, m_highlightName);
}

// The listeners are set here because the children declared in QML exist by now. onRelease is
// virtual, so the third listener reaches the subclass's override.
void HighlightButton::componentComplete()
{
    QQuickItem::componentComplete();
    if (!highlight())
        qCDebug(lcVantrel) << "button" << objectName() << "has no" << m_highlightName;
    light(false);
    DisplayEvents::setButtonMode(this, true);
    DisplayEvents::addListener(this, PointerEvent::Over, this, &HighlightButton::onOver);
    DisplayEvents::addListener(this, PointerEvent::Out, this, &HighlightButton::onOut);
    DisplayEvents::addListener(this, PointerEvent::Release, this, &HighlightButton::onRelease);
}

void HighlightButton::light(bool on)
{
    if (QQuickItem *item = highlight())
        item->setVisible(on);
}

void HighlightButton::onOver()
{
    light(true);
}

void HighlightButton::onOut()
{
    light(false);
}
