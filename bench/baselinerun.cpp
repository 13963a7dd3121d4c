/*
 * Loads one model into a Scene, waits for it, places the camera, then takes two spans with one
 * probe: three seconds with nothing animated and six with a node turning. Each figure goes to the
 * report as soon as it is known, so a failed load leaves at most start.firstFrame behind. The keys
 * are those the report's table looks up, so a renamed key drops out of the comparison.
 */
#include "baselinerun.h"

#include "benchprobe.h"
#include "benchreport.h"
#include "framepacer.h"
#include "scene.h"

#include <QQuickWindow>
#include <QVariantAnimation>
#include <cstdio>

int runBaseline(const BenchOptions &options, BenchReport &report)
{
    QQuickWindow window;
    window.setTitle(QStringLiteral("bare scene"));
    window.setColor(Qt::black);
    window.resize(options.windowSize);
    // Made before the window is shown, so that its record includes the very first frame.
    BenchProbe probe(&window);
    Scene scene(&window);
    // The bare view draws at Qt's own pace.
    delete FramePacer::of(&window);
    bool loaded = false;
    // Connected before load() is called, so a signal sent during that call still sets the flag.
    QObject::connect(&scene, &Scene::loaded, &window, [&loaded] { loaded = true; });
    scene.load(QStringLiteral("ressources/turbine_mix_36.glb"));
    window.show();

    if (!awaitStart(&probe, report, options.spawned, [&loaded] { return loaded; })) {
        std::fprintf(stderr, "bare scene: the scene did not load\n");
        return 1;
    }
    report.put(QStringLiteral("start.sceneLoaded"), BenchProbe::ms(options.spawned, BenchProbe::Clock::now()));

    // The application's camera: 33 units in front of the pivot.
    const SceneNode pivot = scene.findNode(QStringLiteral("CameraPivot"));
    scene.camera().setParentNode(pivot, QVector3D(0, 0, 33), QVector3D(0, 0, 0));
    scene.setFarPlane(100);
    scene.setNearPlane(1);
    scene.setFieldOfView(22);
    scene.setViewRect(QRectF(QPointF(0, 0), QSizeF(window.size())));
    // The frames caused by placing the camera pass in this second and stay out of the rest
    // figures.
    BenchProbe::runFor(1000);
    const FrameSpan still = measureFor(&probe, 3000);
    report.put(QStringLiteral("rest.fps"), still.fps());
    report.put(QStringLiteral("rest.cpu"), still.cpuPercent());

    SceneNode floor = scene.findNode(QStringLiteral("etage_1"));
    QVariantAnimation spin;
    spin.setStartValue(0.0);
    spin.setEndValue(360.0);
    spin.setDuration(4000);
    spin.setLoopCount(-1);
    // Only z is replaced; x and y are read back from the node at each step. At 360 degrees in 4
    // seconds, the 6-second span covers one and a half turns.
    QObject::connect(&spin, &QVariantAnimation::valueChanged, &window, [&floor](const QVariant &angle) {
        QVector3D rotation = floor.eulerRotation();
        rotation.setZ(angle.toFloat());
        floor.setEulerRotation(rotation);
    });
    spin.start();
    BenchProbe::runFor(500);
    const FrameSpan moving = measureFor(&probe, 6000);
    putSpan(report, QStringLiteral("moving"), moving);
    // Read while the node still turns; the table sets it against the application's mem.afterPages.
    report.put(QStringLiteral("mem.spinning"), BenchProbe::residentMb());
    spin.stop();
    return 0;
}
