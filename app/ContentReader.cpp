/*
 * Parses the content XML into record lists. read escapes stray ampersands, runs once through the
 * whole document to check it, then makes three further passes, one for each kind of record, each
 * with a fresh reader. A record function takes over the reader on its element's start and must
 * leave it on the matching end, because forEachRootChild goes on from there. Attributes have to be
 * fetched before the reader moves to a child. Nothing is kept between calls.
 */
#include "ContentReader.h"

#include "debuglog.h"

#include <QXmlStreamReader>
#include <cmath>

namespace {

// Calls read with the reader on each direct child of the root named elementName; read consumes the
// element up to its end. Every other element is skipped whole.
template<typename Read> void forEachRootChild(const QString &text, QStringView elementName, Read read)
{
    QXmlStreamReader xml(text);
    // This first step enters the root, whatever its name; an empty or unreadable text ends here
    // without a call.
    if (!xml.readNextStartElement())
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == elementName)
            read(xml);
        else
            xml.skipCurrentElement();
    }
}

// XML 1.0 allows no surrogates (0xD800 to 0xDFFF) and few control characters, even as references.
// "&#0;" therefore counts as plain text and gets its "&" escaped, where the parser would otherwise
// reject the document.
bool isXmlChar(quint32 code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

int asciiDigit(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return 10 + u - u'a';
    if (base == 16 && u >= u'A' && u <= u'F')
        return 10 + u - u'A';
    return -1;
}

// Whether the "&" at text[from] begins a character reference or one of the predefined entities.
bool startsReference(const QString &text, qsizetype from)
{
    // The semicolon belongs to the match, so "&ampere" or an unfinished "&amp" is no entity and
    // gets escaped.
    static const QStringView predefined[] = {u"amp;", u"lt;", u"gt;", u"quot;", u"apos;"};
    const QStringView rest = QStringView(text).mid(from + 1);
    for (QStringView name : predefined) {
        if (rest.startsWith(name))
            return true;
    }
    if (!rest.startsWith(u'#'))
        return false;
    // XML knows only the lower-case "x": "&#X41;" falls to base 10 and fails on its first
    // character.
    const int base = rest.startsWith(u"#x") ? 16 : 10;
    qsizetype i = base == 16 ? 2 : 1;
    quint32 code = 0;
    int digits = 0;
    for (; i < rest.size() && rest.at(i) != u';'; ++i) {
        const int digit = asciiDigit(rest.at(i), base);
        // Eight digits are more than any character needs and cannot overflow.
        if (digit < 0 || ++digits > 8)
            return false;
        code = code * quint32(base) + quint32(digit);
    }
    // For "&#xE9;" the digits give 14 * 16 + 9 = 233, a valid character. "&#;" fails for want of
    // digits, "&#65" for want of a semicolon.
    return i < rest.size() && digits > 0 && isXmlChar(code);
}

} // namespace

ContentLists ContentReader::read(const QString &text, const BindBlade &bindBlade)
{
    qCDebug(lcVantrel).noquote() << "XML Loaded";
    const QString document = withLiteralAmpersands(text);

    // The whole document is checked first, so that a faulty one makes no record and binds no blade.
    QXmlStreamReader check(document);
    // atEnd also turns true on an error, so a faulty document ends the loop too.
    while (!check.atEnd())
        check.readNext();
    if (check.hasError()) {
        // The position is that in the escaped text: each "&" escaped earlier on the line moves the
        // column by 4.
        qCDebug(lcVantrel).noquote() << QStringLiteral("Content.xml : erreur XML : %1 (ligne %2, colonne %3)")
                                            .arg(check.errorString())
                                            .arg(check.lineNumber())
                                            .arg(check.columnNumber());
        return {};
    }

    ContentLists lists;
    lists.Pale_Services_Array = readServices(document);
    lists.Pale_Services_Image_Array = readServiceImages(document);
    lists.Pale_Array = readBlades(document, bindBlade);
    return lists;
}

QString ContentReader::withLiteralAmpersands(const QString &text)
{
    // Comments, CDATA sections and processing instructions are ignored by the reading, so escaping an
    // "&" inside them changes nothing that is read: no need to tell them apart.
    QString result;
    result.reserve(text.size() + text.count(u'&') * 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "R&D &lt; 5" becomes "R&amp;D &lt; 5"; a second run would change nothing.
        if (text.at(i) == u'&' && !startsReference(text, i))
            result.append(QLatin1String("&amp;"));
        else
            result.append(text.at(i));
    }
    return result;
}

QString ContentReader::attribute(const QXmlStreamReader &xml, const char *name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

QString ContentReader::resourcePath(const QString &value)
{
    return QString(RESOURCE_PREFIX) + value;
}

quint32 ContentReader::wholeNumber(const QString &value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    constexpr double range = 4294967296.0;
    // Brought into range first, since converting an out-of-range double to quint32 is undefined.
    // "-1" gives -1 + 4294967296 = 4294967295, "4294967301" gives 5 and "12.9" gives 12.
    double wrapped = std::fmod(std::trunc(number), range);
    if (wrapped < 0)
        wrapped += range;
    return quint32(wrapped);
}

QList<PaleService> ContentReader::readServices(const QString &text)
{
    QList<PaleService> services;
    forEachRootChild(text, u"Service", [&services](QXmlStreamReader &xml) { services.append(readService(xml)); });
    return services;
}

QList<PaleServiceImage> ContentReader::readServiceImages(const QString &text)
{
    QList<PaleServiceImage> services;
    forEachRootChild(text, u"Service_Image",
                     [&services](QXmlStreamReader &xml) { services.append(readServiceImage(xml)); });
    return services;
}

QList<std::shared_ptr<Pale>> ContentReader::readBlades(const QString &text, const BindBlade &bindBlade)
{
    QList<std::shared_ptr<Pale>> blades;
    forEachRootChild(text, u"Pale", [&](QXmlStreamReader &xml) {
        const QString type = attribute(xml, "type");
        const QString name = attribute(xml, "modele");
        std::shared_ptr<Pale> blade;
        if (type == u"menu") {
            auto menu = std::make_shared<Pale_Menu>();
            menu->ParseXML(xml);
            blade = menu;
        } else if (type == u"produit") {
            auto produit = std::make_shared<Pale_Produit>();
            produit->ParseXML(xml);
            blade = produit;
        } else {
            // An unknown kind is logged and dropped, and its name is not bound.
            qCDebug(lcVantrel).noquote() << "Erreur : une pale n'est ni menu, ni produit";
            xml.skipCurrentElement();
            return;
        }
        // A blade without a node in the scene, or any blade when no callback is given, is logged
        // but still listed.
        if (!bindBlade || !bindBlade(name)) {
            qCDebug(lcVantrel).noquote() << QStringLiteral("ERROR  : ") + name
                    + QStringLiteral(" n'est pas dans la scene 3D");
        }
        blades.append(blade);
    });
    return blades;
}

PaleService ContentReader::readService(QXmlStreamReader &xml)
{
    PaleService service(attribute(xml, "pale"), attribute(xml, "titre"));
    while (xml.readNextStartElement()) {
        if (xml.name() != u"page") {
            xml.skipCurrentElement();
            continue;
        }
        // An element expected once but written several times gives its texts joined in order.
        QString sousTitre;
        QString texte;
        QString catchphrase;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"sousTitre")
                sousTitre += attribute(xml, "text");
            else if (xml.name() == u"corps")
                texte += attribute(xml, "text");
            else if (xml.name() == u"catchphrase")
                catchphrase += attribute(xml, "text");
            xml.skipCurrentElement();
        }
        // A page without children still adds an entry, with three empty texts.
        service.addInfo(sousTitre, texte, catchphrase);
    }
    return service;
}

PaleServiceImage ContentReader::readServiceImage(QXmlStreamReader &xml)
{
    PaleServiceImage service(attribute(xml, "pale"), attribute(xml, "titre"));
    while (xml.readNextStartElement()) {
        if (xml.name() != u"page") {
            xml.skipCurrentElement();
            continue;
        }
        QString sousTitre;
        QString texte1;
        QString texte2;
        QString image;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"sousTitre") {
                sousTitre += attribute(xml, "text");
            } else if (xml.name() == u"corps") {
                texte1 += attribute(xml, "text1");
                texte2 += attribute(xml, "text2");
            } else if (xml.name() == u"image") {
                image += attribute(xml, "src");
            }
            xml.skipCurrentElement();
        }
        // The prefix goes on after the joining, so it appears once; a page without an image gets
        // the bare prefix.
        service.addInfo(sousTitre, texte1, texte2, resourcePath(image));
    }
    return service;
}
