/*
 * Fills a menu blade from its XML element. The attributes are taken before the loop, because
 * readNextStartElement moves the reader off the start tag that carries them.
 */
#include "Pale_Menu.h"

#include "ContentReader.h"
#include "debuglog.h"

#include <QXmlStreamReader>

Pale_Menu::Pale_Menu()
    : Pale(Type::Menu)
    , image_menu(ContentReader::RESOURCE_PREFIX)
{ }

void Pale_Menu::ParseXML(QXmlStreamReader &xml)
{
    const QString name = ContentReader::attribute(xml, "modele");
    qCDebug(lcVantrel).noquote() << "pale_menu : modele :" << name;
    setModele(name);
    image_menu = ContentReader::resourcePath(ContentReader::attribute(xml, "image"));
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Option") {
            OptionMenu option;
            option.ParseXML(xml);
            options.append(option);
        } else {
            // Consumes the unknown element with its children, so the loop sees only direct
            // children.
            xml.skipCurrentElement();
        }
    }
}
