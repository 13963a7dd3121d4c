#pragma once

#include "pointerevent.h"

#include <QQuickItem>

class GlowFilter;
class Sound;

// What every page screen of the overlay shares: its set-up once the artwork has made it, its
// layout from the window's size, its own click and hiding itself on its close button.
class PageScreen : public QQuickItem
{
    Q_OBJECT

public:
    explicit PageScreen(QQuickItem *parent = nullptr);

    // Lays the page out from the window's size, visible or not.
    Q_INVOKABLE void onWindowResize();

    // The page's own click, for pages with controls of their own; nullptr on the others.
    Sound *sonClic = nullptr;

signals:
    // The page has just been laid out.
    void laidOut();

protected:
    void componentComplete() override;
    virtual void layout() { }
    // Runs once, after the artwork has made every child.
    virtual void setUp() { }
    // The close button's reaction; hides the page by default.
    virtual void onClose();

    // A direct child of the page by name; logs when the artwork lacks it.
    QQuickItem *part(const QString &name) const;
    void loadClic();
    // Makes `button` a button whose press or release runs onClose().
    void closeOn(QQuickItem *button, PointerEvent::Kind kind);
    // The soft white glow the pages put on their main picture, owned by the page and applied to nothing yet.
    GlowFilter *whiteGlow();
};
