/*
 * Finds the news list and the close button at set-up, hides the page when that button is released
 * and fits the page to the window.
 */
#include "GUI_PageEvents.h"

#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "page_news.h"
#include "pagelayout.h"

GUI_PageEvents::GUI_PageEvents(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_PageEvents::setUp()
{
    // The cast gives nullptr both for a missing child and for one of another type.
    news_instance = qobject_cast<page_news *>(part(QStringLiteral("news_instance")));
    if (!news_instance)
        qCDebug(lcVantrel) << objectName() << "has no news list";
    close_instance = part(QStringLiteral("close_instance"));
    if (close_instance) {
        DisplayEvents::setButtonMode(close_instance, true);
        DisplayEvents::addListener(close_instance, PointerEvent::Release, this, &GUI_PageEvents::Exit);
    }
}

void GUI_PageEvents::Exit(PointerEvent &)
{
    setVisible(false);
}

void GUI_PageEvents::layout()
{
    DisplayList::setDisplayWidth(this, PageLayout::windowWidth());
    DisplayList::setDisplayHeight(this, PageLayout::windowHeight());
}
