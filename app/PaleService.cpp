/*
 * Each addInfo call appends to all three lists, so one index addresses the same page in each.
 */
#include "PaleService.h"

PaleService::PaleService(const QString &pale, const QString &titre)
    : pale(pale)
    , titre(titre)
{ }

void PaleService::addInfo(const QString &sousTitre, const QString &texte, const QString &catchphrase)
{
    sousTitres.append(sousTitre);
    textes.append(texte);
    catchphrases.append(catchphrase);
}
