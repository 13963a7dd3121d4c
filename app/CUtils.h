#pragma once

class QQuickItem;

// The fades that every page control uses; both return at once and animate afterwards.
class CUtils
{
public:
    // Shows a hidden item and raises its opacity from 0 to 1 over `temps` seconds. A visible item, even
    // one still fading out, is left alone.
    void FadeIn(QQuickItem *clip, double temps);
    // Lowers a visible item's opacity to 0 over `temps` seconds, then hides it and sets its opacity back
    // to 1. Until then it stays visible and keeps taking the pointer.
    void FadeOut(QQuickItem *clip, double temps);
};
