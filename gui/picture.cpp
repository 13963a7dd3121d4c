#include "picture.h"

#include "apppaths.h"
#include "debuglog.h"

#include <QImageReader>

Picture::Picture(QQuickItem *parent)
    : Bitmap(parent)
{
    setSmooth(true);
}

void Picture::setSource(const QString &path)
{
    if (path == m_source)
        return;
    m_source = path;
    // Artwork pictures are small local files: reading them at once lets layouts see their size.
    QImageReader reader(AppPaths::resolve(path));
    const QImage image = reader.read();
    if (image.isNull())
        qCDebug(lcVantrel) << "artwork picture" << path << "not read:" << reader.errorString();
    setImage(image);
    emit sourceChanged();
}
