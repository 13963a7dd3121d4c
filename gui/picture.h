#pragma once

#include "bitmap.h"

// An artwork picture named by its resource path ("ressources/..."), read from the application's
// folder as soon as the path is known. A missing file leaves the picture empty.
class Picture : public Bitmap
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    // Whether the file was read, so that artwork can draw a stand-in where it was not.
    Q_PROPERTY(bool loaded READ hasImage NOTIFY imageChanged)

public:
    explicit Picture(QQuickItem *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &path);

signals:
    void sourceChanged();

private:
    QString m_source;
};
