#pragma once

#include <QString>
#include <QStringList>

// An image page set named after its blade: a title and, per page, a subtitle, two text columns and a
// picture path (four parallel lists).
class PaleServiceImage
{
public:
    PaleServiceImage(const QString &pale, const QString &titre);

    void addInfo(const QString &sousTitre, const QString &texte1, const QString &texte2, const QString &image);

    QString pale;
    QString titre;
    QStringList sousTitres;
    QStringList textes1;
    QStringList textes2;
    QStringList images;
};
