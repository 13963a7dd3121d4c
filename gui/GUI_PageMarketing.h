#pragma once

#include "pagescreen.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Bitmap;
class GlowFilter;
class ImageLoader;
class TextField;

// The marketing page of a mission and its engine, shown over the configurator: the mission's
// title and text, the engine's picture and logo, a take-off and a close button. Stretched to the
// window. The controller fills it and listens to both buttons; the page only hides itself on close.
class GUI_PageMarketing : public PageScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GUI_PageMarketing(QQuickItem *parent = nullptr);

    // `m` is the mission in lower case: the title shows it in capitals and the text is the
    // mission's own, or empty for a mission the page does not know.
    void setMission(const QString &m);
    // Requests "ressources/moteurs/<family>/<image>" and ".../<logo>"; each holder shows the picture
    // of its latest request when it arrives, at its own size, and keeps its picture on a failure.
    void setMoteur(const QString &family, const QString &image, const QString &logo);
    // Hides the page; the click of the close button is the controller's.
    void Exit(PointerEvent &event);

    // The picture each holder shows, or nullptr before its first one arrived.
    Bitmap *moteurPicture() const;
    Bitmap *logoPicture() const;

    // The mission keys and their marketing texts, index for index.
    QStringList num_mission;
    QStringList infos_mission;

    TextField *Titre_Mission = nullptr;
    TextField *infos = nullptr;
    QQuickItem *moteur_holder = nullptr;
    QQuickItem *logo_holder = nullptr;
    QQuickItem *close_instance = nullptr;
    QQuickItem *take_off_instance = nullptr;

    // The engine picture's loader and the logo's.
    ImageLoader *loaderImage = nullptr;
    ImageLoader *loader = nullptr;
    GlowFilter *glow = nullptr;

    static constexpr char TITLE_PREFIX[] = "YOUR MISSION : ";
    static constexpr char ENGINE_FOLDER[] = "ressources/moteurs/";
    static constexpr qreal BACKDROP_OPACITY = 0.8;

protected:
    void layout() override;
    void setUp() override;

private:
    void showPicture(QQuickItem *holder, QPointer<Bitmap> &shown, const QImage &picture);

    QPointer<Bitmap> m_moteur;
    QPointer<Bitmap> m_logo;
};
