#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Bitmap;
class ImageLoader;

// The engine bubble of the configurator: the engine miniature in `moteur_holder` over the bubble's
// artwork, with the lit state `on_instance`.
class bulle_moteur : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BulleMoteur)

public:
    explicit bulle_moteur(QQuickItem *parent = nullptr);

    // Empties `moteur_holder` and loads the miniature, which fades in over 0.5 s when it comes.
    void LoadImage(const QString &url);
    // Scales the bubble from its artwork size by W / 2048 and H / 1536.
    void onWindowResize();

    qreal this_width = 0;
    qreal this_height = 0;

protected:
    void componentComplete() override;

private:
    void onLoaded(const QImage &picture);

    ImageLoader *m_loader = nullptr;
    Bitmap *m_miniature = nullptr;
};
