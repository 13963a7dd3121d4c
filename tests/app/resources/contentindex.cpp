/*
 * Collects names, blades, pages, hot points and picture paths from the content document in one
 * forward pass. A stack of open element names tells where an element stands, and nested data goes
 * to the blade, page or hot point added last, so document order matters. Results are appended
 * without clearing, so one object suits one read, and after a parse error the lists keep what came
 * before it.
 */
#include "contentindex.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

// Must run before parsing, because a bare ampersand is an XML error. "A & B" gets an escaped
// ampersand, while named, decimal and hexadecimal references ending in a semicolon stay as they
// are. An unknown named one is left too, for the parser to reject.
QByteArray ContentIndex::withLiteralAmpersands(QByteArray text)
{
    static const QRegularExpression bare(QStringLiteral("&(?!(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);)"));
    return QString::fromUtf8(text).replace(bare, QStringLiteral("&amp;")).toUtf8();
}

// An absent attribute reads as empty and adds nothing, so callers need not check. Paths keep the
// order in which they first appear.
void ContentIndex::addPicture(const QString &attribute)
{
    if (attribute.isEmpty())
        return;
    const QString path = QStringLiteral("ressources/") + attribute;
    if (!pictures.contains(path))
        pictures.append(path);
}

bool ContentIndex::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(withLiteralAmpersands(file.readAll()));
    QStringList open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The reader reports an end for self-closing elements too, so each name pushed is
            // popped once.
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes a = xml.attributes();
        // Both names are read before the element itself is pushed. At the root the index is
        // negative, and value() then returns an empty string. After the push, a size of 2 means a
        // direct child of the root, and open.value(1) is the top-level section.
        const QString parent = open.value(open.size() - 1);
        const QString grandParent = open.value(open.size() - 2);
        open.append(name);
        if (open.size() == 2 && name == QLatin1String("Service")) {
            serviceNames.append(a.value(QLatin1String("pale")).toString());
        } else if (open.size() == 2 && name == QLatin1String("Service_Image")) {
            imageServiceNames.append(a.value(QLatin1String("pale")).toString());
        } else if (open.size() == 2 && name == QLatin1String("Pale")) {
            Blade blade;
            blade.modele = a.value(QLatin1String("modele")).toString();
            blade.type = a.value(QLatin1String("type")).toString();
            blades.append(blade);
            if (blade.type == QLatin1String("menu"))
                addPicture(a.value(QLatin1String("image")).toString());
        } else if (name == QLatin1String("catchphrase")) {
            catchphrases.append(a.value(QLatin1String("text")).toString());
        } else if (name == QLatin1String("sousTitre") && open.value(1) == QLatin1String("Service_Image")) {
            imageSubtitles.append(a.value(QLatin1String("text")).toString());
        } else if (name == QLatin1String("image") && open.value(1) == QLatin1String("Service_Image")) {
            addPicture(a.value(QLatin1String("src")).toString());
        } else if (name == QLatin1String("Option") && parent == QLatin1String("Pale") && !blades.isEmpty()) {
            ++blades.last().optionCount;
            addPicture(a.value(QLatin1String("imageMini")).toString());
            addPicture(a.value(QLatin1String("imageMaxi")).toString());
        } else if (name == QLatin1String("Page_Produit") && !blades.isEmpty()) {
            blades.last().pages.append({a.value(QLatin1String("backgroundimage")).toString(), {}});
            addPicture(a.value(QLatin1String("backgroundimage")).toString());
            addPicture(a.value(QLatin1String("logo")).toString());
        } else if (name == QLatin1String("HotPoint") && !blades.isEmpty() && !blades.last().pages.isEmpty()) {
            blades.last().pages.last().hotPoints.append(
                {a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble(), 0});
            addPicture(a.value(QLatin1String("image")).toString());
            addPicture(a.value(QLatin1String("image_info")).toString());
        } else if (name == QLatin1String("Media") && grandParent == QLatin1String("Page_Produit")) {
            ContentIndex::ProductPage &page = blades.last().pages.last();
            if (!page.hotPoints.isEmpty())
                ++page.hotPoints.last().mediaCount;
            if (a.value(QLatin1String("type")) == QLatin1String("image"))
                addPicture(a.value(QLatin1String("src")).toString());
        }
    }
    // The loop also ends on an error, so only this check tells a complete document from a broken
    // one.
    if (xml.hasError()) {
        m_error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}
