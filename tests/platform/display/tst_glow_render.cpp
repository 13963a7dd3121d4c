#include "bitmap.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "testmain.h"
#include "testwindow.h"

#include <QQuickItem>

// The glow is drawn only by a GPU scene graph: this suite renders through OpenGL under Xvfb.
class TestGlowRender : public QObject
{
    Q_OBJECT

private slots:
    void glowDrawsAroundTheItemAndGoesAway()
    {
        TestWindow window(200, 120);
        auto *item = new Bitmap(window.overlay());
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        item->setImage(image);
        item->setPosition(QPointF(80, 40));
        QVERIFY(window.showAndWait());
        QVERIFY(GlowFilter::canDraw(item));
        // The square covers x 80 to 120 and y 40 to 80, so (76, 60) is background 4 pixels to its
        // left, within reach of a blur of 16.
        const QColor before = window.grabWindow().pixelColor(76, 60);

        GlowFilter glow;
        glow.setColor(Qt::red);
        glow.setOpacity(1);
        glow.setBlurX(16);
        glow.setBlurY(16);
        glow.setQuality(GlowFilter::High);
        glow.apply(item);
        QVERIFY(glow.isDrawn());
        const QColor lit = window.grabWindow().pixelColor(76, 60);
        // Asks only for a clear lead of red over green, because the exact blurred shade depends on
        // the renderer. The next check shows that the background had plenty of green beforehand,
        // so the change comes from the glow.
        QVERIFY2(lit.red() > lit.green() + 40, qPrintable(lit.name()));
        QVERIFY2(before.green() > 200, qPrintable(before.name()));
        QCOMPARE(window.grabWindow().pixelColor(100, 60), QColor(Qt::blue));

        glow.remove();
        QVERIFY(!glow.isDrawn());
        QCOMPARE(window.grabWindow().pixelColor(76, 60), before);
    }

    // A holder draws nothing itself: its picture is a child, scaled with the holder. The glow's layer
    // must still show all of it, where the display list puts it, also when the picture comes later.
    void glowingHolderShowsWhatItHolds()
    {
        TestWindow window(300, 200);
        auto *holder = new QQuickItem(window.overlay());
        holder->setPosition(QPointF(40, 30));
        QVERIFY(window.showAndWait());
        GlowFilter glow;
        glow.setColor(Qt::white);
        glow.setBlurX(15);
        glow.setBlurY(15);
        glow.apply(holder);
        QVERIFY(glow.isDrawn());

        auto *picture = new Bitmap;
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(QColor(200, 40, 40));
        picture->setImage(image);
        DisplayList::addChild(holder, picture);
        DisplayList::setDisplayWidth(holder, 200);
        DisplayList::setDisplayHeight(holder, 100);
        const QRectF box = holder->mapRectToScene(DisplayList::displayBounds(picture));
        QCOMPARE(box, QRectF(40, 30, 200, 100));

        const QImage frame = window.grabWindow();
        for (const QPointF &inside : {box.center(), box.topLeft() + QPointF(4, 4), box.bottomRight() - QPointF(4, 4)})
            QCOMPARE(frame.pixelColor(inside.toPoint()).rgb(), QColor(200, 40, 40).rgb());
    }
};

VANTREL_RENDER_TEST_MAIN(TestGlowRender)
#include "tst_glow_render.moc"
