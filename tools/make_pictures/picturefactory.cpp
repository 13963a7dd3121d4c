/*
 * Turns a resource path into a finished picture by passing it to the artist class for that kind.
 * Drawing starts in render, which first looks for known parts of the path, then goes by the
 * request's role and lets guessRole settle one that is still open. The spelling of a path carries
 * meaning: its folder and file name select the mission, weight class, pin colour or logo variant,
 * so the list of fixed requests and the helpers that read those names must change together.
 */
#include "picturefactory.h"

#include "corevaluesartist.h"
#include "helicopterartist.h"
#include "iconartist.h"
#include "infopanelartist.h"
#include "logoartist.h"
#include "painterkit.h"
#include "palette.h"
#include "passengerartist.h"
#include "pinartist.h"
#include "rangeartist.h"
#include "sceneryartist.h"
#include "serviceartist.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStringList>

namespace {
const QStringList missions = {"army", "ems", "offshore", "police", "sar", "tourism", "utility", "vip"};
// The endings matter: missionPicture knows the backdrop and the passenger picture by theirs and
// treats any other part as a side view, whose weight class it reads from the name.
const QStringList missionParts = {"light_Main.1.png",       "heavy_Main.1.png", "mediumheavy_Main.1.png",
                                  "mediumlight_Main.1.png", "background.jpg",   "pax.png"};
} // namespace

QList<PictureRequest> PictureFactory::fixedRequests()
{
    QList<PictureRequest> list;
    for (const QString &m : missions) {
        for (const QString &part : missionParts)
            list.append({"ressources/missions/" + m + "/" + m + "_" + part, PictureRequest::Guess});
    }
    // The engine table: family, large picture, logo and bubble miniature of each entry.
    const QStringList engines = {
        "belmo/maxi_belmo_q7x.png",
        "belmo/logo_belmo_w.png",
        "belmo/miniature_bulle_belmo.png",
        "cadro/maxi_cadro_r5.png",
        "cadro/logo_cadro_w.png",
        "cadro/miniature_bulle_cadro_2.png",
        "dunet/maxi_dunet.png",
        "dunet/logo_dunet_w.png",
        "dunet/mini_dunet.png",
        "esmar/maxi_esmar_1.png",
        "esmar/maxi_esmar_j4.png",
        "esmar/logo_esmar_w.png",
        "esmar/miniature_mark_Esmar_1.png",
        "esmar/miniature_mark_Esmar_3.png",
        "zelva/maxi_zelva_v8_t2.png",
        "zelva/logo_zelva_w44_w.png",
        "zelva/miniature_zelva_v8_t2.png",
        "korr/maxi_korr_w51.png",
        "pavik/maxi_pavik_w62.png",
    };
    for (const QString &e : engines)
        list.append({"ressources/moteurs/" + e, PictureRequest::Guess});
    list.append({"ressources/corevalues/illustration_core_value.png", PictureRequest::ProductBackground});
    list.append({"ressources/logo/vantrel_logo.png", PictureRequest::Guess});
    list.append({"ressources/logo/vantrel_logo_white.png", PictureRequest::Guess});
    list.append({"ressources/gui/hand.png", PictureRequest::Guess});
    // weightClassOf must be able to tell these spellings apart: helice_medlight.png is found by
    // its _medlight part, while helice_light.png matches no test there and gets the Light default.
    for (const char *weightClass : {"light", "medlight", "medheavy", "heavy"})
        list.append({QStringLiteral("ressources/gui/helice_%1.png").arg(QLatin1String(weightClass)), PictureRequest::Guess});
    list.append({"ressources/hotpoints/hp_plus.png", PictureRequest::HotPointIcon});
    list.append({"ressources/hotpoints/hp_info.png", PictureRequest::HotPointIcon});
    // The map's pins come with the map page's artwork.
    for (const char *pin : {"all", "maintenance", "fieldrep", "sales", "location"})
        list.append({QStringLiteral("lorn_maps/artwork/pins/epingle_%1.png").arg(QLatin1String(pin)), PictureRequest::Guess});
    return list;
}

// The first match wins, so the order of the tests is part of the result. A path that matches
// nothing becomes a ServicePicture; Guess and ProductBackground are never returned, which lets
// render switch on the answer directly.
PictureRequest::Role PictureFactory::guessRole(const QString &path)
{
    const QString file = QFileInfo(path).fileName().toLower();
    const QString folder = QFileInfo(path).path().toLower();
    if (file.startsWith("logo"))
        return PictureRequest::Logo;
    if (file.startsWith("famille") || file.startsWith("family"))
        return PictureRequest::Family;
    if (file.startsWith("maxi"))
        return PictureRequest::Large;
    // Has to come before the plain mini test, which accepts these names too. dunet/mini_dunet.png
    // is a miniature because its folder contains moteurs; the same file name elsewhere would be a
    // thumbnail.
    if (file.startsWith("miniature") || (file.startsWith("mini") && folder.contains("moteurs")))
        return PictureRequest::Miniature;
    if (file.startsWith("mini"))
        return PictureRequest::Thumbnail;
    if (file.startsWith("hp_") || file.contains("icon"))
        return PictureRequest::HotPointIcon;
    if (folder.contains("info"))
        return PictureRequest::Info;
    return PictureRequest::ServicePicture;
}

// The mission is the lower-cased name of the folder that holds the file, and the file's ending
// then picks backdrop, passengers or side view. The file name keeps its case, so its endings and
// weight words are matched case-sensitively.
QImage PictureFactory::missionPicture(const QString &path)
{
    const QString mission = QFileInfo(path).dir().dirName().toLower();
    const QString file = QFileInfo(path).fileName();
    if (file.endsWith("_background.jpg"))
        return SceneryArtist(mission).render(2048, 1536);
    if (file.endsWith("_pax.png"))
        return PassengerArtist::render(mission, 300, 200);

    // Side views on the whole 2048 x 1536 design space: the configurator fits the picture to the
    // window, so the helicopter's place on the canvas is its place on screen.
    const HelicopterArtist::WeightClass weightClass = weightClassOf(file);
    QImage image = PainterKit::canvas(2048, 1536);
    QPainter p(&image);
    HelicopterArtist(weightClass, Livery::forMission(mission)).draw(p, HelicopterArtist::canvasBox(weightClass));
    return image;
}

HelicopterArtist::WeightClass PictureFactory::weightClassOf(const QString &file)
{
    if (file.contains("mediumlight_") || file.contains("_medlight"))
        return HelicopterArtist::MedLight;
    if (file.contains("mediumheavy_") || file.contains("_medheavy"))
        return HelicopterArtist::MedHeavy;
    if (file.contains("heavy"))
        return HelicopterArtist::Heavy;
    return HelicopterArtist::Light;
}

QImage PictureFactory::rotorOverlay(const QString &path)
{
    // Drawn where the class's side view lies on the 2048 x 1536 canvas, and cut to the band where every
    // class's rotors turn; the configurator's artwork puts the band back at this place.
    const QRect band(400, 150, 1560, 420);
    const HelicopterArtist::WeightClass weightClass = weightClassOf(QFileInfo(path).fileName());
    QImage image = PainterKit::canvas(band.width(), band.height());
    QPainter p(&image);
    // Canvas point (400, 150) now lands on pixel (0, 0), so the rotors can be drawn with the same
    // canvasBox as in missionPicture. Any other box would put them out of line with the
    // helicopter.
    p.translate(-band.topLeft());
    HelicopterArtist(weightClass, Livery::forMission("vip"))
        .drawTurningRotors(p, HelicopterArtist::canvasBox(weightClass));
    return image;
}

QImage PictureFactory::vantrelLogo(const QString &path)
{
    if (QFileInfo(path).fileName().contains("white")) {
        QImage image = PainterKit::canvas(1000, 300);
        QPainter p(&image);
        LogoArtist::drawVantrel(p, QRectF(0, 0, 1000, 300), true);
        return image;
    }
    // The start-up screen shows this picture over a white square, filling the window's height.
    QImage image = PainterKit::canvas(2048, 1536, Palette::White);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    LogoArtist::drawVantrel(p, QRectF(424, 560, 1200, 360), false);
    p.setPen(Qt::NoPen);
    // Logo and rule both run from x = 424 to 1624, centred on the canvas: (2048 - 1200) / 2 = 424.
    // The end stops are Silver at alpha 0, so the line fades out at both sides.
    QLinearGradient rule(424, 0, 1624, 0);
    rule.setColorAt(0, QColor(0xC9, 0xCF, 0xD6, 0));
    rule.setColorAt(0.5, Palette::Silver);
    rule.setColorAt(1, QColor(0xC9, 0xCF, 0xD6, 0));
    p.setBrush(rule);
    p.drawRect(QRectF(424, 980, 1200, 3));
    p.setPen(Palette::Steel);
    p.setFont(PainterKit::font(38, QFont::Light, 8));
    p.drawText(QRectF(0, 1010, 2048, 70), Qt::AlignCenter, "THE POWER BEHIND EVERY MISSION");
    return image;
}

// Drawn at twice the 34 x 166 size they show at on a 2048 x 1536 screen, so that wide screens see them sharp.
QImage PictureFactory::pinPicture(const QString &path)
{
    if (path.endsWith("epingle_location.png"))
        return PinArtist::locationPin(40);
    // A pin that matches no ending below keeps this colour, as epingle_all.png does.
    QColor head(0x8E, 0x44, 0xAD);
    if (path.endsWith("epingle_maintenance.png"))
        head = QColor(0xE4, 0x57, 0x2E);
    else if (path.endsWith("epingle_fieldrep.png"))
        head = QColor(0x2B, 0xA8, 0x4A);
    else if (path.endsWith("epingle_sales.png"))
        head = Palette::BrightBlue;
    return PinArtist::stationPin(68, 332, head);
}

QImage PictureFactory::render(const PictureRequest &request)
{
    const QString &path = request.path;
    const QString lower = path.toLower();
    // The path tests come before the role because guessRole would misplace some of these files:
    // vantrel_logo.png does not start with logo and would be drawn as a service picture.
    if (lower.contains("/missions/"))
        return missionPicture(path);
    if (lower.contains("gui/helice_"))
        return rotorOverlay(path);
    if (lower.contains("/logo/vantrel"))
        return vantrelLogo(path);
    if (lower.endsWith("gui/hand.png"))
        return IconArtist::hand(244, 224);
    if (lower.contains("/pins/epingle_"))
        return pinPicture(lower);
    if (lower.contains("core_value"))
        return CoreValuesArtist::render(1200, 750);

    // A definite role such as Info is kept whatever the file is called. ProductBackground is
    // resolved again like Guess, so a maxi_ file requested that way becomes Large.
    PictureRequest::Role role = request.role;
    // A product page whose background is an engine picture draws it like every large engine picture.
    if (role == PictureRequest::Guess || role == PictureRequest::ProductBackground)
        role = guessRole(path);
    switch (role) {
    case PictureRequest::Family:
        return RangeArtist::family(path, 600, 400);
    case PictureRequest::Thumbnail:
        return RangeArtist::thumbnail(path, 180, 120);
    case PictureRequest::Large:
    case PictureRequest::ProductBackground:
        return RangeArtist::large(path, 1200, 620);
    case PictureRequest::Miniature:
        return RangeArtist::miniature(path, 320, 170);
    case PictureRequest::Logo:
        return RangeArtist::logo(path, 600, 210);
    case PictureRequest::HotPointIcon:
        return IconArtist::hotPoint(96, IconArtist::glyphFor(QFileInfo(path).fileName()));
    case PictureRequest::Info:
        return InfoPanelArtist::render(path, 1200, 900);
    case PictureRequest::ServicePicture:
    case PictureRequest::Guess:
        break;
    }
    return ServiceArtist::render(path, 800, 600);
}
