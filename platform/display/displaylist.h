#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QString>

// Display-list helpers for any QQuickItem, from artwork QML or made in C++.
namespace DisplayList {

// The family every text of the artwork uses (Debian package fonts-open-sans).
inline constexpr char FontFamily[] = "Open Sans";

// An item has content when it draws something itself (Qt's ItemHasContents flag: a Bitmap with an
// image, Rectangle, Image, Text...). Only items with content take the pointer and give a size.
bool hasContent(const QQuickItem *item);
bool isText(const QQuickItem *item);

// Bounding box of the item's content in its parent's coordinates: its own rectangle where it has
// content, united with its children's boxes (hidden children included). Empty when nothing in it
// has content.
QRectF displayBounds(const QQuickItem *item);
// The same box in the item's own coordinates; an empty rectangle when nothing in it has content.
QRectF contentRect(const QQuickItem *item);
qreal displayWidth(const QQuickItem *item);
qreal displayHeight(const QQuickItem *item);
// Scales the item (and everything in it) so that its box gets that size; an item without content
// keeps its scale. A text item is the exception: its own box gets the size and the text wraps in it.
void setDisplayWidth(QQuickItem *item, qreal width);
void setDisplayHeight(QQuickItem *item, qreal height);

// Scale and rotation about the top-left origin, carried by the item's DisplayTransform.
qreal scaleX(const QQuickItem *item);
qreal scaleY(const QQuickItem *item);
qreal rotation(const QQuickItem *item);
void setScaleX(QQuickItem *item, qreal scale);
void setScaleY(QQuickItem *item, qreal scale);
void setRotation(QQuickItem *item, qreal degrees);

// The item's own visibility flag, whatever its ancestors show: exact while its parent shows; under a
// hidden parent, the flag last given through setShown (an item never given one counts as shown, as
// artwork items are by default). Qt's isVisible() is false under any hidden ancestor.
bool isShown(const QQuickItem *item);
void setShown(QQuickItem *item, bool shown);

// The first direct child item whose objectName is `name`; never searches deeper.
QQuickItem *child(const QQuickItem *parent, const QString &name);
// Appends `item` on top of `parent`'s children (moving it to the top if it is there already).
void addChild(QQuickItem *parent, QQuickItem *item);
// Puts `item` among `parent`'s children at `index` in drawing order (0 = bottom).
void addChildAt(QQuickItem *parent, QQuickItem *item, int index);
// Takes the item out of the display list; its owner keeps it.
void removeChild(QQuickItem *parent, QQuickItem *item);

// Topmost visible, enabled item with content under a window (scene) point, searched within `root`:
// children by z then order, the last on top; hidden or disabled subtrees and points outside a
// clipping item are skipped; an item at opacity 0 is still hit. A Bitmap that hits by its pixels
// takes the point only near its drawn pixels, and a drawn pixel under the point wins over the slack
// of a picture above it.
QQuickItem *itemAt(QQuickItem *root, const QPointF &scenePosition, const QQuickItem *skip = nullptr);

} // namespace DisplayList
