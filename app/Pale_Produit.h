#pragma once

#include "PageProduit.h"
#include "Pale.h"

class QXmlStreamReader;

// A product blade: it opens one product page.
class Pale_Produit : public Pale
{
public:
    Pale_Produit();

    // Reads the "Pale" element the reader stands on, up to its end.
    void ParseXML(QXmlStreamReader &xml);

    PageProduit produit;
};
