#include "GUI_PageEvents.h"

#include "displaylist.h"
#include "pagelayout.h"

GUI_PageEvents::GUI_PageEvents(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_PageEvents::setUp()
{
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Release);
}

void GUI_PageEvents::layout()
{
    DisplayList::setDisplayWidth(this, PageLayout::windowWidth());
    DisplayList::setDisplayHeight(this, PageLayout::windowHeight());
}
