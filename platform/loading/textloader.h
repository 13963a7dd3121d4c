#pragma once

#include "resourceloader.h"

// Loads one text document (XML, feeds) and hands over both its bytes and its UTF-8 reading.
class TextLoader : public ResourceLoader
{
    Q_OBJECT

public:
    using ResourceLoader::ResourceLoader;

    // The last document delivered; kept through later failures.
    QByteArray data() const { return m_data; }
    QString text() const { return m_text; }
    // Forgets the last document, for a reader that keeps only what it read from it.
    void clear();

signals:
    void loaded(const QByteArray &data, const QString &text);

protected:
    bool deliver(const QByteArray &data, QString *error) override;

private:
    QByteArray m_data;
    QString m_text;
};
