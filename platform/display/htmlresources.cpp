/*
 * Lets a QTextDocument parse the HTML, notes the addresses it names, and checks them against a
 * rule that admits one folder. The text without pictures comes from the same probe.
 */
#include "htmlresources.h"

#include <QDir>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

namespace {

// Reads HTML without loading anything: every resource the parser or the layout asks for is only
// written down.
class ProbeDocument : public QTextDocument
{
public:
    explicit ProbeDocument(const QString &html)
    {
        // Called in the constructor body, where addresses already exists and loadResource()
        // resolves to this class's override.
        setHtml(html);
        // Parsing alone need not request pictures, which a document may load only at layout, so
        // their names are read from the formats as well.
        for (const QTextFormat &format : allFormats()) {
            note(format.stringProperty(QTextFormat::ImageName));
            note(format.stringProperty(QTextFormat::BackgroundImageUrl));
        }
    }

    QStringList addresses;

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        note(name.toString());
        return {};
    }

private:
    void note(const QString &address)
    {
        if (!address.isEmpty() && !addresses.contains(address))
            addresses.append(address);
    }
};

} // namespace

QStringList HtmlResources::referenced(const QString &html)
{
    return ProbeDocument(html).addresses;
}

bool HtmlResources::isAllowed(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.authority().isEmpty())
        return false;
    // Decoded first, so that "%2e%2e" is judged as "..".
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    // "ressources/a/../b.png" becomes "ressources/b.png" and passes; "ressources/../b.png" becomes
    // "b.png" and is refused.
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(QLatin1String("ressources/")) && !clean.contains(QLatin1String(".."));
}

QStringList HtmlResources::refused(const QString &html)
{
    QStringList list;
    for (const QString &address : referenced(html)) {
        if (!isAllowed(address))
            list.append(address);
    }
    return list;
}

QString HtmlResources::plainText(const QString &html)
{
    QString text = ProbeDocument(html).toPlainText();
    // The document holds one such character in place of a picture.
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}
