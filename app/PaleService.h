#pragma once

#include <QString>
#include <QStringList>

// A text page set named after its blade: a title and, per page, a subtitle, a body and a catch phrase
// (three parallel lists).
class PaleService
{
public:
    PaleService(const QString &pale, const QString &titre);

    void addInfo(const QString &sousTitre, const QString &texte, const QString &catchphrase);

    QString pale;
    QString titre;
    QStringList sousTitres;
    QStringList textes;
    QStringList catchphrases;
};
