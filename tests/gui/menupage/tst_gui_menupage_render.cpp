#include "GUI_PageMenu.h"
#include "glowfilter.h"
#include "menufixture.h"
#include "testmain.h"

// The menu page drawn by a GPU scene graph: the big picture keeps showing through its glow's layer.
class TestGuiMenuPageRender : public QObject, private MenuFixture
{
    Q_OBJECT

private slots:
    void cleanup() { destroy(); }

    void bigPictureDrawnWithItsGlow()
    {
        QVERIFY(create());
        QVERIFY(open(3));
        QVERIFY(page()->glow->isDrawn());
        const QImage frame = window()->grabWindow();
        QVERIFY(!frame.isNull());
        const QPointF centre = centreOf(page()->maxiPicture()) * frame.devicePixelRatio();
        const QColor seen = frame.pixelColor(centre.toPoint());
        QCOMPARE(seen.rgb(), colourOf(1).rgb());
    }
};

VANTREL_RENDER_TEST_MAIN(TestGuiMenuPageRender)
#include "tst_gui_menupage_render.moc"
