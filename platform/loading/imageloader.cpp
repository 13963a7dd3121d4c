#include "imageloader.h"

#include <QBuffer>
#include <QImageReader>

bool ImageLoader::deliver(const QByteArray &data, QString *error)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Orientation written by cameras is applied, as a browser would show the picture.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        *error = QStringLiteral("undecodable image: %1").arg(reader.errorString());
        return false;
    }
    m_image = image;
    emit loaded(m_image);
    return true;
}
