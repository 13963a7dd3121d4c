#pragma once

#include "PageProduit.h"

#include <QString>

class QXmlStreamReader;

// One entry of a product range: thumbnail, big picture and the entry's product page.
class OptionMenu
{
public:
    OptionMenu();

    // Reads the "Option" element the reader stands on, up to its end.
    void ParseXML(QXmlStreamReader &xml);

    // Kept from the document; nothing positions by them.
    quint32 pos_x = 0;
    quint32 pos_y = 0;
    QString image_mini;
    QString image_maxi;
    PageProduit produit;
};
