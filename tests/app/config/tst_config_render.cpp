#include "configsuite.h"

#include "GUI_PageConfig.h"
#include "Main.h"
#include "apppaths.h"
#include "bulle_moteur.h"
#include "displaylist.h"
#include "holder_fixe.h"
#include "nearcompare.h"
#include "testclock.h"
#include "testmain.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

using namespace DisplayList;

// The configurator opened for "vip" in a real window, checked by its pixels: the mission's background,
// the light helicopter with its turning rotors, the weight band, and after validation the engine bubble
// on the heavy helicopter's place.
class TestConfigRender : public ConfigSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void configuratorDrawsItsPictures();

private:
    QImage grab() const { return m_app->window->grabWindow(); }
    // The picture's pixel that a holder fitted to the window shows at a window point.
    static QColor sourceAt(const QImage &picture, const QQuickItem *holder, const QPointF &windowPoint);
};

QColor TestConfigRender::sourceAt(const QImage &picture, const QQuickItem *holder, const QPointF &windowPoint)
{
    // A holder draws its picture at the picture's own size in its own coordinates.
    return picture.pixelColor(holder->mapFromScene(windowPoint).toPoint());
}

void TestConfigRender::configuratorDrawsItsPictures()
{
    QVERIFY(startConfig());
    open(QStringLiteral("vip"));
    QVERIFY(settle());
    TestClock::instance()->step(1500);
    const QString root = AppPaths::appDir() + QStringLiteral("/ressources/");
    const QImage background(root + QStringLiteral("missions/vip/vip_background.jpg"));
    const QImage light(root + QStringLiteral("missions/vip/vip_light_Main.1.png"));
    const QImage rotors(root + QStringLiteral("gui/helice_light.png"));
    QVERIFY(!background.isNull() && !light.isNull() && !rotors.isNull());
    QQuickItem *backgroundHolder = configItem("holder_background");
    QQuickItem *lightHolder = configItem("holder_light");
    QQuickItem *rotor = configItem("helice_light_instance");

    QImage frame = grab();
    QVERIFY(!frame.isNull());
    // A bare spot of the background, above the band and left of the helicopter.
    const QPointF sky(W * 0.1, H * 0.45);
    QCOMPARE(sourceAt(light, lightHolder, sky).alpha(), 0);
    QVERIFY2(distance(frame.pixelColor(sky.toPoint()), sourceAt(background, backgroundHolder, sky)) < 24,
             qPrintable(frame.pixelColor(sky.toPoint()).name()));

    // The middle of the helicopter's opaque body.
    QRect body;
    for (int y = 0; y < light.height(); y += 4) {
        for (int x = 0; x < light.width(); x += 4) {
            if (light.pixelColor(x, y).alpha() == 255)
                body |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!body.isEmpty());
    // A spot of one colour, so that the smoothing of the fit leaves it as it is.
    const auto flat = [&light](int x, int y) {
        const QColor centre = light.pixelColor(x, y);
        for (int dy = -12; dy <= 12; dy += 4) {
            for (int dx = -12; dx <= 12; dx += 4) {
                const QColor near = light.pixelColor(x + dx, y + dy);
                if (near.alpha() < 255 || distance(near, centre) > 6)
                    return false;
            }
        }
        return true;
    };
    QPointF hull;
    // Below the rotor, where only the helicopter draws.
    for (int y = body.center().y(); y < body.bottom() && hull.isNull(); y += 6) {
        for (int x = body.left(); x < body.right() && hull.isNull(); x += 6) {
            if (flat(x, y))
                hull = lightHolder->mapToScene(QPointF(x, y));
        }
    }
    QVERIFY(!hull.isNull());
    QVERIFY2(distance(frame.pixelColor(hull.toPoint()), sourceAt(light, lightHolder, hull)) < 24,
             qPrintable(frame.pixelColor(hull.toPoint()).name() + QLatin1Char(' ')
                        + sourceAt(light, lightHolder, hull).name()));

    // The rotors: a spot inside the main rotor's disc changes the frame when the overlay is hidden.
    const auto solid = [&rotors](int x, int y) {
        for (int dy = -8; dy <= 8; dy += 4) {
            for (int dx = -8; dx <= 8; dx += 4) {
                if (rotors.pixelColor(x + dx, y + dy).alpha() < 100)
                    return false;
            }
        }
        return true;
    };
    QPoint strongest;
    for (int y = 8; y < rotors.height() - 8 && strongest.isNull(); y += 2) {
        for (int x = 8; x < rotors.width() - 8 && strongest.isNull(); x += 2) {
            if (solid(x, y))
                strongest = QPoint(x, y);
        }
    }
    QVERIFY(!strongest.isNull());
    QQuickItem *rotorPicture = rotor->childItems().last();
    const QPoint rotorSpot = rotorPicture->mapToScene(QPointF(strongest)).toPoint();
    QVERIFY(QRectF(0, 0, W, H).contains(rotorSpot));
    rotor->setVisible(false);
    const QImage withoutRotors = grab();
    rotor->setVisible(true);
    QVERIFY2(distance(frame.pixelColor(rotorSpot), withoutRotors.pixelColor(rotorSpot)) > 20,
             qPrintable(frame.pixelColor(rotorSpot).name() + QLatin1Char(' ')
                        + withoutRotors.pixelColor(rotorSpot).name()));

    // The band: its dark panel beside the weight's unit.
    QQuickItem *band = configItem("bandeau");
    const QPoint bandSpot = band->mapToScene(QPointF(632, 20)).toPoint();
    const QColor panel = frame.pixelColor(bandSpot);
    QVERIFY2(panel.red() < 40 && panel.green() < 60 && panel.blue() < 100, qPrintable(panel.name()));

    // After validation, the bubble stands at the middle of the heavy helicopter's box, a third of
    // the way down: white inside its frame.
    main().onValidateConfig();
    QVERIFY(settle());
    TestClock::instance()->step(600);
    frame = grab();
    bulle_moteur *bulle = config()->bulle();
    QQuickItem *heavy = configItem("helice_heavy_instance");
    COMPARE_NEAR(bulle->x(), heavy->x() + displayWidth(heavy) / 2);
    const QPoint inside = bulle->mapToScene(QPointF(22, 130)).toPoint();
    QVERIFY2(frame.pixelColor(inside).lightness() > 240, qPrintable(frame.pixelColor(inside).name()));
    const QPoint miniature = bulle->mapToScene(QPointF(210, 130)).toPoint();
    QVERIFY2(frame.pixelColor(miniature) != frame.pixelColor(inside), qPrintable(frame.pixelColor(miniature).name()));
}

VANTREL_RENDER_TEST_MAIN(TestConfigRender)
#include "tst_config_render.moc"
