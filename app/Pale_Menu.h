#pragma once

#include "OptionMenu.h"
#include "Pale.h"

#include <QList>

class QXmlStreamReader;

// A menu blade: the family picture and the options of one product range.
class Pale_Menu : public Pale
{
public:
    Pale_Menu();

    // Reads the "Pale" element the reader stands on, up to its end.
    void ParseXML(QXmlStreamReader &xml);

    QString image_menu;
    QList<OptionMenu> options;
};
