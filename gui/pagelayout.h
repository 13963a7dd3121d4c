#pragma once

#include <QtGlobal>

class QQuickItem;

// The fitting rules every page uses, and the window size they read (W x H from the stage).
namespace PageLayout {

qreal windowWidth();
qreal windowHeight();
// Whether there is a window size to lay out for: a layout for an empty window would scale items to
// nothing, from which they could not be sized again.
bool hasWindowSize();

// Scales the item uniformly to the largest size within f x W by f x H (it may grow).
void resizeClip(QQuickItem *item, qreal f);
// Shrinks the picture uniformly to width f x W if it is wider, then to height f x H if it is higher.
void reduireTaille(QQuickItem *picture, qreal f);

// The frame shared by the menu, product and configurator pages: the side brackets `crochet_gauche`
// and `crochet_droite`, and `close_instance` in the top-right corner.
void layoutFrame(QQuickItem *page);

} // namespace PageLayout
