/*
 * Fills one option from its XML element, with pictures and position taken from attributes and the
 * product page from child elements.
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
    // Attributes come first: readFirstIn moves the reader past the start tag that holds them.
    image_mini = ContentReader::resourcePath(ContentReader::attribute(xml, "imageMini"));
    image_maxi = ContentReader::resourcePath(ContentReader::attribute(xml, "imageMaxi"));
    pos_x = ContentReader::wholeNumber(ContentReader::attribute(xml, "x"));
    pos_y = ContentReader::wholeNumber(ContentReader::attribute(xml, "y"));
    // Without a "Page_Produit" the option keeps an empty page.
    produit.readFirstIn(xml);
}
