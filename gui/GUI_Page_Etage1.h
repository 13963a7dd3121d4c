#pragma once

#include "servicesscreen.h"
#include "textformat.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ImageLoader;

// A titled set of services pages turned with two arrows: per page a subtitle, two text columns
// and a picture in the box `image`. Stretched to the window.
class GUI_Page_Etage1 : public ServicesScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_Page_Etage1(QQuickItem *parent = nullptr);

    // Shows `t` in the title tag, keeps `format` for both columns and shows the first page of the
    // lists set beforehand.
    void setTitre(const QString &t, const TextFormat &format);
    // Shows page num_txt and requests its picture.
    void updateInfo() override;
    // The number of pages of the set: the entries of `textes1`.
    int pageCount() const override;
    // The picture shown in the box, or nullptr before the first one arrived.
    QQuickItem *picture() const { return m_picture; }

    // The one subtitle for which `sousTitrePower` shows.
    static constexpr char POWER_RANGE[] = "Power Range";

    QQuickItem *sousTitrePower = nullptr;
    QQuickItem *image = nullptr;
    TextField *texte1 = nullptr;
    TextField *texte2 = nullptr;

    // The content record's own lists, one entry per page; they must outlive their use here.
    // `images` holds picture paths ("ressources/...").
    const QStringList *sousTitres = nullptr;
    const QStringList *textes1 = nullptr;
    const QStringList *textes2 = nullptr;
    const QStringList *images = nullptr;

    TextFormat myTextFormat;
    ImageLoader *LoaderImage = nullptr;

protected:
    void layout() override;
    void setUp() override;

private:
    void onImageLoaded(const QImage &picture);

    QPointer<QQuickItem> m_picture;
};
