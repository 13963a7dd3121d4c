#include "GUI_PageMarketing.h"

#include "displaylist.h"
#include "pagelayout.h"

GUI_PageMarketing::GUI_PageMarketing(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_PageMarketing::setUp()
{
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Release);
}

void GUI_PageMarketing::layout()
{
    DisplayList::setDisplayWidth(this, PageLayout::windowWidth());
    DisplayList::setDisplayHeight(this, PageLayout::windowHeight());
}
