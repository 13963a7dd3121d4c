#pragma once

#include "servicesscreen.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A titled set of text pages of the company and its services, turned with two arrows: per page a
// subtitle, a body in simple HTML and a catch phrase. Its drawn size is scaled by W / 1024 and H / 768.
class GUI_PageServices : public ServicesScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageServices(QQuickItem *parent = nullptr);

    // Shows `t` in the title tag and the first page of the lists set beforehand.
    void setTitre(const QString &t);
    void updateInfo() override;
    // The number of pages of the set: the entries of `textes`.
    int pageCount() const override;

    TextField *texte = nullptr;
    TextField *catchphrase = nullptr;

    // The content record's own lists, one entry per page; they must outlive their use here.
    const QStringList *sousTitres = nullptr;
    const QStringList *textes = nullptr;
    const QStringList *catchphrases = nullptr;

    qreal this_width = 0;
    qreal this_height = 0;
    static constexpr unsigned RESO_NATIVE_WIDTH = 1024;
    static constexpr unsigned RESO_NATIVE_HEIGHT = 768;

    // Catch phrases of this many characters or more are set smaller, to stay within their band.
    static constexpr int CATCHPHRASE_LONG = 50;
    static constexpr int CATCHPHRASE_SIZE = 32;
    static constexpr int CATCHPHRASE_SIZE_LONG = 26;

protected:
    void layout() override;
    void setUp() override;
};
