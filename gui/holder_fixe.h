#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Bitmap;
class ImageLoader;

// A configurator picture holder that fits its picture to the window, keeping its shape.
class holder_fixe : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HolderFixe)

public:
    explicit holder_fixe(QQuickItem *parent = nullptr);

    // Empties the holder and loads url; a holder visible now fades the picture in when it comes.
    void loadImage(const QString &url);
    // Fits the picture into W x H (nothing while none has loaded).
    void onWindowResize();

    unsigned this_width = 2048;
    unsigned this_height = 1536;
    bool isVisible = false;
    bool isMedLight = false;
    ImageLoader *loader = nullptr;
    Bitmap *image = nullptr;

private:
    void onLoaded(const QImage &picture);
};
