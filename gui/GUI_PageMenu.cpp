#include "GUI_PageMenu.h"

#include "GUI_HotPoint.h"
#include "displaylist.h"
#include "pagelayout.h"

using namespace DisplayList;

GUI_PageMenu::GUI_PageMenu(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_PageMenu::setUp()
{
    this_width = displayWidth(this);
    this_height = displayHeight(this);
    loadClic();
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Release);
    onWindowResize();
}

void GUI_PageMenu::layout()
{
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    const qreal T = 0.74 * H;
    const qreal B = H / 4.5;
    const qreal F = H - T;

    if (QQuickItem *bg = child(this, QStringLiteral("bg"))) {
        setDisplayWidth(bg, this_width * W / RESO_NATIVE_WIDTH);
        setDisplayHeight(bg, this_height * H / RESO_NATIVE_HEIGHT);
    }
    PageLayout::layoutFrame(this);

    QQuickItem *band = child(this, QStringLiteral("fond_gris"));
    if (band) {
        setDisplayWidth(band, W);
        setDisplayHeight(band, B);
        band->setY(T);
    }
    QQuickItem *miniGauche = child(this, QStringLiteral("mini_crochet_gauche"));
    QQuickItem *miniDroite = child(this, QStringLiteral("mini_crochet_droite"));
    if (miniDroite)
        miniDroite->setX(W);
    for (QQuickItem *mini : {miniGauche, miniDroite}) {
        if (!mini)
            continue;
        mini->setY(T);
        setDisplayHeight(mini, B);
    }
    QQuickItem *flecheGauche = child(this, QStringLiteral("fleche_gauche"));
    QQuickItem *flecheDroite = child(this, QStringLiteral("fleche_droite"));
    if (flecheGauche && miniGauche)
        flecheGauche->setX(miniGauche->x() + displayWidth(miniGauche) - 1);
    if (flecheDroite && miniDroite)
        flecheDroite->setX(miniDroite->x() - displayWidth(flecheDroite) + 1);
    for (QQuickItem *fleche : {flecheGauche, flecheDroite}) {
        if (!fleche)
            continue;
        fleche->setY(T);
        setDisplayHeight(fleche, B);
    }
    if (QQuickItem *family = child(this, QStringLiteral("family_holder"))) {
        PageLayout::resizeClip(family, 1.0 / 8);
        family->setPosition(QPointF(0.2 * displayWidth(family), 0.2 * displayHeight(family)));
    }
    if (QQuickItem *big = child(this, QStringLiteral("bg_holder_instance"))) {
        PageLayout::resizeClip(big, 5.0 / 8);
        big->setPosition(QPointF(W / 4 - W / 16, 0.3 * F));
    }
    if (QQuickItem *hp = child(this, QStringLiteral("hp_holder_instance")))
        hp->setPosition(QPointF(0, F / 1.5));
    QQuickItem *cadre = child(this, QStringLiteral("cadre_mini"));
    if (cadre) {
        cadre->setY(T);
        setDisplayHeight(cadre, B);
        setDisplayWidth(cadre, 1.3 * B);
        cadre->setX((band ? band->x() : 0) + W / 2 - 0.65 * B);
    }
    for (const QString &name :
         {QStringLiteral("fleche_select_gauche_instance"), QStringLiteral("fleche_select_droite_instance")}) {
        if (QQuickItem *arrow = child(this, name))
            arrow->setY(T - 1.5 * displayHeight(arrow));
    }
    if (QQuickItem *carousel = child(this, QStringLiteral("miniatures_instance"))) {
        const qreal imageWidth = unsigned(180 * W / 1024);
        carousel->setX((cadre ? cadre->x() : 0) + minitatures_x - 7.0 / 3 * imageWidth);
        carousel->setY(T);
    }
}

void GUI_PageMenu::addHP(GUI_HotPoint *hp)
{
    QQuickItem *layer = child(this, QStringLiteral("hp_holder_instance"));
    if (!hp || !layer)
        return;
    addChild(layer, hp);
    onWindowResize();
}

void GUI_PageMenu::removeHP()
{
    QQuickItem *layer = child(this, QStringLiteral("hp_holder_instance"));
    if (!layer)
        return;
    const QList<QQuickItem *> children = layer->childItems();
    for (QQuickItem *item : children) {
        if (qobject_cast<GUI_HotPoint *>(item))
            removeChild(layer, item);
    }
}
