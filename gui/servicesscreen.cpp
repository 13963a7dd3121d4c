/*
 * Turns the pages of a set whose content the subclass supplies. num_txt is the zero-based current
 * page, and each change of it is followed by updateInfo() to draw that page. setUpPaging() has to
 * run first, since it fills the child pointers the other methods use; showFirstPage() then starts
 * a set. Children the artwork lacks stay null and are skipped.
 */
#include "servicesscreen.h"

#include "displayevents.h"
#include "sound.h"
#include "textfield.h"
#include "titre_services.h"

ServicesScreen::ServicesScreen(QQuickItem *parent)
    : PageScreen(parent)
{ }

void ServicesScreen::setUpPaging()
{
    num_txt = 0;
    titre = qobject_cast<titre_services *>(part(QStringLiteral("titre")));
    sousTitre = fieldOf(part(QStringLiteral("sousTitre")));
    fleche_gauche = part(QStringLiteral("fleche_gauche"));
    fleche_droite = part(QStringLiteral("fleche_droite"));
    close_instance = part(QStringLiteral("close_instance"));

    // Both arrows stay hidden until updateArrows() compares the page with the page count.
    for (QQuickItem *arrow : {fleche_gauche, fleche_droite}) {
        if (arrow)
            arrow->setVisible(false);
    }
    if (close_instance) {
        DisplayEvents::setButtonMode(close_instance, true);
        DisplayEvents::addListener(close_instance, PointerEvent::Release, this, &ServicesScreen::Exit);
    }
    if (fleche_gauche)
        DisplayEvents::addListener(fleche_gauche, PointerEvent::Release, this, &ServicesScreen::onFlecheGauche);
    if (fleche_droite)
        DisplayEvents::addListener(fleche_droite, PointerEvent::Release, this, &ServicesScreen::onFlecheDroite);
    loadClic();
}

void ServicesScreen::showFirstPage(const QString &t)
{
    if (titre)
        titre->setTexte(t);
    num_txt = 0;
    updateInfo();
}

void ServicesScreen::updateArrows()
{
    // Signed 64-bit arithmetic keeps an empty set right: with 0 pages the bound is -1 and the
    // arrow stays hidden. With 3 pages it shows on pages 0 and 1.
    if (fleche_droite)
        fleche_droite->setVisible(qint64(num_txt) < qint64(pageCount()) - 1);
    if (fleche_gauche)
        fleche_gauche->setVisible(num_txt > 0);
}

void ServicesScreen::onFlecheGauche()
{
    // num_txt is unsigned: decrementing it at 0 would wrap to its largest value.
    if (num_txt == 0)
        return;
    if (sonClic)
        sonClic->play();
    --num_txt;
    updateInfo();
}

void ServicesScreen::onFlecheDroite()
{
    if (qint64(num_txt) + 1 >= pageCount())
        return;
    if (sonClic)
        sonClic->play();
    ++num_txt;
    updateInfo();
}

void ServicesScreen::Exit(PointerEvent &)
{
    setVisible(false);
}

QString ServicesScreen::entry(const QStringList *list, quint32 n)
{
    // value() gives an empty string outside the list, so a list shorter than the page count needs
    // no check by the caller.
    return list ? list->value(int(n)) : QString();
}

TextField *ServicesScreen::fieldOf(QQuickItem *item)
{
    return item ? TextField::of(item) : nullptr;
}
