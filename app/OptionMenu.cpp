/*
 * Reads one range entry from the XML: its own attributes first, then the product page nested in
 * it.
 */
#include "OptionMenu.h"

#include "ContentReader.h"

#include <QXmlStreamReader>

OptionMenu::OptionMenu()
    : image_mini(ContentReader::RESOURCE_PREFIX)
    , image_maxi(ContentReader::RESOURCE_PREFIX)
{ }

void OptionMenu::ParseXML(QXmlStreamReader &xml)
{
    // Attributes belong to the current start element, so they are read before the loop moves the
    // reader on.
    image_mini = ContentReader::resourcePath(ContentReader::attribute(xml, "imageMini"));
    image_maxi = ContentReader::resourcePath(ContentReader::attribute(xml, "imageMaxi"));
    pos_x = ContentReader::wholeNumber(ContentReader::attribute(xml, "x"));
    pos_y = ContentReader::wholeNumber(ContentReader::attribute(xml, "y"));
    // Only the first "Page_Produit" counts; without one the option keeps an empty page.
    bool pageRead = false;
    while (xml.readNextStartElement()) {
        if (!pageRead && xml.name() == u"Page_Produit") {
            // Leaves the reader at the end of that element, so the loop goes on with the next
            // sibling.
            produit.ParseXML(xml);
            pageRead = true;
        } else {
            xml.skipCurrentElement();
        }
    }
}
