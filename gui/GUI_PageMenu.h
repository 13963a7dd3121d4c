#pragma once

#include "pagescreen.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class GUI_HotPoint;
class GlowFilter;
class ImageLoader;
class QQmlComponent;
class miniatures_menu;
class rond_selection;

// The product-range menu page: family picture, big picture of the active option with its hot
// points, the band with the thumbnail carousel and its arrows, and the selection dots. Laid out from
// 1024 x 768. It moves its selection itself (band arrows on press, swipes over the carousel); the
// controller reads the active option with FindRondActif().
class GUI_PageMenu : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr unsigned RESO_NATIVE_WIDTH = 1024;
    static constexpr unsigned RESO_NATIVE_HEIGHT = 768;
    // A release further than this from the anchor, in window pixels, is a swipe.
    static constexpr qreal SWIPE_MIN = 2;

    explicit GUI_PageMenu(QQuickItem *parent = nullptr);

    // The menu page keeps its reference size.
    void setNewResolution() { }

    // Drops the family picture shown and loads the one at url.
    void AfficheFamily(const QString &url);
    // The big-picture paths, one per option in option order.
    void addMaxis(const QStringList &paths);
    // Builds the row of n dots, chooses the active option and shows its big picture.
    void setRonds(unsigned n);
    // The index of the first active dot, or 0 when none is.
    unsigned FindRondActif() const;
    // Drops the big picture shown and loads the one of option i.
    void AfficheMaxi(unsigned i);

    // Previous and next option; each plays the click, and does nothing else while the carousel moves.
    void onGoLeft();
    void onGoRight();

    // Adds the widget on top of the hot point layer and lays the page out again.
    void addHP(GUI_HotPoint *hp);
    // Takes every widget out of the hot point layer.
    void removeHP();

    // The big picture and the family picture shown, or nullptr.
    QQuickItem *maxiPicture() const { return m_maxi; }
    QQuickItem *familyPicture() const { return m_family; }

    unsigned rond_width = 20;
    qreal rond_pos_y = 545;
    unsigned max_ronds = 0;
    QList<rond_selection *> Array_Ronds;
    QStringList Array_Maxis;
    qreal minitatures_x = 0;
    std::optional<qreal> foldX;
    bool bMoving = false;
    qreal this_width = 0;
    qreal this_height = 0;
    GlowFilter *glow = nullptr;
    ImageLoader *LoaderMaxi = nullptr;
    ImageLoader *LoaderFamily = nullptr;
    miniatures_menu *miniatures_instance = nullptr;

protected:
    void layout() override;
    void setUp() override;

private:
    void onSourisDown(PointerEvent &event);
    void onSourisOver(PointerEvent &event);
    void onSourisUp(PointerEvent &event);
    void onMaxiLoaded(const QImage &image);
    void onFamilyLoaded(const QImage &image);
    // Whether a previous or next must be dropped: the carousel is moving or still placing thumbnails.
    bool carouselBusy() const;
    // Moves the selection from the active option by `step` (with wrap) and the carousel with it.
    void goBy(int step);
    rond_selection *makeRond();

    QPointer<QQuickItem> m_maxi;
    QPointer<QQuickItem> m_family;
    QQmlComponent *m_rondComponent = nullptr;
};
