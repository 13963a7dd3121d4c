/*
 * Loads the whole content file, repairs its ampersands in memory and walks the XML once in
 * document order, collecting a picture request for each non-empty, not yet seen path found in a
 * fixed set of elements and attributes. The result is all or nothing: an unreadable or malformed
 * file gives an empty list, with the reason in the optional error string.
 */
#include "contentpaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

QString ContentPaths::escapeBareAmpersands(const QString &text)
{
    // The lookahead skips an ampersand that already opens a numeric or named entity, so "R&D"
    // becomes "R&amp;D" while "&#233;" and "&amp;" stay as they are.
    static const QRegularExpression bare("&(?!#[0-9]+;|#x[0-9A-Fa-f]+;|[A-Za-z][A-Za-z0-9]*;)");
    QString out = text;
    out.replace(bare, "&amp;");
    return out;
}

QList<PictureRequest> ContentPaths::read(const QString &contentFile, QString *error)
{
    QList<PictureRequest> requests;
    QFile file(contentFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return requests;
    }
    QXmlStreamReader xml(escapeBareAmpersands(QString::fromUtf8(file.readAll())));
    QSet<QString> seen;
    QStringList stack;
    auto add = [&](const QString &value, PictureRequest::Role role) {
        const QString path = "ressources/" + value.trimmed();
        // The prefix makes any path non-empty, so emptiness is tested on the value. The first
        // mention fixes a path's role; later ones are dropped.
        if (value.trimmed().isEmpty() || seen.contains(path))
            return;
        seen.insert(path);
        requests.append({path, role});
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // The reader reports an end only for an element it has opened, so the stack cannot be
            // empty here.
            stack.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        const QString parent = stack.isEmpty() ? QString() : stack.last();
        stack.append(name);
        const QXmlStreamAttributes a = xml.attributes();
        if (name == "Pale" && a.value("type") == QLatin1String("menu")) {
            add(a.value("image").toString(), PictureRequest::Family);
        } else if (name == "Option") {
            add(a.value("imageMini").toString(), PictureRequest::Thumbnail);
            add(a.value("imageMaxi").toString(), PictureRequest::Large);
        } else if (name == "Page_Produit") {
            add(a.value("backgroundimage").toString(), PictureRequest::ProductBackground);
            add(a.value("logo").toString(), PictureRequest::Logo);
        } else if (name == "HotPoint") {
            add(a.value("image").toString(), PictureRequest::HotPointIcon);
            add(a.value("image_info").toString(), PictureRequest::Info);
        } else if (name == "Media" && a.value("type") == QLatin1String("image")) {
            add(a.value("src").toString(), PictureRequest::Info);
        } else if (name == "image" && parent == "page") {
            add(a.value("src").toString(), PictureRequest::ServicePicture);
        }
    }
    if (xml.hasError()) {
        if (error)
            *error = QString("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        // Requests gathered before the error are dropped, so no partial list gets out.
        requests.clear();
    }
    return requests;
}
