/*
 * Reads a hot point's attributes, then its media children, with ContentReader's helpers.
 */
#include "HotPoint.h"

#include "ContentReader.h"

#include <QXmlStreamReader>

// Both paths start as the bare prefix, just what ParseXML gives for a missing attribute.
HotPoint::HotPoint()
    : hotpoint(ContentReader::RESOURCE_PREFIX)
    , info_image(ContentReader::RESOURCE_PREFIX)
{ }

void HotPoint::ParseXML(QXmlStreamReader &xml)
{
    // The attributes are read before the loop, which moves the reader off the element's start; a
    // missing position reads as 0.
    pos_x = ContentReader::wholeNumber(ContentReader::attribute(xml, "x"));
    pos_y = ContentReader::wholeNumber(ContentReader::attribute(xml, "y"));
    hotpoint = ContentReader::resourcePath(ContentReader::attribute(xml, "image"));
    info_image = ContentReader::resourcePath(ContentReader::attribute(xml, "image_info"));
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Media") {
            const QString source = ContentReader::attribute(xml, "src");
            // Only the exact type "image" names a picture; every other entry is text, kept as written.
            const bool picture = ContentReader::attribute(xml, "type") == u"image";
            images.append(picture ? ContentReader::resourcePath(source) : source);
        }
        xml.skipCurrentElement();
    }
}
