/*
 * Builds XML texts and reads them through ContentReader, with a list of known names answering in
 * place of a 3D scene.
 */
#include "contentfixture.h"

#include <QFile>

namespace ContentFixture {

QString fixture(const QString &name)
{
    QFile file(QStringLiteral(VANTREL_FIXTURES_DIR "/content/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

QString document(const QString &children)
{
    return QStringLiteral("<xml>") + children + QStringLiteral("</xml>");
}

ContentReader::BindBlade FakeScene::binder()
{
    // The function captures this, so the FakeScene must outlive the read that calls it.
    return [this](const QString &name) {
        bound.append(name);
        return nodes.contains(name);
    };
}

ContentLists readWithScene(const QString &text, const QStringList &nodes)
{
    FakeScene scene {nodes, {}};
    return ContentReader::read(text, scene.binder());
}

QString hotPointDocument(const QString &hotPointAttributes, const QString &media)
{
    return document(QStringLiteral("<Pale modele=\"p\" type=\"produit\"><Page_Produit backgroundimage=\"bg.png\">"
                                   "<HotPoint %1>%2</HotPoint></Page_Produit></Pale>")
                        .arg(hotPointAttributes, media));
}

// Needs a product blade with a hot point at the head of the list. The reference points into lists,
// so copy the point when lists is a temporary.
const HotPoint &onlyHotPoint(const ContentLists &lists)
{
    return lists.Pale_Array.at(0)->asProduit()->produit.Hp_Array.at(0);
}

} // namespace ContentFixture
