/*
 * Draws the map at zoom 3 in a real window and compares sampled screen pixels with the pictures
 * held by the tiles themselves. For each of six view positions it sets the matrix, waits until the
 * view is settled, steps the test clock and only then grabs the window, since an earlier grab
 * could show tiles still on their way. The first URL of each checked tile goes into a set, whose
 * final size shows that the whole world was covered.
 */
#include "Map_Lorn_Provider.h"
#include "TweenLornMap.h"
#include "apppaths.h"
#include "maptile.h"
#include "testmain.h"
#include "testwindow.h"
#include "tilecache.h"

#include <QImage>
#include <QSet>

// The world drawn from the 64 local tiles of zoom 3: the view is moved over the whole 2048-pixel
// world, and every tile's pixels on the screen are compared with its picture.
class TestStationTilesRender : public QObject
{
    Q_OBJECT

    static bool close(const QColor &a, const QColor &b)
    {
        return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24
            && std::abs(a.blue() - b.blue()) <= 24;
    }

private slots:
    void theWorldIsDrawnFromItsTiles()
    {
        AppPaths::setAppDir(QStringLiteral(VANTREL_SOURCE_DIR));
        TileCache::shared().clear();
        TestWindow window(1024, 768);
        auto source = std::make_shared<Map_Lorn_Provider>(QStringLiteral("127.0.0.1"));
        auto *view = new TweenLornMap(1024, 768, true, source, MapLocation{0, 0}, 3, window.overlay());
        QVERIFY(window.showAndWait());
        QSet<QString> checked;
        // Each of the six positions shows 4 x 3 whole tiles, 72 in all. Rows 0-2 come from ty 0,
        // rows 3-5 from -768 and rows 5-7 from -1280, so row 5 is seen twice: 72 - 8 = 64
        // different tiles.
        for (const double tx : {0.0, -1024.0}) {
            for (const double ty : {0.0, -768.0, -1280.0}) {
                view->setMatrix(QTransform(8, 0, 0, 8, tx, ty));
                QTRY_VERIFY(view->isSettled());
                TestClock::instance()->step(300);
                const QImage shot = window.grabWindow();
                // Equal sizes mean one image pixel per view unit, which lets pixelColor take view
                // points below without scaling.
                QCOMPARE(shot.size(), QSize(1024, 768));
                for (const MapTile *tile : view->tiles()) {
                    const QRectF rect = QRectF(tile->position(), tile->size()).intersected(QRectF(0, 0, 1024, 768));
                    if (rect.width() < 200 || rect.height() < 200)
                        continue;
                    const QImage picture = tile->image();
                    QVERIFY2(picture.size() == QSize(256, 256),
                             qPrintable(QStringLiteral("tile %1,%2 state %3 at %4,%5")
                                            .arg(tile->row())
                                            .arg(tile->column())
                                            .arg(int(tile->state()))
                                            .arg(tile->x())
                                            .arg(tile->y())));
                    // Nine samples at the quarter points: for a whole tile 64, 128 and 192 px in,
                    // well away from the edges, where rounding could pick a neighbour's pixel.
                    for (int i = 1; i <= 3; ++i) {
                        for (int j = 1; j <= 3; ++j) {
                            const QPointF at(rect.left() + rect.width() * i / 4.0, rect.top() + rect.height() * j / 4.0);
                            const QPointF inTile = at - tile->position();
                            const QColor drawn = shot.pixelColor(at.toPoint());
                            const QColor expected = picture.pixelColor(inTile.toPoint());
                            QVERIFY2(close(drawn, expected),
                                     qPrintable(QStringLiteral("%1 at %2,%3: %4 instead of %5")
                                                    .arg(tile->urls().constFirst())
                                                    .arg(at.x())
                                                    .arg(at.y())
                                                    .arg(drawn.name(), expected.name())));
                        }
                    }
                    checked.insert(tile->urls().constFirst());
                }
            }
        }
        QCOMPARE(checked.size(), 64);
    }
};

VANTREL_RENDER_TEST_MAIN(TestStationTilesRender)
#include "tst_stationtiles_render.moc"
