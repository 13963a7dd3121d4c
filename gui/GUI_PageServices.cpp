#include "GUI_PageServices.h"

#include "displayevents.h"
#include "displaylist.h"
#include "pagelayout.h"
#include "sound.h"
#include "textfield.h"
#include "titre_services.h"

namespace {

QString entry(const QStringList *list, quint32 n)
{
    return list ? list->value(int(n)) : QString();
}

TextField *fieldOf(QQuickItem *item)
{
    return item ? TextField::of(item) : nullptr;
}

} // namespace

GUI_PageServices::GUI_PageServices(QQuickItem *parent)
    : PageScreen(parent)
{ }

void GUI_PageServices::setUp()
{
    num_txt = 0;
    this_width = DisplayList::displayWidth(this);
    this_height = DisplayList::displayHeight(this);

    titre = qobject_cast<titre_services *>(part(QStringLiteral("titre")));
    sousTitre = fieldOf(part(QStringLiteral("sousTitre")));
    texte = fieldOf(part(QStringLiteral("texte")));
    catchphrase = fieldOf(part(QStringLiteral("catchphrase")));
    fleche_gauche = part(QStringLiteral("fleche_gauche"));
    fleche_droite = part(QStringLiteral("fleche_droite"));
    close_instance = part(QStringLiteral("close_instance"));

    if (texte) {
        texte->setBackground(false);
        texte->setFont(QString::fromLatin1(DisplayList::FontFamily));
        texte->setWordWrap(true);
    }
    for (QQuickItem *arrow : {fleche_gauche, fleche_droite}) {
        if (arrow)
            arrow->setVisible(false);
    }
    if (close_instance) {
        DisplayEvents::setButtonMode(close_instance, true);
        DisplayEvents::addListener(close_instance, PointerEvent::Release, this, &GUI_PageServices::Exit);
    }
    if (fleche_gauche)
        DisplayEvents::addListener(fleche_gauche, PointerEvent::Release, this, &GUI_PageServices::onFlecheGauche);
    if (fleche_droite)
        DisplayEvents::addListener(fleche_droite, PointerEvent::Release, this, &GUI_PageServices::onFlecheDroite);
    loadClic();
}

int GUI_PageServices::pageCount() const
{
    return textes ? int(textes->size()) : 0;
}

void GUI_PageServices::setTitre(const QString &t)
{
    if (titre)
        titre->setTexte(t);
    num_txt = 0;
    updateInfo();
}

void GUI_PageServices::updateInfo()
{
    if (sousTitre)
        sousTitre->setText(entry(sousTitres, num_txt));

    if (texte) {
        // The content writes its line breaks as a backslash and the letter n.
        QString body = entry(textes, num_txt);
        body.replace(QLatin1String("\\n"), QLatin1String("<br>"));
        texte->setHtmlText(body);
    }

    if (catchphrase) {
        const QString phrase = entry(catchphrases, num_txt);
        TextFormat size;
        size.size = phrase.size() < CATCHPHRASE_LONG ? CATCHPHRASE_SIZE : CATCHPHRASE_SIZE_LONG;
        catchphrase->setDefaultFormat(size);
        catchphrase->setText(phrase);
    }

    if (fleche_droite)
        fleche_droite->setVisible(qint64(num_txt) < qint64(pageCount()) - 1);
    if (fleche_gauche)
        fleche_gauche->setVisible(num_txt > 0);
}

void GUI_PageServices::onFlecheGauche()
{
    if (num_txt == 0)
        return;
    if (sonClic)
        sonClic->play();
    --num_txt;
    updateInfo();
}

void GUI_PageServices::onFlecheDroite()
{
    if (qint64(num_txt) + 1 >= pageCount())
        return;
    if (sonClic)
        sonClic->play();
    ++num_txt;
    updateInfo();
}

void GUI_PageServices::Exit(PointerEvent &)
{
    setVisible(false);
}

void GUI_PageServices::layout()
{
    DisplayList::setDisplayWidth(this, this_width * PageLayout::windowWidth() / RESO_NATIVE_WIDTH);
    DisplayList::setDisplayHeight(this, this_height * PageLayout::windowHeight() / RESO_NATIVE_HEIGHT);
}
