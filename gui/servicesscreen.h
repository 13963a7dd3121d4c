#pragma once

#include "pagescreen.h"

#include <QStringList>

class TextField;
class titre_services;

// What the text page and the image page of the services share: a titled set of pages turned with two
// arrows, each arrow shown only while there is a page in its direction, and a close button.
class ServicesScreen : public PageScreen
{
    Q_OBJECT

public:
    explicit ServicesScreen(QQuickItem *parent = nullptr);

    // Shows page num_txt.
    virtual void updateInfo() = 0;
    // The number of pages of the set.
    virtual int pageCount() const = 0;
    void onFlecheGauche();
    void onFlecheDroite();
    // Hides the page; the click of the close button is the controller's.
    void Exit(PointerEvent &event);

    titre_services *titre = nullptr;
    TextField *sousTitre = nullptr;
    QQuickItem *fleche_gauche = nullptr;
    QQuickItem *fleche_droite = nullptr;
    QQuickItem *close_instance = nullptr;
    quint32 num_txt = 0;

protected:
    // Finds the shared children, hides both arrows and wires the arrows and the close button.
    void setUpPaging();
    // Shows `t` in the title tag and the first page.
    void showFirstPage(const QString &t);
    void updateArrows();

    static QString entry(const QStringList *list, quint32 n);
    static TextField *fieldOf(QQuickItem *item);
};
