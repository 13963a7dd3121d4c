/*
 * Gives the page tests a running application with known content. A test first calls start, which
 * draws its own pictures and hands Main the XML below, or startShipped, which links the shipped
 * pictures and reads the shipped XML. The helpers reach the application through m_app, so they
 * come after one of these: tap and the pointer calls drive it, settle waits until its image
 * loaders are idle, and the lookups read hot points back from a page's layer.
 */
#include "pagessuite.h"

#include "GUI.h"
#include "GUI_HotPoint.h"
#include "Main.h"
#include "displaylist.h"
#include "imageloader.h"
#include "pointerinput.h"
#include "tween.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QQuickWindow>
#include <QTest>

namespace {

// A range of three options (the middle one is active when it opens), a range of two without hot points
// and product blades; the paths
// that no picture is written for stand for files that are missing.
const char Content[] = R"(<xml>
  <Pale modele="etage_3_pale_a" type="menu" image="menus/family.png">
    <Option imageMini="menus/mini0.png" imageMaxi="menus/maxi0.png">
      <Page_Produit backgroundimage="products/range0.png" logo="products/logo.png">
        <HotPoint x="100" y="200" image="hp/icon.png" image_info="">
          <Media type="text" src="Option zero, first entry"/>
          <Media type="text" src="Option zero, second entry"/>
        </HotPoint>
        <HotPoint x="300" y="200" image="hp/icon.png"/>
      </Page_Produit>
    </Option>
    <Option imageMini="menus/mini1.png" imageMaxi="menus/maxi1.png">
      <Page_Produit backgroundimage="moteurs/dunet/maxi_dunet.png" logo="">
        <HotPoint x="512" y="300" image="hp/icon.png"/>
        <HotPoint x="700" y="100" image="hp/icon.png"><Media type="text" src="Dunet entry"/></HotPoint>
      </Page_Produit>
    </Option>
    <Option imageMini="menus/mini2.png" imageMaxi="menus/maxi2.png">
      <Page_Produit backgroundimage="products/range2.png" logo="">
        <HotPoint x="900" y="600" image="hp/icon.png"><Media type="text" src="Option two entry"/></HotPoint>
      </Page_Produit>
    </Option>
  </Pale>
  <Pale modele="etage_3_pale_b" type="menu" image="menus/family.png">
    <Option imageMini="menus/mini0.png" imageMaxi="menus/maxi0.png">
      <Page_Produit backgroundimage="products/range0.png" logo=""/>
    </Option>
    <Option imageMini="menus/mini1.png" imageMaxi="menus/maxi1.png">
      <Page_Produit backgroundimage="products/range2.png" logo=""/>
    </Option>
  </Pale>
  <Pale modele="etage_2_pale_a" type="produit">
    <Page_Produit backgroundimage="moteurs/korr/maxi_korr_w51.png" logo="">
      <HotPoint x="256" y="192" image="hp/icon.png" image_info="products/info.png">
        <Media type="text" src="Korr entry"/>
      </HotPoint>
    </Page_Produit>
  </Pale>
  <Pale modele="etage_1_pale_a" type="produit">
    <Page_Produit backgroundimage="products/logo_page.png" logo="products/logo.png"/>
  </Pale>
  <Pale modele="etage_4_pale_a" type="produit">
    <Page_Produit backgroundimage="products/absent.png" logo="products/logo_b.png"/>
  </Pale>
  <Pale modele="loose_logo" type="produit">
    <Page_Produit backgroundimage="corevalues/illustration_core_value.png" logo="products/absent_logo.png"/>
  </Pale>
</xml>)";

// Keys carry the ressources/ prefix that the XML paths lack, as the loaded pictures are looked up
// by the prefixed path. No two sizes are equal, so the size of a loaded image tells which file it
// came from; a new entry needs a size of its own.
const QMap<QString, QSize> &pictures()
{
    static const QMap<QString, QSize> sizes = {
        {"ressources/menus/family.png", {100, 60}},
        {"ressources/menus/mini0.png", {120, 80}},
        {"ressources/menus/mini1.png", {121, 80}},
        {"ressources/menus/mini2.png", {122, 80}},
        {"ressources/menus/maxi0.png", {400, 300}},
        {"ressources/menus/maxi1.png", {410, 300}},
        {"ressources/menus/maxi2.png", {420, 300}},
        {"ressources/hp/icon.png", {80, 80}},
        {"ressources/products/range0.png", {300, 200}},
        {"ressources/moteurs/dunet/maxi_dunet.png", {310, 200}},
        {"ressources/products/range2.png", {320, 200}},
        {"ressources/moteurs/korr/maxi_korr_w51.png", {330, 200}},
        {"ressources/products/logo_page.png", {340, 200}},
        {"ressources/corevalues/illustration_core_value.png", {350, 200}},
        {"ressources/products/info.png", {360, 240}},
        {"ressources/products/logo.png", {100, 50}},
        {"ressources/products/logo_b.png", {110, 50}},
    };
    return sizes;
}

} // namespace

const char PagesSuite::RangeBlade[] = "etage_3_pale_a";
const char PagesSuite::BareRangeBlade[] = "etage_3_pale_b";
const char PagesSuite::CaptionBlade[] = "etage_2_pale_a";
const char PagesSuite::LogoBlade[] = "etage_1_pale_a";
const char PagesSuite::MissingBladeName[] = "etage_4_pale_a";
// This blade's background is among the written pictures, at 350 x 200; the logo it names is not.
const char PagesSuite::MissingLogoBlade[] = "loose_logo";

// A path without a written picture gives the default QSize(-1, -1), which no loaded image can
// have, so a mistyped path makes a comparison fail rather than pass.
QSize PagesSuite::pictureSize(const QString &path)
{
    return pictures().value(path);
}

// Stops at the first picture that cannot be saved, and start then fails. The red channel climbs by
// 10 per picture: 17 entries run from 40 to 200, and beyond 22 entries it would pass 255 and the
// colour would be invalid.
bool PagesSuite::writePictures()
{
    const QDir root(m_folder->path());
    int shade = 40;
    for (auto it = pictures().cbegin(); it != pictures().cend(); ++it) {
        const QString file = root.filePath(it.key());
        QImage picture(it.value(), QImage::Format_ARGB32);
        picture.fill(QColor(shade, 120, 200));
        shade += 10;
        if (!root.mkpath(QFileInfo(file).path()) || !picture.save(file))
            return false;
    }
    return true;
}

bool PagesSuite::start()
{
    if (!startApp(QSize(W, H)) || !writePictures())
        return false;
    tapWindow();
    // The floor hint that follows the intro is bound to the hint hand too; it is not the subject here.
    Tween::killTweensOf(main().gui->helper());
    main().XMLLoaded(QString::fromUtf8(Content));
    // Six blades stand in Content, so a blade dropped while parsing, or one added without changing
    // this number, makes start fail.
    return main().Pale_Array.size() == 6;
}

// Unlike start, writes no pictures: the shipped entries are linked into the application's folder,
// and the content is read from the source tree because its entry is one of those left out of the
// links.
bool PagesSuite::startShipped(const QSize &size)
{
    if (!startApp(size))
        return false;
    const QDir shipped(QStringLiteral(VANTREL_SOURCE_DIR "/ressources"));
    const QDir folder(m_folder->path() + QStringLiteral("/ressources"));
    const QStringList own
        = {QStringLiteral("Content.xml"), QStringLiteral("sons"), QStringLiteral("turbine_mix_36.glb")};
    // QFile::link fails on a name that already exists, so an entry that the application's folder
    // holds already has to be listed in own.
    for (const QString &entry : shipped.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!own.contains(entry) && !QFile::link(shipped.filePath(entry), folder.filePath(entry)))
            return false;
    }
    QFile content(shipped.filePath(QStringLiteral("Content.xml")));
    if (!content.open(QIODevice::ReadOnly))
        return false;
    tapWindow();
    Tween::killTweensOf(main().gui->helper());
    main().XMLLoaded(QString::fromUtf8(content.readAll()));
    return !main().Pale_Array.isEmpty();
}

Main &PagesSuite::main() const
{
    return *m_app->main;
}

// Goes past the pointer, so no blade has to be found on the screen. The name is set before
// routing, and the page tests expect objetClique to be null again afterwards.
void PagesSuite::tap(const QString &name)
{
    main().objetClique = name;
    main().routeTap(name);
}

bool PagesSuite::settle()
{
    // The loaders are looked up afresh at every poll, so one created while waiting is counted too.
    // After five seconds the wait gives up and settle returns false.
    const auto busy = [this] {
        for (const ImageLoader *loader : m_app->main->findChildren<ImageLoader *>()) {
            if (loader->isLoading())
                return true;
        }
        for (const ImageLoader *loader : m_app->main->gui->findChildren<ImageLoader *>()) {
            if (loader->isLoading())
                return true;
        }
        return false;
    };
    const bool done = QTest::qWaitFor([&] { return !busy(); }, 5000);
    // Objects given to deleteLater are destroyed here, even when no loader was busy and the wait
    // ran no events. Tests that check through a QPointer that old hot points are gone rely on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
}

void PagesSuite::press(const QPointF &at)
{
    PointerInput::press(m_app->window.get(), at);
}

void PagesSuite::release(const QPointF &at)
{
    PointerInput::release(m_app->window.get(), at);
}

void PagesSuite::click(QQuickItem *item)
{
    PointerInput::click(m_app->window.get(), centreOf(item));
}

// Keeps the order of the layer's child items, which lets tests match point k with record k. The
// page must have its hp_holder_instance layer.
QList<GUI_HotPoint *> PagesSuite::hotPointsOf(QQuickItem *page) const
{
    QList<GUI_HotPoint *> points;
    QQuickItem *layer = DisplayList::child(page, QStringLiteral("hp_holder_instance"));
    for (QQuickItem *item : layer->childItems()) {
        if (auto *hp = qobject_cast<GUI_HotPoint *>(item))
            points.append(hp);
    }
    return points;
}

QList<QPointF> PagesSuite::positionsOf(QQuickItem *page) const
{
    QList<QPointF> positions;
    for (const GUI_HotPoint *hp : hotPointsOf(page))
        positions.append(hp->position());
    return positions;
}

// The icon is the hot point's first child and is there once its picture has loaded, so call settle
// first.
QPointF PagesSuite::centreOfIcon(GUI_HotPoint *hp) const
{
    return hp->mapRectToScene(DisplayList::displayBounds(hp->childItems().value(0))).center();
}
