/*
 * Fills and shows the menu and product pages that a blade opens. affichePale picks the page by the
 * blade's kind. A menu keeps its options in MenuEnCours, and the active dot's index then decides
 * whose hot points are shown and which product opens. Product pictures arrive later, through the
 * signals of two loaders. HotPointsDisplayed lists the live hot-point widgets, which are replaced
 * as a whole when the selection changes.
 */
#include "Main.h"

#include "GUI.h"
#include "GUI_HotPoint.h"
#include "GUI_PageMenu.h"
#include "GUI_PageProduit.h"
#include "Pale_Menu.h"
#include "Pale_Produit.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "imageloader.h"
#include "miniatures_menu.h"
#include "pagelayout.h"
#include "pointerevent.h"
#include "tween.h"

namespace {

// Content.xml writes "ressources/" alone where a page has no logo.
const QString NoFile = QStringLiteral("ressources/");

// Hot-point positions are authored for this window.
constexpr double DesignWidth = 1024;
constexpr double DesignHeight = 768;

// Both members point at UTF-16 literals, so the table is built without allocating; a QString is
// made only for the caption in use.
struct Caption
{
    const char16_t *background;
    const char16_t *text;
};

// Four product pages have no hot point of their own to explain them: their band carries fixed copy.
const Caption Captions[] = {
    {u"ressources/corevalues/illustration_core_value.png",
     u"VANTREL: FOUR CORE VALUES\n"
     u"Our aim: the right engine for every helicopter mission, wherever it flies.\n"
     u"Safety and reliability in every engine we design, build and support,\n"
     u"innovation and proximity in everything we do with our customers."},
    {u"ressources/moteurs/korr/maxi_korr_w51.png",
     u"Single-channel digital engine control with manual back-up\n"
     u"\u2022 Monitoring of the engine parameters\n"
     u"\u2022 Lower pilot workload\n"
     u"\u2022 Automatic start\n"
     u"\u2022 Over-torque protection\n"
     u"\u2022 Surge and flame-out protection"},
    {u"ressources/moteurs/dunet/maxi_dunet.png",
     u"Dual-channel digital engine control\n"
     u"\u2022 Monitoring of the engine parameters\n"
     u"\u2022 Lower pilot workload\n"
     u"\u2022 Engine health monitoring\n"
     u"\u2022 Over-torque protection"},
    {u"ressources/moteurs/pavik/maxi_pavik_w62.png",
     u"Electronic engine control\n"
     u"\u2022 Fuel flow control\n"
     u"\u2022 Lower pilot workload\n"
     u"\u2022 Engine health monitoring\n"
     u"\u2022 Training mode"},
};

} // namespace

// A page is recognised by the exact path of its background picture: renaming one of those files in
// the content without changing the table loses the caption.
QString Main::captionFor(const QString &backgroundImage)
{
    for (const Caption &caption : Captions) {
        if (backgroundImage == QStringView(caption.background))
            return QString::fromUtf16(caption.text);
    }
    // The null string means "no caption", which afficheProduit tests with isNull().
    return {};
}

void Main::affichePale(const Pale &pale)
{
    if (!gui)
        return;
    if (const Pale_Menu *menu = pale.asMenu()) {
        qCDebug(lcVantrel).noquote() << "affiche pale menu";
        gui->page_menu_instance()->AfficheFamily(menu->image_menu);
        afficheMenu(menu->options);
    } else if (const Pale_Produit *produit = pale.asProduit()) {
        afficheProduit(produit->produit);
    }
}

void Main::afficheMenu(const QList<OptionMenu> &options)
{
    GUI_PageMenu *page = gui->page_menu_instance();
    u.FadeIn(page, 1);
    // Kept after the call because the arrows, the miniatures and the hot points look their option
    // up here by index.
    MenuEnCours = options;

    QStringList minis;
    QStringList maxis;
    for (const OptionMenu &option : std::as_const(MenuEnCours)) {
        minis.append(option.image_mini);
        maxis.append(option.image_maxi);
    }
    if (page->miniatures_instance)
        page->miniatures_instance->addMinis(minis);
    gui->setNewResolution();
    page->addMaxis(maxis);
    // One dot for each option, so that the active dot's index is also an index into MenuEnCours.
    page->setRonds(unsigned(MenuEnCours.size()));

    const unsigned actif = page->FindRondActif();
    // An empty menu fails this test for whatever index is reported, and the hot points of the
    // previous menu are then removed.
    if (actif < unsigned(MenuEnCours.size()))
        afficheHotPoints(MenuEnCours.at(actif).produit, true);
    else
        supprimeHotPoints(true);
    // Without hot points nothing above has laid the page out: carousel and dots would keep their bare places.
    page->onWindowResize();

    // Bound to the hand, so that a press in the meantime (which kills its animations) cancels the hint.
    Tween::timer(gui->helper(), 1, [this] { HelperMenu(); });
}

// Fades the hand in over 1 s, then HelperMenuFade fades it out over 1 s and calls back here. The 2
// s cycle repeats until the hand's animations are killed, as onMouseDown does, or the arrow is no
// longer found.
void Main::HelperMenu()
{
    QQuickItem *helper = gui->helper();
    QQuickItem *arrow = DisplayList::child(gui->page_menu_instance(), QStringLiteral("fleche_droite"));
    if (!helper || !arrow)
        return;
    // Read at every cycle, so that the hand follows the arrow after a resize.
    helper->setPosition(QPointF(arrow->x() - DisplayList::displayWidth(arrow) / 15,
                                arrow->y() + DisplayList::displayHeight(arrow) / 2));
    helper->setOpacity(0);
    helper->setVisible(true);
    TweenOptions options;
    options.onComplete = [this] {
        HelperMenuFade();
    };
    Tween::to(helper, 1, {{"opacity", 1}}, options);
}

void Main::HelperMenuFade()
{
    TweenOptions options;
    options.onComplete = [this] {
        HelperMenu();
    };
    Tween::to(gui->helper(), 1, {{"opacity", 0}}, options);
}

// Prepares the page without fading it in: that waits for the background, in onCompleteBGProduit.
// The logo, hot points and caption are set up independently of it.
void Main::afficheProduit(const PageProduit &produit)
{
    GUI_PageProduit *page = gui->page_produit_instance();
    page->showProductView();
    page->hideBand();

    // Connected on first use; a member connection is made only once.
    connect(LoaderBGProduit, &ImageLoader::loaded, this, &Main::onCompleteBGProduit, Qt::UniqueConnection);
    connect(LoaderBGProduit, &ImageLoader::failed, this, &Main::onErrorBGProduit, Qt::UniqueConnection);
    connect(LoaderLogoProduit, &ImageLoader::loaded, this, &Main::onCompleteLogoProduit, Qt::UniqueConnection);
    LoaderBGProduit->load(produit.BackgroundImage);
    if (produit.Logo != NoFile) {
        LoaderLogoProduit->load(produit.Logo);
    } else {
        page->removeLogo();
        // A logo requested for an earlier product may still be loading; left alone, it could
        // arrive on this page, which has none.
        LoaderLogoProduit->cancel();
    }

    afficheHotPoints(produit, false);
    const QString caption = captionFor(produit.BackgroundImage);
    if (!caption.isNull())
        page->setCaption(caption);
    qCDebug(lcVantrel).noquote() << "produit :" << produit.BackgroundImage;
}

// The page is laid out last, with the new picture already in place.
void Main::onCompleteBGProduit(const QImage &image)
{
    GUI_PageProduit *page = gui->page_produit_instance();
    page->setBackground(image);
    u.FadeIn(page, 1);
    page->onWindowResize();
}

// No fade-in is started after a failure. If the menu page is visible the scene stays paused behind
// it, and the visitor can choose again.
void Main::onErrorBGProduit(const QString &error)
{
    qCDebug(lcVantrel).noquote() << "product background not loaded:" << error;
    // Opened from a product blade, nothing would ever cover the paused rotor: let the visitor go on.
    if (!gui->page_menu_instance()->isVisible())
        resume3D();
}

void Main::onCompleteLogoProduit(const QImage &image)
{
    gui->page_produit_instance()->setLogo(image);
}

// Works in two steps: the widgets are first taken off the page's layer, then those that have lost
// their visual parent are dropped from HotPointsDisplayed and deleted. The other page's widgets
// are left alone.
void Main::supprimeHotPoints(bool bMenu)
{
    PageScreen *page = bMenu ? static_cast<PageScreen *>(gui->page_menu_instance()) : gui->page_produit_instance();
    if (QQuickItem *layer = DisplayList::child(page, QStringLiteral("hp_holder_instance"))) {
        // childItems() returns a list of its own, so taking items off the layer does not disturb
        // the loop.
        const QList<QQuickItem *> children = layer->childItems();
        for (QQuickItem *item : children)
            DisplayList::removeChild(layer, item);
    }
    if (bMenu)
        gui->page_menu_instance()->removeHP();
    else
        gui->page_produit_instance()->removeHP();

    // Widgets made for that page and no longer on it go; an icon still loading for one changes nothing.
    for (qsizetype i = HotPointsDisplayed.size() - 1; i >= 0; --i) {
        GUI_HotPoint *hp = HotPointsDisplayed.at(i);
        // parent() is the owning page set in afficheHotPoints, parentItem() the place on screen.
        // Both are tested, so a widget still displayed is kept.
        if (hp->parent() == page && !hp->parentItem()) {
            // Since the loop counts down, the removal shifts only entries already visited.
            HotPointsDisplayed.removeAt(i);
            // Deletion waits for the event loop, so a handler now running can still use its
            // pointer to the widget.
            hp->deleteLater();
        }
    }
}

void Main::afficheHotPoints(const PageProduit &produit, bool bMenu)
{
    supprimeHotPoints(bMenu);
    GUI_PageMenu *menu = gui->page_menu_instance();
    GUI_PageProduit *product = gui->page_produit_instance();
    PageScreen *page = bMenu ? static_cast<PageScreen *>(menu) : product;
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    for (const HotPoint &point : produit.Hp_Array) {
        auto *hp = new GUI_HotPoint;
        // Besides giving ownership, this marks which page the widget was made for;
        // supprimeHotPoints relies on it.
        hp->setParent(page);
        hp->setHotPoint(point.hotpoint);
        hp->setImages(point.images);
        hp->setInfo(point.info_image);
        // On the menu page a release on a hot point opens the product through SelectHP; on the
        // product page no listener is added here.
        if (bMenu) {
            menu->addHP(hp);
            DisplayEvents::addListener(hp, PointerEvent::Release, this, &Main::SelectHP);
        } else {
            product->addHP(hp);
        }
        // Each axis is scaled on its own: in a 2048 by 768 window, a point authored at (512, 384)
        // goes to (1024, 384).
        hp->setPosition(QPointF(point.pos_x * W / DesignWidth, point.pos_y * H / DesignHeight));
        HotPointsDisplayed.append(hp);
    }
}

// Set by a press on an arrow and cleared by the arrow's release handler, or by endArrowPress when
// the finger is lifted elsewhere. While it is set, SelectHP opens nothing.
void Main::onPressFleche()
{
    m_arrowHeld = true;
}

// The index is only read here, since the selection has already moved on the press. Clearing the
// flag first keeps a later endArrowPress from rebuilding the same hot points.
void Main::onClicFlecheDroite()
{
    m_arrowHeld = false;
    onClicFleche(gui->page_menu_instance()->FindRondActif());
}

void Main::onClicFlecheGauche()
{
    m_arrowHeld = false;
    onClicFleche(gui->page_menu_instance()->FindRondActif());
}

void Main::endArrowPress()
{
    // A finger that slid off the arrow: the selection moved on the press all the same.
    if (!m_arrowHeld)
        return;
    m_arrowHeld = false;
    onClicFleche(gui->page_menu_instance()->FindRondActif());
}

void Main::onClicMiniatures()
{
    onClicFleche(gui->page_menu_instance()->FindRondActif());
}

// Swaps the menu's hot points for those of the given option; an index past the end leaves the page
// with none.
void Main::onClicFleche(unsigned index)
{
    qCDebug(lcVantrel).noquote() << QStringLiteral("clic flèche :") << index;
    supprimeHotPoints(true);
    if (index < unsigned(MenuEnCours.size()))
        afficheHotPoints(MenuEnCours.at(index).produit, true);
}

void Main::SelectHP(PointerEvent &e)
{
    auto *hp = qobject_cast<GUI_HotPoint *>(e.currentItem());
    // A press begun on an arrow and slid onto a hot point of the option it left opens nothing.
    if (!hp || m_arrowHeld)
        return;
    onWindowResize();
    const unsigned actif = gui->page_menu_instance()->FindRondActif();
    if (actif >= unsigned(MenuEnCours.size()))
        return;
    // This puts the page back to its product view, so the tapped hot point has to be shown
    // afterwards. The widget survives the call, because only the product page's hot points are
    // replaced in it.
    afficheProduit(MenuEnCours.at(actif).produit);
    gui->page_produit_instance()->affiche_HP(hp);
}

// Resizes the item in place and returns the same pointer, so that the call can be used inside an
// expression.
QQuickItem *Main::resizeClip(QQuickItem *item, double q)
{
    PageLayout::resizeClip(item, q);
    return item;
}

QQuickItem *Main::reduireTaille(QQuickItem *picture, double q)
{
    PageLayout::reduireTaille(picture, q);
    return picture;
}
