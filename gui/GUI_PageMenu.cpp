/*
 * Runs an option menu in which a row of dots is the record of the selection, and the big picture
 * and the carousel follow it. Arrow presses and swipes both end in goBy(), which moves the active
 * dot, turns the carousel and asks for the new picture. Pictures arrive later through the loaders'
 * signals, so each holder is emptied at the request and filled in the matching slot. The
 * big-picture paths have to be set before setRonds(), because it requests the active option's
 * picture itself. layout() recomputes positions from the window size and skips artwork that is
 * absent.
 */
#include "GUI_PageMenu.h"

#include "GUI_HotPoint.h"
#include "bitmap.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "imageloader.h"
#include "miniatures_menu.h"
#include "pagelayout.h"
#include "rond_selection.h"
#include "sound.h"

#include <QQmlComponent>
#include <QQmlEngine>

using namespace DisplayList;

namespace {

// Takes the picture a holder shows out of it at once, before the next one is asked for.
void dropPicture(QQuickItem *holder, QPointer<QQuickItem> &picture)
{
    if (!picture)
        return;
    // removeChild only takes the picture off the holder, so it is deleted as well. The deletion is
    // deferred, and clearing the pointer at once keeps the page from reporting or dropping the
    // same picture again in the meantime.
    removeChild(holder, picture);
    picture->deleteLater();
    picture = nullptr;
}

// The owner is only the QObject parent, which frees the picture with the page; the picture is not
// drawn until the caller adds it to a holder.
Bitmap *smoothPicture(const QImage &image, QObject *owner)
{
    auto *picture = new Bitmap;
    picture->setParent(owner);
    picture->setSmooth(true);
    picture->setImage(image);
    return picture;
}

} // namespace

GUI_PageMenu::GUI_PageMenu(QQuickItem *parent)
    : PageScreen(parent)
    , LoaderMaxi(new ImageLoader(this))
    , LoaderFamily(new ImageLoader(this))
{
    // The loaders live as long as the page, so these connections are made once and serve every
    // later request. A failure is only logged: the old picture was dropped at the request, so the
    // holder stays empty.
    connect(LoaderMaxi, &ImageLoader::loaded, this, &GUI_PageMenu::onMaxiLoaded);
    connect(LoaderFamily, &ImageLoader::loaded, this, &GUI_PageMenu::onFamilyLoaded);
    connect(LoaderMaxi, &ImageLoader::failed, this,
            [](const QString &error) { qCDebug(lcVantrel) << "menu big picture not loaded:" << error; });
    connect(LoaderFamily, &ImageLoader::failed, this,
            [](const QString &error) { qCDebug(lcVantrel) << "menu family picture not loaded:" << error; });
}

void GUI_PageMenu::setUp()
{
    // The drawn size is kept before the first layout because layout() scales the background from
    // it. Measuring it again after a resize would compound the scale.
    this_width = displayWidth(this);
    this_height = displayHeight(this);
    loadClic();
    closeOn(part(QStringLiteral("close_instance")), PointerEvent::Release);

    if (QQuickItem *gauche = part(QStringLiteral("fleche_gauche")))
        DisplayEvents::addListener(gauche, PointerEvent::Press, this, &GUI_PageMenu::onGoLeft);
    if (QQuickItem *droite = part(QStringLiteral("fleche_droite")))
        DisplayEvents::addListener(droite, PointerEvent::Press, this, &GUI_PageMenu::onGoRight);

    miniatures_instance = qobject_cast<miniatures_menu *>(part(QStringLiteral("miniatures_instance")));
    // The carousel is optional: without it the arrows and dots still change the option, and the
    // places that use miniatures_instance test it first.
    if (miniatures_instance) {
        DisplayEvents::addListener(miniatures_instance, PointerEvent::Press, this, &GUI_PageMenu::onSourisDown);
        DisplayEvents::addListener(miniatures_instance, PointerEvent::Over, this, &GUI_PageMenu::onSourisOver);
        DisplayEvents::addListener(miniatures_instance, PointerEvent::Release, this, &GUI_PageMenu::onSourisUp);
        // Entering one thumbnail from another is not entering the carousel: each thumbnail listens too.
        connect(miniatures_instance, &miniatures_menu::thumbnailPlaced, this, [this](QQuickItem *thumbnail) {
            DisplayEvents::addListener(thumbnail, PointerEvent::Over, this, &GUI_PageMenu::onSourisOver);
        });
    } else {
        qCDebug(lcVantrel) << objectName() << "has no carousel";
    }

    // The glow goes on the holder rather than on a picture, so it need not be applied again when
    // the big picture is replaced.
    glow = whiteGlow();
    glow->apply(part(QStringLiteral("bg_holder_instance")));

    onWindowResize();
}

void GUI_PageMenu::layout()
{
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    // The band starts at T and is B high, and F is what remains below T. In a 1024 x 768 window T
    // is about 568, B about 171 and F about 200, so the band ends near 739.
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
    // The arrows are placed from the brackets, so the right bracket must have its new x before
    // this point. The one-pixel shifts make each arrow overlap its bracket's edge instead of
    // leaving a gap.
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
        // The frame is 1.3 B wide, so taking off 0.65 B centres it on the window's middle when the
        // band starts at 0.
        setDisplayHeight(cadre, B);
        setDisplayWidth(cadre, 1.3 * B);
        cadre->setX((band ? band->x() : 0) + W / 2 - 0.65 * B);
    }
    // Leaves a gap of one dot height between the dots and the band. This replaces the fixed
    // rond_pos_y that setRonds() gives to new dots.
    for (rond_selection *rond : std::as_const(Array_Ronds))
        rond->setY(T - 2 * displayHeight(rond));
    for (const QString &name :
         {QStringLiteral("fleche_select_gauche_instance"), QStringLiteral("fleche_select_droite_instance")}) {
        if (QQuickItem *arrow = child(this, name))
            arrow->setY(T - 1.5 * displayHeight(arrow));
    }
    if (miniatures_instance) {
        // The carousel resizes first, because its image_width is read just after to place it
        // relative to the frame.
        miniatures_instance->onWindowsResize();
        miniatures_instance->setX((cadre ? cadre->x() : 0) + minitatures_x
                                  - 7.0 / 3 * miniatures_instance->image_width);
        miniatures_instance->setY(T);
    }
}

void GUI_PageMenu::AfficheFamily(const QString &url)
{
    dropPicture(child(this, QStringLiteral("family_holder")), m_family);
    LoaderFamily->load(url);
}

void GUI_PageMenu::onFamilyLoaded(const QImage &image)
{
    QQuickItem *holder = child(this, QStringLiteral("family_holder"));
    if (!holder)
        return;
    // Dropped again although AfficheFamily() already did so: if two requests both deliver, the
    // second picture must replace the first, not lie over it.
    dropPicture(holder, m_family);
    Bitmap *picture = smoothPicture(image, this);
    PageLayout::reduireTaille(picture, 1.0 / 5);
    addChild(holder, picture);
    m_family = picture;
    // The holder is fitted and placed again here because its size depends on the picture just
    // added, and the last layout may have run while it was empty.
    PageLayout::resizeClip(holder, 1.0 / 8);
    holder->setPosition(QPointF(0.2 * displayWidth(holder), 0.2 * displayHeight(holder)));
}

void GUI_PageMenu::addMaxis(const QStringList &paths)
{
    Array_Maxis = paths;
}

// An index past the end of the list leaves the holder empty. The pending request is cancelled
// then, so that an earlier option's picture cannot appear under this one.
void GUI_PageMenu::AfficheMaxi(unsigned i)
{
    dropPicture(child(this, QStringLiteral("bg_holder_instance")), m_maxi);
    if (qsizetype(i) < Array_Maxis.size()) {
        LoaderMaxi->load(Array_Maxis.at(i));
    } else {
        LoaderMaxi->cancel();
        qCDebug(lcVantrel) << "menu: no big picture for option" << i;
    }
}

void GUI_PageMenu::onMaxiLoaded(const QImage &image)
{
    QQuickItem *holder = child(this, QStringLiteral("bg_holder_instance"));
    if (!holder)
        return;
    dropPicture(holder, m_maxi);
    Bitmap *picture = smoothPicture(image, this);
    PageLayout::reduireTaille(picture, 5.0 / 8);
    addChild(holder, picture);
    m_maxi = picture;
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    // Same position as in layout(), about (192, 60) in a 1024 x 768 window; the two formulas must
    // stay equal or the picture would jump at the next resize.
    holder->setPosition(QPointF(W / 4 - W / 16, 0.3 * (H - 0.74 * H)));
}

// Returns a dot in every case, owned by the page but not yet shown. The component is created at
// the first call and reused for the later dots.
rond_selection *GUI_PageMenu::makeRond()
{
    if (!m_rondComponent) {
        if (QQmlEngine *engine = qmlEngine(this)) {
            m_rondComponent = new QQmlComponent(
                engine, QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/RondSelection.qml")), this);
        }
    }
    rond_selection *rond = nullptr;
    if (m_rondComponent) {
        QObject *made = m_rondComponent->create();
        rond = qobject_cast<rond_selection *>(made);
        if (!rond) {
            qCDebug(lcVantrel) << "selection dot artwork unavailable:" << m_rondComponent->errorString();
            // Reached when creation failed, where deleting null does nothing, or when the
            // artwork's root is of another type, which would otherwise leak.
            delete made;
        }
    }
    if (!rond) {
        // Without its artwork the dot still keeps its state, so that the selection works.
        rond = new rond_selection;
        rond->setActif(false);
    }
    rond->setParent(this);
    return rond;
}

void GUI_PageMenu::setRonds(unsigned n)
{
    for (rond_selection *rond : std::as_const(Array_Ronds)) {
        removeChild(this, rond);
        rond->deleteLater();
    }
    Array_Ronds.clear();
    max_ronds = n;

    const qreal W = PageLayout::windowWidth();
    // Centres n dots plus one slot for each arrow, and stops at 0 because a negative value cannot
    // be held in an unsigned. With W = 1024 and n = 5, x0 is 442, the dots stand at 462 to 542 and
    // the right arrow at 562.
    const unsigned x0 = unsigned(qMax<qreal>(0, W / 2 - (n + 2) * rond_width / 2.0));
    if (QQuickItem *arrow = child(this, QStringLiteral("fleche_select_gauche_instance")))
        arrow->setX(x0 + 8);

    // One option has no slot 1: it takes the middle slot of the frame, as the first of the row.
    const unsigned actif = n > 3 ? 2 : (n == 1 ? 0 : 1);
    const qreal S = miniatures_instance ? miniatures_instance->slotStep() : 0;
    // The offset makes up for the starting index, so the active thumbnail always begins two steps
    // along: 2 + 0 for more than three options, 1 + 1 for two or three, 0 + 2 for one.
    minitatures_x = n > 3 ? 0 : (n == 1 ? 2 * S : S);
    if (miniatures_instance)
        miniatures_instance->setX(minitatures_x);

    for (unsigned k = 0; k < n; ++k) {
        rond_selection *rond = makeRond();
        addChild(this, rond);
        rond->setActif(k == actif);
        rond->setPosition(QPointF(x0 + rond_width * (k + 1), rond_pos_y));
        // Appended in option order, since a dot's index in this list is the option number used for
        // the paths and by FindRondActif().
        Array_Ronds.append(rond);
    }
    if (QQuickItem *arrow = child(this, QStringLiteral("fleche_select_droite_instance")))
        arrow->setX(x0 + rond_width * (n + 1));

    AfficheMaxi(actif);
}

// An empty row also gives 0, so a caller that indexes the dots must check the row first, as goBy()
// does.
unsigned GUI_PageMenu::FindRondActif() const
{
    for (qsizetype k = 0; k < Array_Ronds.size(); ++k) {
        if (Array_Ronds.at(k)->isActif())
            return unsigned(k);
    }
    return 0;
}

bool GUI_PageMenu::carouselBusy() const
{
    if (!miniatures_instance)
        return false;
    if (miniatures_instance->bOnTranslation)
        return true;
    // A carousel given no thumbnails has nothing to move; one still placing them must not turn yet.
    return !miniatures_instance->images_minis.isEmpty() && !miniatures_instance->canMove();
}

void GUI_PageMenu::goBy(int step)
{
    // Played before the busy test, so a press is heard even when the selection does not move.
    if (sonClic)
        sonClic->play();
    if (carouselBusy()) {
        qCDebug(lcVantrel) << "menu: carousel busy, selection kept";
        return;
    }
    const int n = int(Array_Ronds.size());
    if (n == 0)
        return;
    const int a = int(FindRondActif());
    Array_Ronds.at(a)->setActif(false);
    // Adding n keeps the left operand from going negative, as % keeps its sign in C++. With five
    // options, 0 and step -1 give 4, and 4 and step 1 give 0.
    const int b = (a + step + n) % n;
    Array_Ronds.at(b)->setActif(true);
    if (miniatures_instance) {
        // The thumbnails travel against the selection: the previous option comes in as the row
        // moves right.
        if (step < 0)
            miniatures_instance->GoRight();
        else
            miniatures_instance->GoLeft();
    }
    AfficheMaxi(unsigned(b));
}

void GUI_PageMenu::onGoLeft()
{
    goBy(-1);
}

void GUI_PageMenu::onGoRight()
{
    goBy(1);
}

// Sets the anchor from which the release measures the swipe; onSourisOver() may move it while the
// button is held.
void GUI_PageMenu::onSourisDown(PointerEvent &event)
{
    bMoving = true;
    foldX = event.stagePosition().x();
}

void GUI_PageMenu::onSourisOver(PointerEvent &event)
{
    // A visitor's finger that slides onto the carousel, or onto another thumbnail, measures from there.
    if (bMoving && event.isButtonDown())
        foldX = event.stagePosition().x();
}

void GUI_PageMenu::onSourisUp(PointerEvent &event)
{
    bMoving = false;
    if (!foldX)
        return;
    // The row follows the finger: pressed at 400 and released at 410, dx is 10 and the previous
    // option is chosen. A move of exactly SWIPE_MIN or less either way counts as a tap and changes
    // nothing.
    const qreal dx = event.stagePosition().x() - *foldX;
    if (dx > SWIPE_MIN)
        onGoLeft();
    else if (dx < -SWIPE_MIN)
        onGoRight();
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
    // Iterates over a copy of the child list, because removing an item changes the layer's own
    // list. Items that are not hot points stay, and the widgets are detached without being deleted
    // here.
    const QList<QQuickItem *> children = layer->childItems();
    for (QQuickItem *item : children) {
        if (qobject_cast<GUI_HotPoint *>(item))
            removeChild(layer, item);
    }
}
