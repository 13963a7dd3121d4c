#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ImageLoader;

// A hot point on the menu and product pages: its icon (the widget's only child, once loaded), the
// content record's media entries and its information picture.
class GUI_HotPoint : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_HotPoint(QQuickItem *parent = nullptr);

    // Loads the icon; once loaded it is sized for the window of that moment (icons are drawn for
    // 2048 x 1536) and replaces the first child.
    void setHotPoint(const QString &url);
    // Keeps the record's own list, not a copy: it must outlive the widget.
    void setImages(const QStringList &list);
    // A bare "ressources/" means no information picture and changes nothing.
    void setInfo(const QString &path);

    const QStringList *images = nullptr;
    QString info_image;

private:
    void onIconLoaded(const QImage &image);

    ImageLoader *m_loader = nullptr;
};
