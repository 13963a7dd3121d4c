#include "GUI_PageProduit.h"

#include "GUI_HotPoint.h"
#include "displaylist.h"
#include "pagelayout.h"
#include "sound.h"
#include "textfield.h"

using namespace DisplayList;

GUI_PageProduit::GUI_PageProduit(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_PageProduit::setUp()
{
    this_width = displayWidth(this);
    this_height = displayHeight(this);
    loadClic();
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Release);
    if (QQuickItem *back = part(QStringLiteral("other_back")))
        back->setVisible(false);
}

void GUI_PageProduit::onClose()
{
    if (sonClic)
        sonClic->play();
    setVisible(false);
    removeHP();
}

void GUI_PageProduit::layout()
{
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    TextLeading = int(-13 * H / 768);

    if (QQuickItem *bg = child(this, QStringLiteral("bg"))) {
        setDisplayWidth(bg, this_width * W / RESO_NATIVE_WIDTH);
        setDisplayHeight(bg, this_height * H / RESO_NATIVE_HEIGHT);
    }
    PageLayout::layoutFrame(this);

    QQuickItem *band = child(this, QStringLiteral("fond_gris"));
    const qreal m = band ? band->x() : 0;
    if (band) {
        setDisplayWidth(band, W - 2 * m);
        setDisplayHeight(band, H / 4.5);
        band->setY(0.74 * H);
    }
    const qreal bandWidth = band ? displayWidth(band) : W;
    const qreal bandHeight = band ? displayHeight(band) : H / 4.5;
    const qreal bandTop = 0.74 * H;
    if (QQuickItem *text = child(this, QStringLiteral("TextePopUp1"))) {
        text->setY(bandTop + 10);
        setDisplayWidth(text, 0.9 * bandWidth);
        setDisplayHeight(text, 0.9 * bandHeight);
        if (TextField *field = TextField::of(text)) {
            TextFormat size;
            size.size = 24 * W / 1024;
            field->setFormat(size);
        }
    }
    if (QQuickItem *gauche = child(this, QStringLiteral("fleche_gauche"))) {
        gauche->setPosition(QPointF(m, bandTop));
        setDisplayHeight(gauche, bandHeight);
    }
    if (QQuickItem *droite = child(this, QStringLiteral("fleche_droite"))) {
        droite->setPosition(QPointF(m + bandWidth, bandTop));
        setDisplayHeight(droite, bandHeight);
    }
    QQuickItem *close = child(this, QStringLiteral("close_instance"));
    if (QQuickItem *back = child(this, QStringLiteral("other_back"))) {
        PageLayout::resizeClip(back, 1.0 / 9);
        back->setX(W - 1.2 * displayWidth(back));
        back->setY(0.2 * (close ? displayHeight(close) : 0));
    }
    if (QQuickItem *logoHolder = child(this, QStringLiteral("logo_holder"))) {
        PageLayout::resizeClip(logoHolder, 1.0 / 8);
        logoHolder->setPosition(QPointF(0.2 * displayWidth(logoHolder), 0.2 * displayHeight(logoHolder)));
    }
    const qreal S = 0.26 * H;
    QQuickItem *big = child(this, QStringLiteral("bg_holder_instance"));
    if (big) {
        PageLayout::resizeClip(big, 5.0 / 8);
        big->setPosition(QPointF(W / 4 - W / 16, 0.3 * S));
    }
    if (QQuickItem *hp = child(this, QStringLiteral("hp_holder_instance")))
        hp->setPosition(QPointF(0, S / 1.5));
    if (QQuickItem *info = child(this, QStringLiteral("info_holder_instance"))) {
        info->setX(W / 2 - displayWidth(info) / 2);
        if (big)
            info->setY(big->y());
    }
}

void GUI_PageProduit::addHP(GUI_HotPoint *hp)
{
    QQuickItem *layer = child(this, QStringLiteral("hp_holder_instance"));
    if (!hp || !layer)
        return;
    for (const QString &name :
         {QStringLiteral("TextePopUp1"), QStringLiteral("fleche_gauche"), QStringLiteral("fleche_droite")}) {
        if (QQuickItem *item = child(this, name))
            item->setVisible(false);
    }
    addChild(layer, hp);
    ArrayHP.append(hp);
}

void GUI_PageProduit::removeHP()
{
    QQuickItem *layer = child(this, QStringLiteral("hp_holder_instance"));
    for (const QPointer<GUI_HotPoint> &hp : std::as_const(ArrayHP)) {
        if (hp && layer && hp->parentItem() == layer)
            removeChild(layer, hp);
    }
    ArrayHP.clear();
}
