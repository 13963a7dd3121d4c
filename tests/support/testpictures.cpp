#include "testpictures.h"

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>

QByteArray pngBytes(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QColor pixel(QQuickWindow &window, int x, int y)
{
    return window.grabWindow().pixelColor(x, y);
}
