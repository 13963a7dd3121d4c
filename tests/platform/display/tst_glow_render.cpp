/*
 * Compares pixels before, during and after a glow is applied to a blue square, to show that it is
 * drawn outside the square and leaves no trace once removed.
 */
#include "bitmap.h"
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
};

VANTREL_RENDER_TEST_MAIN(TestGlowRender)
#include "tst_glow_render.moc"
