/*
 * Pins down how DisplayList measures, sizes, turns, orders and hit-tests trees of QQuickItems.
 * Each test builds a small tree, by box() or from one of the QML strings loaded into a TestWindow,
 * changes it through DisplayList's static calls and compares the outcome with numbers worked out
 * by hand. Bounds are given in the coordinates of the item's parent, so an item's position is part
 * of them. The tests that look at pixels show the window first and then grab it.
 */
#include "bitmap.h"
#include "displaylist.h"
#include "displaytransform.h"
#include "glowfilter.h"
#include "testmain.h"
#include "testpictures.h"
#include "testwindow.h"

#include <QQuickItem>
#include <memory>

namespace {

// The glow is a property of the root and not a child item, so the test reads it through
// property("glow"). The other two are found by objectName, the key DisplayList::child() searches
// by.
const QByteArray ModuleArtwork = R"(
import QtQuick
import Vantrel.Display
Item {
    property GlowFilter glow: GlowFilter { color: "red"; blurX: 8 }
    Bitmap { objectName: "picture" }
    Rectangle {
        objectName: "stretched"; width: 10; height: 10
        transform: DisplayTransform { scaleX: 3; rotation: 0 }
    }
}
)";

// The panel has no size of its own; its contents alone decide its natural width, at first 100.
// textSetsItsBox() depends on this when it widens the caption.
const QByteArray PanelArtwork = R"(
import QtQuick
Item {
    Item {
        objectName: "panel"
        Rectangle { width: 100; height: 100 }
        Text { objectName: "caption"; width: 100; height: 20; text: "Vantrel engines"; font.family: "Open Sans" }
    }
}
)";

// Sets no size: the item takes it from the image. The picture is opaque blue throughout, so it is
// hit over its whole area, and the glow test can look for that blue.
Bitmap *box(QQuickItem *parent, qreal x, qreal y, int w, int h, const QString &name = QString())
{
    auto *b = new Bitmap(parent);
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    b->setImage(image);
    b->setPosition(QPointF(x, y));
    b->setObjectName(name);
    return b;
}

void compareRect(const QRectF &actual, const QRectF &expected)
{
    // Turns go through sine and cosine, so an edge meant to lie at 50 may come out a hair beside
    // it; exact comparison would then fail. A mismatch marks the running test as failed, but
    // QVERIFY2 returns only from this helper, so the caller carries on.
    const qreal tolerance = 1e-4;
    QVERIFY2(qAbs(actual.x() - expected.x()) < tolerance && qAbs(actual.y() - expected.y()) < tolerance
                 && qAbs(actual.width() - expected.width()) < tolerance
                 && qAbs(actual.height() - expected.height()) < tolerance,
             qPrintable(QStringLiteral("actual %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
}

// A 20 x 40 picture: an opaque head over rows 0 to 19, below it a one-pixel needle in column 10 down
// to row 29, and nothing drawn further down but a faint haze.
QImage pinPicture()
{
    QImage image(20, 40, QImage::Format_ARGB32);
    // Alpha 8 of 255 is not zero, so these pixels do hold something. The hit test still has to
    // treat them as see-through, which the row "see-through, far from the drawing" relies on.
    image.fill(QColor(0, 0, 0, 8));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Column 10 spans x 10 to 11. With the picture at x 100 the needle covers 110 to 111,
            // and distances beside it count from 111 on the right.
            if (y < 20 || x == 10)
                image.setPixelColor(x, y, Qt::red);
        }
    }
    return image;
}

} // namespace

class TestDisplayList : public QObject
{
    Q_OBJECT

private slots:
    void qmlModuleTypesFromArtwork()
    {
        TestWindow window(200, 100);
        QQuickItem *root = window.loadArtwork(ModuleArtwork);
        QVERIFY2(root, qPrintable(window.errors()));
        QVERIFY(qobject_cast<Bitmap *>(DisplayList::child(root, QStringLiteral("picture"))));
        QQuickItem *stretched = DisplayList::child(root, QStringLiteral("stretched"));
        // The factor comes from the DisplayTransform in the item's transform list, and the display
        // width is the item's width times it: 10 * 3 = 30.
        QCOMPARE(DisplayList::scaleX(stretched), 3.0);
        QCOMPARE(DisplayList::displayWidth(stretched), 30.0);
        auto *glow = root->property("glow").value<GlowFilter *>();
        QVERIFY(glow);
        QCOMPARE(glow->color(), QColor(Qt::red));
        QCOMPARE(glow->blurX(), 8.0);
    }

    void boundsUniteChildren_data()
    {
        QTest::addColumn<bool>("hideOne");
        QTest::newRow("all visible") << false;
        QTest::newRow("hidden child still counted") << true;
    }

    // Within the container the children span x -10 to 105 and y 5 to 70, which makes 115 x 65.
    // Adding the container's position (10, 20) puts the corner at (0, 25). Were the hidden child
    // left out, the result would be 100 x 50 at (15, 25).
    void boundsUniteChildren()
    {
        QFETCH(bool, hideOne);
        QQuickItem root;
        auto *container = new QQuickItem(&root);
        container->setPosition(QPointF(10, 20));
        box(container, 5, 5, 100, 50);
        Bitmap *low = box(container, -10, 40, 30, 30);
        low->setVisible(!hideOne);
        compareRect(DisplayList::displayBounds(container), QRectF(0, 25, 115, 65));
        QCOMPARE(DisplayList::displayWidth(container), 115.0);
        QCOMPARE(DisplayList::displayHeight(container), 65.0);
    }

    // A plain QQuickItem draws nothing, so its 300 x 200 size does not count and the display width
    // is 0. Setting a width then has no natural width to divide by, and the scale must stay at 1
    // instead of becoming infinite.
    void boundsOfItemsWithoutContent()
    {
        QQuickItem root;
        auto *empty = new QQuickItem(&root);
        empty->setSize(QSizeF(300, 200));
        QCOMPARE(DisplayList::displayWidth(empty), 0.0);
        DisplayList::setDisplayWidth(empty, 100);
        QCOMPARE(DisplayList::scaleX(empty), 1.0);
        QCOMPARE(empty->width(), 300.0);
    }

    // The children span x 0 to 110 and y 0 to 100, so a width of 220 means scale 220 / 110 = 2 and
    // a height of 50 means 50 / 100 = 0.5. The inner picture at x 10 moves to 20 and measures 200
    // x 20.
    void settingSizeScalesWithChildren()
    {
        QQuickItem root;
        auto *container = new QQuickItem(&root);
        Bitmap *inner = box(container, 10, 0, 100, 40);
        box(container, 0, 60, 50, 40);
        DisplayList::setDisplayWidth(container, 220);
        DisplayList::setDisplayHeight(container, 50);
        QCOMPARE(DisplayList::scaleX(container), 2.0);
        QCOMPARE(DisplayList::scaleY(container), 0.5);
        compareRect(DisplayList::displayBounds(container), QRectF(0, 0, 220, 50));
        compareRect(inner->mapRectToItem(&root, QRectF(0, 0, 100, 40)), QRectF(20, 0, 200, 20));
        // QQuickItem's own size is untouched: the display size is a separate view of it.
        QCOMPARE(inner->width(), 100.0);
    }

    // A size of 0 squashes the item; a later size brings it back, on each axis alone.
    void sizeComesBackFromZero()
    {
        QQuickItem root;
        auto *container = new QQuickItem(&root);
        container->setPosition(QPointF(5, 7));
        box(container, 10, 0, 100, 40);
        DisplayList::setDisplayWidth(container, 0);
        DisplayList::setDisplayHeight(container, 0);
        QCOMPARE(DisplayList::scaleX(container), 0.0);

        // The new scale has to come from the unscaled contents, because the current display width
        // is 0 and cannot be divided by: 220 / 100 = 2.2. The height is still 0 at this point,
        // which shows that the axes do not touch each other.
        DisplayList::setDisplayWidth(container, 220);
        QCOMPARE(DisplayList::scaleX(container), 2.2);
        QCOMPARE(DisplayList::scaleY(container), 0.0);
        DisplayList::setDisplayHeight(container, 20);
        // The child's offset is scaled too, so the left edge is 5 + 10 * 2.2 = 27, while the scale
        // of 20 / 40 = 0.5 leaves the top at 7.
        compareRect(DisplayList::displayBounds(container), QRectF(27, 7, 220, 20));
    }

    void scaleAndRotationAboutTopLeft_data()
    {
        QTest::addColumn<qreal>("sx");
        QTest::addColumn<qreal>("sy");
        QTest::addColumn<qreal>("degrees");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("none") << 1.0 << 1.0 << 0.0 << QRectF(100, 100, 100, 50);
        QTest::newRow("non-uniform") << 2.0 << 3.0 << 0.0 << QRectF(100, 100, 200, 150);
        // A positive angle turns clockwise on screen about the top-left corner: the 50 of height
        // now reaches left from x 100 to 50, and the 100 of width reaches down from y 100 to 200.
        QTest::newRow("quarter turn") << 1.0 << 1.0 << 90.0 << QRectF(50, 100, 50, 100);
        // Fixes the order of the two steps. Scaling first gives 200 x 150, which turned is 150 x
        // 200; turning first and scaling afterwards would give 100 x 300.
        QTest::newRow("scale then turn") << 2.0 << 3.0 << 90.0 << QRectF(-50, 100, 150, 200);
        // A negative scale flips the item over its left edge, so it covers x 0 to 100; the bounds
        // still report a positive width.
        QTest::newRow("mirrored") << -1.0 << 1.0 << 0.0 << QRectF(0, 100, 100, 50);
    }

    void scaleAndRotationAboutTopLeft()
    {
        QFETCH(qreal, sx);
        QFETCH(qreal, sy);
        QFETCH(qreal, degrees);
        QFETCH(QRectF, expected);
        QQuickItem root;
        Bitmap *b = box(&root, 100, 100, 100, 50);
        DisplayList::setScaleX(b, sx);
        DisplayList::setScaleY(b, sy);
        DisplayList::setRotation(b, degrees);
        compareRect(DisplayList::displayBounds(b), expected);
        QCOMPARE(DisplayList::rotation(b), degrees);
    }

    // The child at (10, 10) lands at (20, 40), since the parent's scale applies to positions as
    // well as sizes. The parent's bounds include it: contents of 20 x 20 times 2 and 4 give 40 x
    // 80.
    void childrenFollowParentScale()
    {
        QQuickItem root;
        Bitmap *parent = box(&root, 0, 0, 10, 10);
        Bitmap *child = box(parent, 10, 10, 10, 10);
        DisplayList::setScaleX(parent, 2);
        DisplayList::setScaleY(parent, 4);
        compareRect(child->mapRectToItem(&root, QRectF(0, 0, 10, 10)), QRectF(20, 40, 20, 40));
        compareRect(DisplayList::displayBounds(parent), QRectF(0, 0, 40, 80));
    }

    void hitTestFollowsTransform_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("target");
        QTest::newRow("inside the turned bar") << QPointF(90, 150) << "bar";
        // Lies within the unturned box, x 100 to 200 and y 100 to 120, so a hit test that ignored
        // the rotation would answer "bar".
        QTest::newRow("where the bar lay before turning") << QPointF(150, 110) << "";
        // This point is inside the turned bar too, so the row also shows that a child wins over
        // its parent.
        QTest::newRow("child turned with the bar") << QPointF(90, 195) << "tip";
        QTest::newRow("child of a scaled container") << QPointF(235, 235) << "inner";
    }

    // A bar 100 x 20 at (100, 100) turned a quarter about its top-left corner covers x 80..100 and
    // y 100..200, its child at (90, 5) x 85..95 and y 190..200. A 10 x 10 child at (10, 10) of a
    // container at (200, 200) scaled twice covers x and y 220..240.
    void hitTestFollowsTransform()
    {
        QFETCH(QPointF, point);
        QFETCH(QString, target);
        TestWindow window(400, 400);
        Bitmap *bar = box(window.overlay(), 100, 100, 100, 20, QStringLiteral("bar"));
        box(bar, 90, 5, 10, 10, QStringLiteral("tip"));
        DisplayList::setRotation(bar, 90);
        auto *container = new QQuickItem(window.overlay());
        container->setPosition(QPointF(200, 200));
        box(container, 10, 10, 10, 10, QStringLiteral("inner"));
        DisplayList::setScaleX(container, 2);
        DisplayList::setScaleY(container, 2);
        QQuickItem *found = DisplayList::itemAt(window.overlay(), point);
        // A null result is compared as an empty name, which is how the rows say that nothing is
        // hit.
        QCOMPARE(found ? found->objectName() : QString(), target);
    }

    void bitmapHitsByItsPixels_data()
    {
        QTest::addColumn<bool>("byPixels");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("pinAbove");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("target");
        QTest::newRow("head") << true << 1.0 << false << QPointF(105, 105) << "pin";
        QTest::newRow("needle") << true << 1.0 << false << QPointF(110.5, 125) << "pin";
        // Row 36 of the picture holds only haze, and the needle ended at y 130, 6 px higher, so
        // the item below is found.
        QTest::newRow("see-through, far from the drawing") << true << 1.0 << false << QPointF(110, 136) << "under";
        // A near miss still counts: the needle's edge is at 111, so this point is 3 px off and
        // hits, while the next row, 6 px off, falls through. The limit lies between the two.
        QTest::newRow("3 px beside the needle") << true << 1.0 << false << QPointF(114, 125) << "pin";
        QTest::newRow("6 px beside the needle") << true << 1.0 << false << QPointF(117, 125) << "under";
        // The same kind of haze pixel, at (17, 36) in the picture, is a hit here, because without
        // setHitByPixels(true) the whole 20 x 40 box counts.
        QTest::newRow("whole box when not asked") << false << 1.0 << false << QPointF(117, 136) << "pin";
        QTest::newRow("scaled: 3 window px beside") << true << 2.0 << false << QPointF(125, 150) << "pin";
        // The slack is measured in window pixels and not in picture pixels. At scale 2 the needle
        // covers x 120 to 122, so 128 is 6 window pixels away but only 3 picture pixels, a
        // distance that would still hit if it were measured in the picture.
        QTest::newRow("scaled: 6 window px beside") << true << 2.0 << false << QPointF(128, 150) << "under";
        // The upper pin's needle at x 115 is 3 px away, close enough to hit by slack alone, but
        // the lower pin has its opaque head right under the point. A drawn pixel goes before a
        // near miss, even one higher in the stack.
        QTest::newRow("drawn pixel beats slack above") << true << 1.0 << true << QPointF(112, 105) << "pin";
    }

    // A pin picture at (100, 100) over an opaque box; another pin, drawn above it, has its needle
    // at x 115 from y 100 to 110.
    void bitmapHitsByItsPixels()
    {
        QFETCH(bool, byPixels);
        QFETCH(qreal, scale);
        QFETCH(bool, pinAbove);
        QFETCH(QPointF, point);
        QFETCH(QString, target);
        TestWindow window(300, 300);
        box(window.overlay(), 80, 80, 100, 150, QStringLiteral("under"));
        auto *pin = new Bitmap(window.overlay());
        pin->setObjectName(QStringLiteral("pin"));
        pin->setImage(pinPicture());
        pin->setPosition(QPointF(100, 100));
        pin->setHitByPixels(byPixels);
        DisplayList::setScaleX(pin, scale);
        DisplayList::setScaleY(pin, scale);
        // Created last under the same parent, this pin is stacked above the first one.
        if (pinAbove) {
            auto *other = new Bitmap(window.overlay());
            other->setObjectName(QStringLiteral("other"));
            other->setImage(pinPicture());
            other->setPosition(QPointF(105, 80));
            other->setHitByPixels(true);
        }
        QQuickItem *found = DisplayList::itemAt(window.overlay(), point);
        QCOMPARE(found ? found->objectName() : QString(), target);
    }

    void textSetsItsBox()
    {
        TestWindow window(400, 300);
        QQuickItem *root = window.loadArtwork(PanelArtwork);
        QVERIFY2(root, qPrintable(window.errors()));
        QQuickItem *panel = DisplayList::child(root, QStringLiteral("panel"));
        QQuickItem *caption = DisplayList::child(panel, QStringLiteral("caption"));
        QVERIFY(DisplayList::isText(caption));
        // For a text the size goes to the item's own width and height and the scale stays at 1, so
        // the letters are not stretched.
        DisplayList::setDisplayWidth(caption, 300);
        DisplayList::setDisplayHeight(caption, 60);
        QCOMPARE(caption->width(), 300.0);
        QCOMPARE(caption->height(), 60.0);
        QCOMPARE(DisplayList::scaleX(caption), 1.0);
        QCOMPARE(DisplayList::scaleY(caption), 1.0);
        // A container holding the text still scales it with everything else.
        DisplayList::setDisplayWidth(panel, 150);
        // The caption is now the widest thing in the panel at 300, hence 150 / 300 = 0.5. The 100
        // wide rectangle alone would have given 1.5.
        QCOMPARE(DisplayList::scaleX(panel), 0.5);
        QCOMPARE(caption->width(), 300.0);
    }

    void childLookupIsDirectOnly()
    {
        QQuickItem root;
        auto *page = new QQuickItem(&root);
        auto *frame = new QQuickItem(page);
        frame->setObjectName(QStringLiteral("frame"));
        auto *nested = new QQuickItem(frame);
        nested->setObjectName(QStringLiteral("close_instance"));
        // The name exists two levels below the page and must not be found from there; a caller
        // goes down one level at a time, as the next check does through the frame. A null parent
        // gives null, so such lookups can be chained.
        QCOMPARE(DisplayList::child(page, QStringLiteral("close_instance")), nullptr);
        QCOMPARE(DisplayList::child(frame, QStringLiteral("close_instance")), nested);
        QCOMPARE(DisplayList::child(page, QStringLiteral("frame")), frame);
        QCOMPARE(DisplayList::child(nullptr, QStringLiteral("frame")), nullptr);
    }

    void addChildOnTopAndRemove()
    {
        QQuickItem parent;
        Bitmap *a = box(&parent, 0, 0, 10, 10, QStringLiteral("a"));
        Bitmap *b = box(&parent, 0, 0, 10, 10, QStringLiteral("b"));
        // Adding an item that is already a child moves it to the end of the list, which is the
        // top, and does not list it twice.
        DisplayList::addChild(&parent, a);
        QCOMPARE(parent.childItems(), QList<QQuickItem *>({b, a}));
        auto *c = new Bitmap;
        // Index 0 is the bottom of the stack, so c comes before both others.
        DisplayList::addChildAt(&parent, c, 0);
        QCOMPARE(parent.childItems(), QList<QQuickItem *>({c, b, a}));
        DisplayList::removeChild(&parent, c);
        QCOMPARE(parent.childItems(), QList<QQuickItem *>({b, a}));
        QCOMPARE(c->parentItem(), nullptr);
        // removeChild() only detaches the item, and c was made without a parent, so the test has
        // to delete it itself.
        delete c;
    }

    void bitmapTakesImageSize()
    {
        Bitmap b;
        QVERIFY(!DisplayList::hasContent(&b));
        // QQuickItem starts with smoothing on; a Bitmap has it off until asked.
        QVERIFY(!b.smooth());
        b.setImage(QImage(64, 32, QImage::Format_ARGB32));
        QCOMPARE(b.size(), QSizeF(64, 32));
        QVERIFY(DisplayList::hasContent(&b));
        QCOMPARE(DisplayList::displayWidth(&b), 64.0);
        b.clear();
        QVERIFY(!DisplayList::hasContent(&b));
        QCOMPARE(b.size(), QSizeF(0, 0));
    }

    void bitmapSmoothing_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::newRow("pixels as they are") << false;
        QTest::newRow("smoothed") << true;
    }

    // Two pixels, black and white, are blown up to 200 x 100 and fill the window. Without
    // smoothing, row 50 holds only those two values; with it, a ramp of greys runs between them.
    // The limits 40 and 215 keep slightly-off black or white from counting as grey.
    void bitmapSmoothing()
    {
        QFETCH(bool, smooth);
        TestWindow window(200, 100);
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixelColor(0, 0, Qt::black);
        image.setPixelColor(1, 0, Qt::white);
        auto *b = new Bitmap(window.overlay());
        b->setImage(image);
        b->setSmooth(smooth);
        DisplayList::setScaleX(b, 100);
        DisplayList::setScaleY(b, 100);
        QVERIFY(window.showAndWait());
        const QImage shot = window.grabWindow();
        bool intermediate = false;
        for (int x = 0; x < 200; ++x) {
            const int grey = qGray(shot.pixel(x, 50));
            intermediate = intermediate || (grey > 40 && grey < 215);
        }
        QCOMPARE(intermediate, smooth);
    }

    void glowKeptButNotDrawnOnSoftware()
    {
        // A precondition: the test must run on the software renderer. There the filter keeps its
        // item and settings, but the item's layer stays off, so the point (30, 30) inside the
        // first box remains plain blue.
        QVERIFY(!GlowFilter::canDraw());
        TestWindow window(200, 100);
        Bitmap *a = box(window.overlay(), 10, 10, 50, 50);
        Bitmap *b = box(window.overlay(), 100, 10, 50, 50);
        GlowFilter glow;
        glow.setColor(QColor(0xFFFFFF));
        glow.setOpacity(0.75);
        glow.setBlurX(15);
        glow.setBlurY(15);
        glow.setQuality(GlowFilter::Medium);
        glow.apply(a);
        QCOMPARE(GlowFilter::on(a), &glow);
        QCOMPARE(glow.item(), a);
        QVERIFY(!glow.isDrawn());
        QVERIFY(!a->property("layer").value<QObject *>()->property("enabled").toBool());
        QVERIFY(window.showAndWait());
        QCOMPARE(pixel(window, 30, 30), QColor(Qt::blue));
        QCOMPARE(glow.opacity(), 0.75);
        QCOMPARE(glow.quality(), GlowFilter::Medium);

        // A filter belongs to one item at a time: applying it to b releases a, with no remove()
        // needed in between.
        glow.apply(b);
        QCOMPARE(GlowFilter::on(a), nullptr);
        QCOMPARE(GlowFilter::on(b), &glow);
        glow.remove();
        QCOMPARE(GlowFilter::on(b), nullptr);
        QCOMPARE(glow.item(), nullptr);

        glow.apply(a);
        // The filter outlives its item here and has to forget it, otherwise item() would return a
        // dangling pointer.
        delete a;
        QCOMPARE(glow.item(), nullptr);
    }
};

VANTREL_TEST_MAIN(TestDisplayList)
#include "tst_displaylist.moc"
