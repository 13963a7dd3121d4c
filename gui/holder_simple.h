#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Bitmap;
class ImageLoader;

// A plain picture holder: the picture at its own size, replaced once the next one has loaded.
class holder_simple : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HolderSimple)

public:
    explicit holder_simple(QQuickItem *parent = nullptr);

    void loadImage(const QString &url);

    ImageLoader *loader = nullptr;
    Bitmap *image = nullptr;

private:
    void onLoaded(const QImage &picture);
};
