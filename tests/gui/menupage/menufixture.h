#pragma once

#include "pagefixture.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class GUI_PageMenu;
class miniatures_menu;

// The menu page made from its real artwork in a window of its own, with the application's folder in
// a scratch directory where the range's pictures are written, one colour per option, and sounds
// recorded.
class MenuFixture : public PageFixture
{
public:
    bool create(int width = 1024, int height = 768);

    GUI_PageMenu *page() const;
    miniatures_menu *carousel() const;

    // The colour of option i's thumbnail and big picture.
    static QColor colourOf(int option);
    // Writes a picture of one colour under the application's folder, unless it is there already, and
    // returns its path there.
    QString writePicture(const QString &relativePath, const QSize &size, const QColor &colour);
    // Thumbnail and big-picture paths of n options, written on first use.
    QStringList minis(int n);
    QStringList maxis(int n);

    // Fills and shows the page as the controller does when a menu blade is tapped, waits for the
    // thumbnails and the big picture, then lays the page out (as the first hot point's addHP would).
    bool open(int n);

    // The colour a picture shows, or an invalid colour when it shows none.
    static QColor colourShown(const QQuickItem *picture);
    // The colours of the carousel's thumbnails, in slot order.
    QList<QColor> thumbnailColours() const;
    // The big picture's colour once it has arrived.
    QColor maxiColour() const;
    // Whether every thumbnail stands at its recorded slot, fully shown.
    bool thumbnailsAtSlots() const;

    // Lets the running move and the wrapping thumbnail's fade end.
    static void settle();
};
