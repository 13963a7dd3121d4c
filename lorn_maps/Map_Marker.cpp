/*
 * Draws a station pin and runs its two-step popup sequence. A release on the picture reaches
 * onClic, which hides the information popup, moves the mini popup over the pin and ties the mini
 * popup's next release to this pin; affichepopup then fills the information popup and places it
 * beside. Pins given the same pair of popups share them, so the pin tapped last decides what both
 * show. Until setPopups has supplied a pair, a tap has no effect.
 */
#include "Map_Marker.h"

#include "TweenLornMap.h"
#include "bitmap.h"
#include "displayevents.h"
#include "displaylist.h"
#include "geoloc_popup.h"
#include "textfield.h"
#include "windowsize.h"

#include <QHash>
#include <algorithm>

using namespace DisplayList;

namespace {

// One handler at a time on the mini popup, the pin tapped last's, under a key that no pin owns.
const char MiniPopupOwner[] = "mini popup";
const ListenerKey MiniPopupOpener{MiniPopupOwner, QByteArrayLiteral("affichepopup")};

} // namespace

Map_Marker::Map_Marker(const MapLocation &location, const QString &titre, const QString &text, const QString &type,
                       QQuickItem *parent)
    : QQuickItem(parent)
    , location(location)
    , titre(titre)
    , text(text)
{
    DisplayEvents::setButtonMode(this, true);
    creerIcone(type);
}

QImage Map_Marker::pictureFor(const QString &type)
{
    static const QHash<QString, QString> files = {{QStringLiteral("location"), QStringLiteral("epingle_location")},
                                                  {QStringLiteral("maintenance"), QStringLiteral("epingle_maintenance")},
                                                  {QStringLiteral("field_rep"), QStringLiteral("epingle_fieldrep")},
                                                  {QStringLiteral("sales"), QStringLiteral("epingle_sales")},
                                                  {QStringLiteral("all"), QStringLiteral("epingle_all")}};
    // Kept for the whole run, so that many pins of one type load their file once. There is no
    // lock, so calls must stay on one thread.
    static QHash<QString, QImage> pictures;
    const QString file = files.value(type);
    if (file.isEmpty())
        return {};
    auto found = pictures.find(file);
    if (found == pictures.end())
        found = pictures.insert(file, QImage(QStringLiteral(":/qt/qml/Vantrel/LornMaps/artwork/pins/%1.png").arg(file)));
    return *found;
}

void Map_Marker::setMap(TweenLornMap *view)
{
    map = view;
}

void Map_Marker::setPopups(geoloc_popup *shared, QQuickItem *mini)
{
    // Both or neither: an incomplete pair leaves the pin as it was.
    if (!shared || !mini)
        return;
    popup = shared;
    minipopup = mini;
    DisplayEvents::setButtonMode(mini, true);
}

void Map_Marker::creerIcone(const QString &type)
{
    if (epingle) {
        removeChild(this, epingle);
        delete epingle;
        epingle = nullptr;
    }
    // Owned by the pin, so that it goes with it.
    epingle = new Bitmap(this);
    epingle->setSmooth(true);
    // The needle's tip is the picture's centre: its see-through lower half must not hide the pins below.
    epingle->setHitByPixels(true);
    epingle->setImage(pictureFor(type));
    // Puts the picture's centre on the pin's origin: one of 34 by 166 goes to (-17, -83).
    epingle->setPosition(QPointF(-displayWidth(epingle) / 2, -displayHeight(epingle) / 2));
    addChild(this, epingle);
    // The listener sits on the picture, not on the pin, so each new picture needs its own.
    if (titre != LOCATION_TITRE)
        DisplayEvents::addListener(epingle, PointerEvent::Release, this, &Map_Marker::onClic);
}

void Map_Marker::onClic()
{
    if (!minipopup)
        return;
    if (popup)
        popup->setVisible(false);
    const qreal W = WindowSize::width();
    const qreal H = WindowSize::height();
    const qreal miniWidth = displayWidth(minipopup);
    const qreal miniHeight = displayHeight(minipopup);
    // Adding half the window treats the pin's x and y as counted from the window's centre. With W
    // 1024, a pin at x 100 and a mini popup 246 wide, the left edge is 100 + 512 - 123 = 489.
    // Vertically the mini popup is centred on the picture's top edge.
    minipopup->setPosition(QPointF(x() + W / 2 - miniWidth / 2, y() + H / 2 - displayHeight(epingle) / 2 - miniHeight / 2));
    if (TextField *field = TextField::of(child(minipopup, QStringLiteral("titre"))))
        field->setText(titre);
    minipopup->setVisible(true);
    DisplayEvents::removeListener(minipopup, PointerEvent::Release, MiniPopupOpener);
    DisplayEvents::addListener(
        minipopup, PointerEvent::Release, MiniPopupOpener, [this](PointerEvent &) { affichepopup(); }, this);
}

void Map_Marker::affichepopup()
{
    // One opening per tap: further releases on the mini popup do nothing until a pin is tapped
    // again.
    if (minipopup)
        DisplayEvents::removeListener(minipopup, PointerEvent::Release, MiniPopupOpener);
    if (!popup || !minipopup)
        return;
    popup->setText(text);
    const qreal H = WindowSize::height();
    const qreal popupWidth = displayWidth(popup);
    const qreal popupHeight = displayHeight(popup);
    const qreal miniLeft = minipopup->x();
    // A pin right of the centre opens its popup to the left of the mini popup, any other to the
    // right, which keeps the popup towards the middle.
    const qreal left = x() > 0 ? miniLeft - popupWidth : miniLeft + displayWidth(minipopup);
    // Centred on the mini popup's top edge, but no higher than a fifth of the window: with H 768,
    // a mini popup at 276 and a popup 309 high, 121.5 is raised to 153.6.
    const qreal top = std::max(minipopup->y() - popupHeight / 2, H / 5);
    popup->setPosition(QPointF(left, top));
    popup->setVisible(true);
}
