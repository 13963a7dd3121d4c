/*
 * Shows one titled text page at a time and scales itself to the window. Set-up looks up the text
 * fields once and remembers the drawn size; updateInfo() then refills the fields from the lists at
 * index num_txt, and layout() derives each new size from the remembered one. A field the artwork
 * lacks stays null and is skipped.
 */
#include "GUI_PageServices.h"

#include "displaylist.h"
#include "pagelayout.h"
#include "textfield.h"

GUI_PageServices::GUI_PageServices(QQuickItem *parent)
    : ServicesScreen(parent)
{ }

void GUI_PageServices::setUp()
{
    // This size stays the base for layout(), so repeated window changes do not compound.
    this_width = DisplayList::displayWidth(this);
    this_height = DisplayList::displayHeight(this);

    setUpPaging();
    texte = fieldOf(part(QStringLiteral("texte")));
    catchphrase = fieldOf(part(QStringLiteral("catchphrase")));

    if (texte) {
        texte->setBackground(false);
        texte->setFont(QString::fromLatin1(DisplayList::FontFamily));
        texte->setWordWrap(true);
    }
}

int GUI_PageServices::pageCount() const
{
    return textes ? int(textes->size()) : 0;
}

void GUI_PageServices::setTitre(const QString &t)
{
    showFirstPage(t);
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
        // A phrase of 49 characters gets size 32, one of 50 gets 26.
        size.size = phrase.size() < CATCHPHRASE_LONG ? CATCHPHRASE_SIZE : CATCHPHRASE_SIZE_LONG;
        catchphrase->setDefaultFormat(size);
        catchphrase->setText(phrase);
    }

    updateArrows();
}

void GUI_PageServices::layout()
{
    DisplayList::setDisplayWidth(this, this_width * PageLayout::windowWidth() / RESO_NATIVE_WIDTH);
    DisplayList::setDisplayHeight(this, this_height * PageLayout::windowHeight() / RESO_NATIVE_HEIGHT);
}
