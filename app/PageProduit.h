#pragma once

#include "HotPoint.h"

#include <QList>
#include <QString>

class QXmlStreamReader;

// A product page: background, optional logo and hot points. A page made but not read has the bare
// "ressources/" for both pictures, which means no file.
class PageProduit
{
public:
    PageProduit();

    // Reads the "Page_Produit" element the reader stands on, up to its end.
    void ParseXML(QXmlStreamReader &xml);
    // Reads the first "Page_Produit" among the children of the element the reader stands on and skips
    // the rest, up to that element's end.
    void readFirstIn(QXmlStreamReader &xml);

    QString BackgroundImage;
    // The bare "ressources/" when the page has no logo.
    QString Logo;
    QList<HotPoint> Hp_Array;
};
