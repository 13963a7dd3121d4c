/*
 * Turns the type tag into checked downcasts. The static_cast is valid only because each derived
 * class passes its own tag to the constructor; a class passing the wrong one would make asMenu or
 * asProduit undefined behaviour.
 */
#include "Pale.h"

#include "ContentReader.h"
#include "Pale_Menu.h"
#include "Pale_Produit.h"

Pale::Pale(Type type)
    : modele(ContentReader::RESOURCE_PREFIX)
    , m_type(type)
{ }

const Pale_Menu *Pale::asMenu() const
{
    return m_type == Type::Menu ? static_cast<const Pale_Menu *>(this) : nullptr;
}

Pale_Menu *Pale::asMenu()
{
    return m_type == Type::Menu ? static_cast<Pale_Menu *>(this) : nullptr;
}

const Pale_Produit *Pale::asProduit() const
{
    return m_type == Type::Produit ? static_cast<const Pale_Produit *>(this) : nullptr;
}

Pale_Produit *Pale::asProduit()
{
    return m_type == Type::Produit ? static_cast<Pale_Produit *>(this) : nullptr;
}

void Pale::setModele(const QString &name)
{
    modele = ContentReader::resourcePath(name);
}

QString Pale::getModele() const
{
    return modele;
}
