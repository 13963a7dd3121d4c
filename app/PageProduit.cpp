/*
 * Reads a product page from an XML stream: the two pictures from attributes, then one hot point
 * per "HotPoint" child, in document order.
 */
#include "PageProduit.h"

#include "ContentReader.h"

#include <QXmlStreamReader>

PageProduit::PageProduit()
    : BackgroundImage(ContentReader::RESOURCE_PREFIX)
    , Logo(ContentReader::RESOURCE_PREFIX)
{ }

void PageProduit::ParseXML(QXmlStreamReader &xml)
{
    BackgroundImage = ContentReader::resourcePath(ContentReader::attribute(xml, "backgroundimage"));
    Logo = ContentReader::resourcePath(ContentReader::attribute(xml, "logo"));
    while (xml.readNextStartElement()) {
        if (xml.name() == u"HotPoint") {
            HotPoint point;
            point.ParseXML(xml);
            Hp_Array.append(point);
        } else {
            // Skipping consumes the whole subtree, so the next pass meets a sibling and not a
            // descendant.
            xml.skipCurrentElement();
        }
    }
}

void PageProduit::readFirstIn(QXmlStreamReader &xml)
{
    bool pageRead = false;
    while (xml.readNextStartElement()) {
        // The loop goes on after the page is read, because callers count on the reader reaching
        // the parent's end.
        if (!pageRead && xml.name() == u"Page_Produit") {
            ParseXML(xml);
            pageRead = true;
        } else {
            xml.skipCurrentElement();
        }
    }
}
