#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ImageLoader;

// The thumbnail carousel of the menu page. Its child `holder` holds one thumbnail per option, in
// slots of image_width + image_paddle; a move slides every thumbnail by one slot in 0.5 s, the one
// leaving at an end wrapping round to the other.
class miniatures_menu : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MiniaturesMenuRoot)

public:
    static constexpr double MOVE_SECONDS = 0.5;

    explicit miniatures_menu(QQuickItem *parent = nullptr);

    // Clears the carousel and loads the thumbnails one after another, in list order.
    void addMinis(const QStringList &paths);
    // Takes the slot sizes from the window's width.
    void onWindowsResize();
    // One slot to the left: the first thumbnail wraps to the last slot.
    void GoLeft();
    // One slot to the right: the last thumbnail wraps to the first slot.
    void GoRight();

    // The slot step S, with the sizes of the moment.
    unsigned slotStep() const { return image_width + image_paddle; }
    QQuickItem *holder() const;
    // The thumbnails in slot order (the holder's children).
    QList<QQuickItem *> thumbnails() const;
    // Whether a move may start: none is running and every option has its place in the holder.
    bool canMove() const;

    unsigned image_width = 200;
    unsigned image_paddle = 30;
    QList<qreal> Array_X_Mini;
    unsigned xmax = 0;
    QStringList images_minis;
    unsigned num_mini = 0;
    QPointer<QQuickItem> imageTemp;
    bool bOnTranslation = false;
    ImageLoader *loader = nullptr;

signals:
    // A loaded thumbnail has been placed in the holder.
    void thumbnailPlaced(QQuickItem *thumbnail);

private:
    void onMiniLoaded(const QImage &picture);
    void onMiniFailed(const QString &error);
    // Puts an item at the next slot and records that slot.
    void place(QQuickItem *thumbnail);
    void clear();
    // Takes the lock of a turn and returns the thumbnails to move; none while a turn runs or nothing is placed.
    QList<QQuickItem *> startTurn();
    // Slides the thumbnails that stay in view by dx, fully shown.
    static void slide(const QList<QQuickItem *> &items, qreal dx);
};
