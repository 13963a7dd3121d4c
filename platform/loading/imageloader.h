#pragma once

#include "resourceloader.h"

#include <QImage>

// Loads one picture (PNG, JPEG, or any format Qt reads) for a picture holder.
class ImageLoader : public ResourceLoader
{
    Q_OBJECT

public:
    using ResourceLoader::ResourceLoader;

    // The last picture delivered; kept through later failures.
    QImage image() const { return m_image; }

signals:
    void loaded(const QImage &image);

protected:
    bool deliver(const QByteArray &data, QString *error) override;

private:
    QImage m_image;
};
