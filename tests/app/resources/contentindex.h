#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What the resource checks need from Content.xml, read the way the application reads it: a "&" that does not
// begin a reference is a literal ampersand, and paths are relative to "ressources/".
class ContentIndex
{
public:
    struct HotPoint
    {
        double x = 0;
        double y = 0;
        int mediaCount = 0;
    };

    struct ProductPage
    {
        QString background;
        QVector<HotPoint> hotPoints;
    };

    struct Blade
    {
        QString modele;
        QString type;
        int optionCount = 0;
        QVector<ProductPage> pages;
    };

    bool read(const QString &path);
    QString error() const { return m_error; }

    QStringList serviceNames;
    QStringList imageServiceNames;
    QStringList imageSubtitles;
    QStringList catchphrases;
    QVector<Blade> blades;
    // Every picture the document names, "ressources/" prefixed, each once.
    QStringList pictures;

    static QByteArray withLiteralAmpersands(QByteArray text);

private:
    void addPicture(const QString &attribute);

    QString m_error;
};
