#pragma once

#include "mainsuite.h"

#include <QList>
#include <QPointF>
#include <QSize>

class GUI_HotPoint;
class QQuickItem;

// A running Main over a window of 800 x 600 with a range of three options and product blades, the
// pictures they name written into the application's folder (each of its own size, so that a test
// tells them apart), and the intro over.
class PagesSuite : public MainSuite
{
protected:
    static constexpr int W = 800;
    static constexpr int H = 600;

    // The blades of the content: the range, a range without hot points, a product with a caption, a product with a
    // logo, a product whose background is missing, a product whose background and logo are missing.
    static const char RangeBlade[];
    static const char BareRangeBlade[];
    static const char CaptionBlade[];
    static const char LogoBlade[];
    static const char MissingBladeName[];
    static const char MissingLogoBlade[];

    // The sizes of the pictures written, by resource path.
    static QSize pictureSize(const QString &path);

    bool start();
    // The application on a window of that size with the shipped Content.xml and the shipped pictures
    // (the rotor scene stays the suites' own), the intro over.
    bool startShipped(const QSize &size);
    Main &main() const;
    void tap(const QString &name);
    // Until every picture asked for has come (or failed).
    bool settle();
    void press(const QPointF &at);
    void release(const QPointF &at);
    void click(QQuickItem *item);

    QList<GUI_HotPoint *> hotPointsOf(QQuickItem *page) const;
    // The positions of the page's hot points on its layer.
    QList<QPointF> positionsOf(QQuickItem *page) const;
    QPointF centreOfIcon(GUI_HotPoint *hp) const;

private:
    bool writePictures();
};
