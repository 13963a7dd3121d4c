#pragma once

#include "pagescreen.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <initializer_list>

class Bitmap;
class GlowFilter;
class GUI_HotPoint;
class ImageLoader;
class TextField;

// A product page: product picture, logo, hot points and the band showing a hot point's entries one
// at a time between two paging arrows; a hot point with an information picture switches to the
// information view. Laid out in window pixels from the 1024 x 768 design.
class GUI_PageProduit : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr unsigned RESO_NATIVE_WIDTH = 1024;
    static constexpr unsigned RESO_NATIVE_HEIGHT = 768;

    explicit GUI_PageProduit(QQuickItem *parent = nullptr);

    // The product page keeps its reference size.
    void setNewResolution() { }

    // Hides the band and its arrows, adds the widget on top of the hot point layer and selects it
    // on release. The caller places it inside the layer afterwards.
    void addHP(GUI_HotPoint *hp);
    // Takes every widget out of the hot point layer (with its glow) and empties ArrayHP.
    void removeHP();
    // Makes `hp` current, shows its first entry and opens its information picture if it has one,
    // else returns to the product view.
    void affiche_HP(GUI_HotPoint *hp);
    // Shows one entry in the band, with the arrows that lead to the entries around it.
    void AfficheText(const QString &s);

    // What the controller does at each opening, before the pictures arrive.
    void showProductView();
    void hideBand();
    // A fixed caption in the band, as plain text; it takes the layout's size at the next layout.
    void setCaption(const QString &caption);
    // The product picture, drawn smoothed and shrunk to 2/3 of the window; replaces the one shown.
    void setBackground(const QImage &picture);
    // The logo, drawn smoothed and shrunk to 1/5 of the window, its holder fitted to 1/8 and
    // placed in the top-left corner; replaces the one shown.
    void setLogo(const QImage &picture);
    void removeLogo();

    void SelectHP(PointerEvent &event);
    void onFlecheGauche();
    void onFlecheDroite();
    void onOtherBack();
    void Exit();

    // The pictures the holders show, or nullptr.
    Bitmap *backgroundPicture() const;
    Bitmap *logoPicture() const;
    Bitmap *infoPicture() const;
    // The number of entries of HPenCours.
    int entryCount() const;

    // Guarded: the controller owns the widgets and may discard them.
    QPointer<GUI_HotPoint> HPenCours;
    quint32 num_image = 0;
    QList<QPointer<GUI_HotPoint>> ArrayHP;
    qreal this_width = 0;
    qreal this_height = 0;
    int TextLeading = -13;
    GlowFilter *glow = nullptr;
    ImageLoader *LoaderImage = nullptr;

protected:
    void layout() override;
    void setUp() override;

private:
    void onInfoLoaded(const QImage &image);
    bool inInformationView() const;
    void setVisibleNamed(std::initializer_list<const char *> names, bool visible);
    Bitmap *replacePicture(QQuickItem *holder, Bitmap *previous, const QImage &image);
    TextField *band() const;

    QPointer<Bitmap> m_background;
    QPointer<Bitmap> m_logo;
    QPointer<Bitmap> m_info;
};
