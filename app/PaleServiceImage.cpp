/*
 * Each addInfo call appends one entry to all four lists, which keeps a page's texts and picture
 * under one index.
 */
#include "PaleServiceImage.h"

PaleServiceImage::PaleServiceImage(const QString &pale, const QString &titre)
    : pale(pale)
    , titre(titre)
{ }

void PaleServiceImage::addInfo(const QString &sousTitre, const QString &texte1, const QString &texte2,
                               const QString &image)
{
    sousTitres.append(sousTitre);
    textes1.append(texte1);
    textes2.append(texte2);
    images.append(image);
}
