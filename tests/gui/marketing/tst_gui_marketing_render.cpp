/*
 * Writes two single-colour PNG files into a temporary application folder, loads the page in a
 * shown window, gives it those pictures, and then compares the grabbed frame with the expected
 * colour at the centre of each picture. The application folder is set through a static call, so it
 * is set before the page loads and reset once the checks have passed.
 */
#include "GUI_PageMarketing.h"
#include "apppaths.h"
#include "bitmap.h"
#include "glowfilter.h"
#include "imageloader.h"
#include "testmain.h"
#include "testwindow.h"

#include <QDir>
#include <QTemporaryDir>

// The marketing page drawn by a GPU scene graph: the engine picture keeps showing through its
// glow's layer, and the logo beside it.
class TestGuiMarketingRender : public QObject
{
    Q_OBJECT

private:
    // Maps the item's centre to scene coordinates, then multiplies by the frame's device pixel
    // ratio, because the grabbed image is addressed in physical pixels. At a ratio of 2, scene
    // point (100, 50) is read at pixel (200, 100).
    static QColor seenAt(const QImage &frame, const QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return frame.pixelColor((centre * frame.devicePixelRatio()).toPoint());
    }

private slots:
    void engineDrawnWithItsGlow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ressources/moteurs/belmo")));
        for (const auto &[file, size, colour] : {std::tuple {"maxi.png", QSize(1200, 620), QColor(Qt::red)},
                                                 std::tuple {"logo.png", QSize(600, 210), QColor(Qt::green)}}) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(colour);
            QVERIFY(picture.save(dir.filePath(QStringLiteral("ressources/moteurs/belmo/") + QLatin1String(file))));
        }
        AppPaths::setAppDir(dir.path());

        TestWindow window(1024, 768);
        QVERIFY(window.showAndWait());
        auto *page = qobject_cast<GUI_PageMarketing *>(
            window.loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/PageMarketing.qml"))));
        QVERIFY2(page, qPrintable(window.errors()));
        QCoreApplication::processEvents();
        page->onWindowResize();
        page->setMoteur(QStringLiteral("belmo"), QStringLiteral("maxi.png"), QStringLiteral("logo.png"));
        // The pictures appear some time after setMoteur returns, so the check keeps the event loop
        // running until both exist.
        QTRY_VERIFY(page->moteurPicture() && page->logoPicture());
        QVERIFY(page->glow->isDrawn());

        const QImage frame = window.grabWindow();
        QVERIFY(!frame.isNull());
        QCOMPARE(seenAt(frame, page->moteurPicture()).rgb(), QColor(Qt::red).rgb());
        QCOMPARE(seenAt(frame, page->logoPicture()).rgb(), QColor(Qt::green).rgb());
        AppPaths::setAppDir(QString());
    }
};

VANTREL_RENDER_TEST_MAIN(TestGuiMarketingRender)
#include "tst_gui_marketing_render.moc"
