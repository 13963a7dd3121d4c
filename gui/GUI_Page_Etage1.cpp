/*
 * Fills a page of two text columns from parallel lists and fetches its picture separately.
 * updateInfo() sets the texts at once and asks the loader for the picture; onImageLoaded() later
 * swaps it into the box. Until then the previous picture stays, and a failed load is only logged.
 */
#include "GUI_Page_Etage1.h"

#include "bitmap.h"
#include "debuglog.h"
#include "displaylist.h"
#include "imageloader.h"
#include "pagelayout.h"
#include "textfield.h"

GUI_Page_Etage1::GUI_Page_Etage1(QQuickItem *parent)
    : ServicesScreen(parent)
    , LoaderImage(new ImageLoader(this))
{
    connect(LoaderImage, &ImageLoader::loaded, this, &GUI_Page_Etage1::onImageLoaded);
    connect(LoaderImage, &ImageLoader::failed, this,
            [this](const QString &error) { qCDebug(lcVantrel) << objectName() << "picture not loaded:" << error; });
}

void GUI_Page_Etage1::setUp()
{
    setUpPaging();
    sousTitrePower = part(QStringLiteral("sousTitrePower"));
    image = part(QStringLiteral("image"));
    texte1 = fieldOf(part(QStringLiteral("texte1")));
    texte2 = fieldOf(part(QStringLiteral("texte2")));
    // Hidden until updateInfo() meets the one subtitle that calls for it.
    if (sousTitrePower)
        sousTitrePower->setVisible(false);
}

int GUI_Page_Etage1::pageCount() const
{
    return textes1 ? int(textes1->size()) : 0;
}

void GUI_Page_Etage1::setTitre(const QString &t, const TextFormat &format)
{
    // Stored before the first page is shown, because updateInfo() reads it when it formats the
    // columns.
    myTextFormat = format;
    showFirstPage(t);
}

void GUI_Page_Etage1::updateInfo()
{
    // The loader delivers only its latest request, so a picture of a page already turned away from
    // never replaces the one of the page shown.
    if (qint64(num_txt) < pageCount())
        LoaderImage->load(entry(images, num_txt));
    else
        LoaderImage->cancel();

    const QString subtitle = entry(sousTitres, num_txt);
    if (sousTitre)
        sousTitre->setText(subtitle);
    if (sousTitrePower)
        sousTitrePower->setVisible(subtitle == QLatin1String(POWER_RANGE));

    if (texte1) {
        texte1->setText(entry(textes1, num_txt));
        texte1->setFormat(myTextFormat);
    }
    if (texte2) {
        texte2->setText(entry(textes2, num_txt));
        texte2->setFormat(myTextFormat);
    }

    updateArrows();
}

void GUI_Page_Etage1::onImageLoaded(const QImage &picture)
{
    if (!image)
        return;
    // The box's size as drawn is the size of every picture, whatever the picture's own shape.
    const qreal width = DisplayList::displayWidth(image);
    const qreal height = DisplayList::displayHeight(image);
    auto *bitmap = new Bitmap;
    bitmap->setSmooth(true);
    bitmap->setImage(picture);
    // The box owns the bitmap as a QObject; addChild() below puts it on display.
    bitmap->setParent(image);
    DisplayList::addChild(image, bitmap);
    if (width > 0 && height > 0) {
        DisplayList::setDisplayWidth(bitmap, width);
        DisplayList::setDisplayHeight(bitmap, height);
    } else {
        qCDebug(lcVantrel) << objectName() << "picture box has no size; picture shown at its own";
    }
    // The old picture goes only after the new one is in place, so the box is not left empty
    // between them. deleteLater() defers its destruction to the event loop.
    if (m_picture) {
        DisplayList::removeChild(image, m_picture);
        m_picture->deleteLater();
    }
    m_picture = bitmap;
}

void GUI_Page_Etage1::layout()
{
    DisplayList::setDisplayWidth(this, PageLayout::windowWidth());
    DisplayList::setDisplayHeight(this, PageLayout::windowHeight());
}
