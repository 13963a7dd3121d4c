#include "GUI_PageServices.h"

#include "displaylist.h"
#include "pagelayout.h"

GUI_PageServices::GUI_PageServices(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_PageServices::setUp()
{
    this_width = DisplayList::displayWidth(this);
    this_height = DisplayList::displayHeight(this);
    loadClic();
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Release);
    for (const QString &name : {QStringLiteral("fleche_gauche"), QStringLiteral("fleche_droite")}) {
        if (QQuickItem *arrow = part(name))
            arrow->setVisible(false);
    }
}

void GUI_PageServices::layout()
{
    DisplayList::setDisplayWidth(this, this_width * PageLayout::windowWidth() / RESO_NATIVE_WIDTH);
    DisplayList::setDisplayHeight(this, this_height * PageLayout::windowHeight() / RESO_NATIVE_HEIGHT);
}
