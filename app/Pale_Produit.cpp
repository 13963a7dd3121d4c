#include "Pale_Produit.h"

#include "ContentReader.h"
#include "debuglog.h"

#include <QXmlStreamReader>

Pale_Produit::Pale_Produit()
    : Pale(Type::Produit)
{ }

void Pale_Produit::ParseXML(QXmlStreamReader &xml)
{
    const QString name = ContentReader::attribute(xml, "modele");
    qCDebug(lcVantrel).noquote() << "pale_produit : modele :" << name;
    setModele(name);
    // Without a "Page_Produit" the blade keeps an empty page (no background, no logo, no hot points).
    produit.readFirstIn(xml);
}
