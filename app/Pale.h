#pragma once

#include <QString>

class Pale_Menu;
class Pale_Produit;

// A blade of the 3D menu, named after its 3D object. The two kinds carry a type tag instead of virtual
// operations; records are held through std::shared_ptr<Pale>, whose deleter knows the real kind.
class Pale
{
public:
    enum class Type { Menu, Produit };

    Type type() const { return m_type; }
    // The kind's own record, or nullptr when the blade is of the other kind.
    const Pale_Menu *asMenu() const;
    Pale_Menu *asMenu();
    const Pale_Produit *asProduit() const;
    Pale_Produit *asProduit();

    // Stores "ressources/" followed by the name; tap routing compares against that form.
    void setModele(const QString &name);
    QString getModele() const;

protected:
    explicit Pale(Type type);
    // Not virtual: a blade is never deleted through a Pale pointer.
    ~Pale() = default;
    Pale(const Pale &) = default;
    Pale &operator=(const Pale &) = default;

    QString modele;

private:
    Type m_type;
};
