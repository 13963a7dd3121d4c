#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class GUI_PageConfig;
class GUI_PageEvents;
class GUI_PageGeoloc;
class GUI_PageMarketing;
class GUI_PageMenu;
class GUI_PageProduit;
class GUI_PageServices;
class GUI_Page_Etage1;
class logo;

// The overlay root over the 3D view: every page, the start-up logo screen, the hint hand, the
// black cover, the frame over the intro video and the diagnostic text, as named children of its
// artwork (artwork/GUI.qml).
class GUI : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GUIRoot)

public:
    explicit GUI(QQuickItem *parent = nullptr);

    // Creates the overlay from its artwork in `engine`, under `parent` when given; nullptr (and a
    // line in the debug log) when the artwork cannot be made.
    static GUI *create(QQmlEngine *engine, QQuickItem *parent = nullptr);

    // Lays out the logo screen and every page, visible or not, then sizes the hint hand.
    void onWindowResize();
    // The product, menu and configurator pages take their reference size.
    void setNewResolution();

    // The root's own timeline.
    void play();
    void stop();
    bool isPlaying() const { return m_playing; }

    GUI_PageMenu *page_menu_instance() const;
    GUI_PageProduit *page_produit_instance() const;
    GUI_PageConfig *page_config_instance() const;
    GUI_PageMarketing *page_marketing_instance() const;
    GUI_PageServices *pageservices_instance() const;
    GUI_Page_Etage1 *page_service_image() const;
    GUI_PageEvents *page_event_instance() const;
    GUI_PageGeoloc *page_geoloc_instance() const;
    logo *logo_instance() const;
    QQuickItem *helper() const;
    QQuickItem *noir_instance() const;
    QQuickItem *video_holder() const;
    QQuickItem *debugText() const;

private:
    template<typename T> T *named(const char *name) const;

    bool m_playing = true;
};
