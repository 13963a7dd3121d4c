#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class TextField;

// The title tag of the services pages: one grey text field whose width follows the title's length.
class titre_services : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TitreServices)

public:
    explicit titre_services(QQuickItem *parent = nullptr);

    // Shows `s`; the tag is 20 units wide per character, plus one character's room.
    void setTexte(const QString &s);

    // The tag's field (its artwork child `texte`); nullptr when the artwork lacks it.
    TextField *texte = nullptr;

protected:
    void componentComplete() override;
};
