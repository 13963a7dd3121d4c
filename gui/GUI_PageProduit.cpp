/*
 * Pages through the entries of the current hot point and switches between the product view and the
 * information view. HPenCours and num_image are the state behind the band: affiche_HP() sets them,
 * the arrow handlers move num_image, and AfficheText() works out from both which arrows to show.
 * The information picture arrives later through LoaderImage, and onInfoLoaded() drops it when that
 * view is no longer on show. No flag records the view; it is read from the visibility of the
 * holders and the back button.
 */
#include "GUI_PageProduit.h"

#include "GUI_HotPoint.h"
#include "bitmap.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "imageloader.h"
#include "pagelayout.h"
#include "sound.h"
#include "textfield.h"

using namespace DisplayList;

namespace {

// Both glows of the page share these settings and differ only in blur: 15 around the big picture,
// 5 around a selected hot point.
void setGlow(GlowFilter *filter, qreal blur)
{
    filter->setColor(QColor(0xFF, 0xFF, 0xFF));
    filter->setOpacity(0.75);
    filter->setBlurX(blur);
    filter->setBlurY(blur);
    filter->setQuality(GlowFilter::Medium);
}

// Only the glow this page put on a hot point is taken off again.
void dropGlow(GUI_HotPoint *hp)
{
    GlowFilter *filter = GlowFilter::on(hp);
    // SelectHP() creates its filter with the hot point as parent, and that parentage is the mark
    // tested here. The filter is deleted at once, not later, so a new one can be applied straight
    // away.
    if (filter && filter->parent() == hp)
        delete filter;
}

} // namespace

GUI_PageProduit::GUI_PageProduit(QQuickItem *parent)
    : PageScreen(parent)
    , glow(new GlowFilter(this))
    , LoaderImage(new ImageLoader(this))
{
    setGlow(glow, 15);
    connect(LoaderImage, &ImageLoader::loaded, this, &GUI_PageProduit::onInfoLoaded);
    // After a failure the information holder stays hidden, and other_back, already visible by
    // then, still leads back to the product view.
    connect(LoaderImage, &ImageLoader::failed, this, [this](const QString &error) {
        qCDebug(lcVantrel) << objectName() << "information picture not loaded:" << error;
    });
}

void GUI_PageProduit::setUp()
{
    HPenCours = nullptr;
    num_image = 0;
    // Measured before layout() changes anything; the background is scaled from these figures at
    // each layout.
    this_width = displayWidth(this);
    this_height = displayHeight(this);
    TextLeading = -13;
    ArrayHP.clear();

    if (QQuickItem *close = part(QStringLiteral("close_instance"))) {
        DisplayEvents::setButtonMode(close, true);
        DisplayEvents::addListener(close, PointerEvent::Release, this, &GUI_PageProduit::Exit);
    }
    if (QQuickItem *gauche = part(QStringLiteral("fleche_gauche")))
        DisplayEvents::addListener(gauche, PointerEvent::Release, this, &GUI_PageProduit::onFlecheGauche);
    if (QQuickItem *droite = part(QStringLiteral("fleche_droite")))
        DisplayEvents::addListener(droite, PointerEvent::Release, this, &GUI_PageProduit::onFlecheDroite);
    // The arrows stay hidden until AfficheText() finds an entry before or after the one shown.
    setVisibleNamed({"fleche_gauche", "fleche_droite"}, false);
    if (QQuickItem *back = part(QStringLiteral("other_back"))) {
        back->setVisible(false);
        DisplayEvents::setButtonMode(back, true);
        DisplayEvents::addListener(back, PointerEvent::Release, this, &GUI_PageProduit::onOtherBack);
    }
    loadClic();
    if (QQuickItem *big = part(QStringLiteral("bg_holder_instance")))
        glow->apply(big);
}

TextField *GUI_PageProduit::band() const
{
    QQuickItem *text = child(this, QStringLiteral("TextePopUp1"));
    return text ? TextField::of(text) : nullptr;
}

void GUI_PageProduit::setVisibleNamed(std::initializer_list<const char *> names, bool visible)
{
    for (const char *name : names) {
        // A name the page does not have is passed over, so callers can list items without checking
        // for them.
        if (QQuickItem *item = child(this, QLatin1String(name)))
            item->setVisible(visible);
    }
}

Bitmap *GUI_PageProduit::backgroundPicture() const
{
    return m_background;
}

Bitmap *GUI_PageProduit::logoPicture() const
{
    return m_logo;
}

Bitmap *GUI_PageProduit::infoPicture() const
{
    return m_info;
}

int GUI_PageProduit::entryCount() const
{
    // Gives 0 when there is no current hot point, when it has been discarded since, or when it has
    // no list. The paging methods test this count before they follow HPenCours->images.
    return HPenCours && HPenCours->images ? int(HPenCours->images->size()) : 0;
}

void GUI_PageProduit::layout()
{
    const qreal W = PageLayout::windowWidth();
    const qreal H = PageLayout::windowHeight();
    // The conversion to int cuts towards zero: a height of 1080 gives -18.28 and so -18. The new
    // value reaches the text at the next AfficheText().
    TextLeading = int(-13 * H / 768);

    if (QQuickItem *bg = child(this, QStringLiteral("bg"))) {
        setDisplayWidth(bg, this_width * W / RESO_NATIVE_WIDTH);
        setDisplayHeight(bg, this_height * H / RESO_NATIVE_HEIGHT);
    }
    PageLayout::layoutFrame(this);

    QQuickItem *fond = child(this, QStringLiteral("fond_gris"));
    // The band's own x serves as the margin on both sides. With m = 20 and W = 1024 the band is
    // 984 wide and the right arrow is placed at 1004.
    const qreal m = fond ? fond->x() : 0;
    const qreal bandTop = 0.74 * H;
    if (fond) {
        setDisplayWidth(fond, W - 2 * m);
        setDisplayHeight(fond, H / 4.5);
        fond->setY(bandTop);
    }
    const qreal bandWidth = fond ? displayWidth(fond) : W - 2 * m;
    const qreal bandHeight = fond ? displayHeight(fond) : H / 4.5;
    QQuickItem *text = child(this, QStringLiteral("TextePopUp1"));
    if (text) {
        text->setY(bandTop + 10);
        setDisplayWidth(text, 0.9 * bandWidth);
        setDisplayHeight(text, 0.9 * bandHeight);
    }
    if (QQuickItem *gauche = child(this, QStringLiteral("fleche_gauche"))) {
        gauche->setPosition(QPointF(m, bandTop));
        setDisplayHeight(gauche, bandHeight);
    }
    if (QQuickItem *droite = child(this, QStringLiteral("fleche_droite"))) {
        droite->setPosition(QPointF(m + bandWidth, bandTop));
        setDisplayHeight(droite, bandHeight);
    }

    // The back button takes the close button's place, level with its top.
    QQuickItem *close = child(this, QStringLiteral("close_instance"));
    if (QQuickItem *back = child(this, QStringLiteral("other_back"))) {
        PageLayout::resizeClip(back, 1.0 / 9);
        // Leaves a fifth of the button's width free on the right: a width of 100 in a window of
        // 1024 gives x = 904.
        back->setX(W - 1.2 * displayWidth(back));
        back->setY(0.2 * (close ? displayHeight(close) : 0));
    }
    if (QQuickItem *logoHolder = child(this, QStringLiteral("logo_holder"))) {
        PageLayout::resizeClip(logoHolder, 1.0 / 8);
        logoHolder->setPosition(QPointF(0.2 * displayWidth(logoHolder), 0.2 * displayHeight(logoHolder)));
    }
    // S: the space from the band's top to the window's bottom.
    const qreal S = H - bandTop;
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

    // Only the size: the line spacing of the text shown stays as it was.
    if (TextField *field = text ? TextField::of(text) : nullptr) {
        TextFormat size;
        size.size = 24 * W / 1024;
        field->setFormat(size);
    }
}

void GUI_PageProduit::addHP(GUI_HotPoint *hp)
{
    QQuickItem *layer = child(this, QStringLiteral("hp_holder_instance"));
    if (!hp || !layer)
        return;
    hideBand();
    addChild(layer, hp);
    // A widget that is added again keeps a single entry, so removeHP() handles it once.
    if (!ArrayHP.contains(hp))
        ArrayHP.append(hp);
    DisplayEvents::addListener(hp, PointerEvent::Release, this, &GUI_PageProduit::SelectHP);
}

void GUI_PageProduit::removeHP()
{
    QQuickItem *layer = child(this, QStringLiteral("hp_holder_instance"));
    for (const QPointer<GUI_HotPoint> &hp : std::as_const(ArrayHP)) {
        // The pointer reads null once the controller has discarded the widget.
        if (!hp)
            continue;
        // The widget may live on after this, and a release on it must no longer reach this page.
        DisplayEvents::removeListener(hp, PointerEvent::Release, this, &GUI_PageProduit::SelectHP);
        dropGlow(hp);
        // A widget that has been moved to another parent in the meantime is left where it is.
        if (layer && hp->parentItem() == layer)
            removeChild(layer, hp);
    }
    ArrayHP.clear();
}

void GUI_PageProduit::SelectHP(PointerEvent &event)
{
    auto *hp = qobject_cast<GUI_HotPoint *>(event.currentItem());
    if (!hp)
        return;
    // Clears the released hot point's own glow as well, so selecting the same one twice does not
    // stack two filters.
    for (const QPointer<GUI_HotPoint> &other : std::as_const(ArrayHP)) {
        if (other)
            dropGlow(other);
    }
    auto *filter = new GlowFilter(hp);
    setGlow(filter, 5);
    filter->apply(hp);
    affiche_HP(hp);
}

void GUI_PageProduit::affiche_HP(GUI_HotPoint *hp)
{
    if (!hp) {
        qCDebug(lcVantrel) << objectName() << "asked to show no hot point";
        return;
    }
    // Both values must be set before AfficheText() runs, because it takes the arrows from them.
    // With three entries, index 0 hides the left arrow and shows the right one.
    HPenCours = hp;
    num_image = 0;
    if (entryCount() > 0)
        AfficheText(HPenCours->images->first());
    setVisibleNamed({"fleche_gauche"}, false);
    if (sonClic)
        sonClic->play();

    // No picture to open: going back to the product view also cancels a load started for an
    // earlier hot point.
    if (hp->info_image.isEmpty()) {
        showProductView();
        return;
    }
    // The holder stays hidden until this hot point's picture has come: never an earlier one.
    setVisibleNamed({"bg_holder_instance", "hp_holder_instance", "info_holder_instance"}, false);
    setVisibleNamed({"other_back"}, true);
    // Started after the visibility has changed, because onInfoLoaded() accepts a picture only with
    // the big picture hidden and the back button visible.
    LoaderImage->load(hp->info_image);
}

void GUI_PageProduit::AfficheText(const QString &s)
{
    if (QQuickItem *text = child(this, QStringLiteral("TextePopUp1")))
        text->setVisible(true);
    if (TextField *field = band()) {
        field->setText(s);
        TextFormat format;
        format.leading = TextLeading;
        format.size = 24 * PageLayout::windowHeight() / 768;
        field->setFormat(format);
    }
    // With three entries, index 0 shows the right arrow only, index 1 both and index 2 the left
    // only. The cast to qint64 keeps the addition from wrapping and the comparison signed.
    setVisibleNamed({"fleche_gauche"}, num_image >= 1);
    setVisibleNamed({"fleche_droite"}, qint64(num_image) + 1 < entryCount());
}

void GUI_PageProduit::onFlecheGauche()
{
    // num_image is unsigned, so going below 0 would wrap to a huge index.
    if (num_image == 0 || entryCount() == 0)
        return;
    if (sonClic)
        sonClic->play();
    --num_image;
    AfficheText(HPenCours->images->at(int(num_image)));
}

void GUI_PageProduit::onFlecheDroite()
{
    // Covers the case without entries too: 1 >= 0 returns before HPenCours is used.
    if (qint64(num_image) + 1 >= entryCount())
        return;
    if (sonClic)
        sonClic->play();
    ++num_image;
    AfficheText(HPenCours->images->at(int(num_image)));
}

void GUI_PageProduit::onOtherBack()
{
    if (sonClic)
        sonClic->play();
    // HPenCours and num_image are left alone, so the band still shows the entry the visitor had
    // reached.
    showProductView();
}

void GUI_PageProduit::Exit()
{
    if (sonClic)
        sonClic->play();
    setVisible(false);
    // The page is hidden and not destroyed, so a load still running has to be stopped by hand.
    LoaderImage->cancel();
    removeHP();
}

void GUI_PageProduit::showProductView()
{
    LoaderImage->cancel();
    setVisibleNamed({"bg_holder_instance", "hp_holder_instance"}, true);
    setVisibleNamed({"info_holder_instance", "other_back"}, false);
}

void GUI_PageProduit::hideBand()
{
    setVisibleNamed({"TextePopUp1", "fleche_gauche", "fleche_droite"}, false);
}

void GUI_PageProduit::setCaption(const QString &caption)
{
    // Only the text changes here; the arrows and the current entry are not touched.
    if (TextField *field = band())
        field->setText(caption);
    setVisibleNamed({"TextePopUp1"}, true);
}

bool GUI_PageProduit::inInformationView() const
{
    const QQuickItem *big = child(this, QStringLiteral("bg_holder_instance"));
    const QQuickItem *back = child(this, QStringLiteral("other_back"));
    // In Qt Quick isVisible() is false under a hidden parent, so a page hidden by Exit() does not
    // count as showing the information view.
    return big && back && !big->isVisible() && back->isVisible();
}

Bitmap *GUI_PageProduit::replacePicture(QQuickItem *holder, Bitmap *previous, const QImage &image)
{
    auto *picture = new Bitmap;
    picture->setSmooth(true);
    picture->setImage(image);
    picture->setParent(holder);
    // The new picture goes in before the old one comes out, so the holder is not empty in between.
    // The holder becomes its QObject parent and frees it if nothing else does.
    addChild(holder, picture);
    if (previous) {
        removeChild(holder, previous);
        previous->deleteLater();
    }
    return picture;
}

void GUI_PageProduit::onInfoLoaded(const QImage &image)
{
    QQuickItem *info = child(this, QStringLiteral("info_holder_instance"));
    // The visitor may have left the information view by a way that did not pass through here.
    if (!info || !inInformationView()) {
        qCDebug(lcVantrel) << objectName() << "information picture dropped: view no longer shown";
        return;
    }
    const QList<QQuickItem *> held = info->childItems();
    for (QQuickItem *old : held) {
        removeChild(info, old);
        // Only children the holder owns are deleted; others are just taken out, since they belong
        // to someone else.
        if (old->parent() == info)
            old->deleteLater();
    }
    m_info = replacePicture(info, nullptr, image);
    PageLayout::resizeClip(info, 2.0 / 3);
    // Centred again here because the width is known only with the picture in place: 600 wide in a
    // window of 1024 gives 512 - 300 = 212.
    info->setX(PageLayout::windowWidth() / 2 - displayWidth(info) / 2);
    if (const QQuickItem *big = child(this, QStringLiteral("bg_holder_instance")))
        info->setY(big->y());
    // Comes last, so the picture appears at its final size and place.
    info->setVisible(true);
}

void GUI_PageProduit::setBackground(const QImage &picture)
{
    QQuickItem *holder = child(this, QStringLiteral("bg_holder_instance"));
    if (!holder)
        return;
    m_background = replacePicture(holder, m_background, picture);
    // Only the picture is shrunk here; the holder itself is fitted and placed by layout().
    PageLayout::reduireTaille(m_background, 2.0 / 3);
}

void GUI_PageProduit::setLogo(const QImage &picture)
{
    QQuickItem *holder = child(this, QStringLiteral("logo_holder"));
    if (!holder)
        return;
    m_logo = replacePicture(holder, m_logo, picture);
    PageLayout::reduireTaille(m_logo, 1.0 / 5);
    // The holder is fitted before it is placed, because its margins are a fifth of its displayed
    // size. layout() uses the same figures.
    PageLayout::resizeClip(holder, 1.0 / 8);
    holder->setPosition(QPointF(0.2 * displayWidth(holder), 0.2 * displayHeight(holder)));
}

void GUI_PageProduit::removeLogo()
{
    QQuickItem *holder = child(this, QStringLiteral("logo_holder"));
    if (holder && m_logo) {
        removeChild(holder, m_logo);
        m_logo->deleteLater();
    }
    // The logo lives on until the event loop deletes it, and logoPicture() would return it until
    // then.
    m_logo = nullptr;
}
