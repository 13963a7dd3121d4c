#pragma once

#include "pagessuite.h"

class GUI_PageConfig;
class GUI_PageMarketing;
class QColor;
class QQuickItem;
class QSize;

// The running application with the real configurator pictures of a few missions (but not of "army"),
// the engine pictures, the rotor overlays and the helicopter loop in its folder, the intro over.
class ConfigSuite : public PagesSuite
{
protected:
    bool startConfig();
    // A tap on the ground-floor blade of the mission, as the scene reports it.
    void open(const QString &mission);
    // Starts, opens the mission (on a window of that size, if one is given), validates and taps the
    // engine bubble: true when the marketing page is shown and its pictures have come.
    bool openMarketing(const QString &mission, const QSize &window);
    bool openMarketing(const QString &mission);
    GUI_PageConfig *config() const;
    GUI_PageMarketing *marketing() const;
    QQuickItem *helper() const;
    // A named child of the configurator, or of one of its windows.
    QQuickItem *configItem(const char *window, const char *name = nullptr) const;
    QString configText(const char *window, const char *name = nullptr) const;
    void setConfigText(const char *window, const char *name, const QString &text);
    // A press and release on a spot of the configurator that holds no control.
    void tapBackdrop();
    // The largest difference between two colours on one of their channels.
    static int distance(const QColor &a, const QColor &b);
};
