#include "GUI_Page_Etage1.h"

#include "displaylist.h"
#include "pagelayout.h"

GUI_Page_Etage1::GUI_Page_Etage1(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_Page_Etage1::setUp()
{
    loadClic();
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Release);
    for (const QString &name : {QStringLiteral("fleche_gauche"), QStringLiteral("fleche_droite")}) {
        if (QQuickItem *arrow = part(name))
            arrow->setVisible(false);
    }
    if (QQuickItem *power = part(QStringLiteral("sousTitrePower")))
        power->setVisible(false);
}

void GUI_Page_Etage1::layout()
{
    DisplayList::setDisplayWidth(this, PageLayout::windowWidth());
    DisplayList::setDisplayHeight(this, PageLayout::windowHeight());
}
