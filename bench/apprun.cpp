/*
 * Drives the whole application in a real window with synthetic mouse input and reports start-up
 * times, frame figures, CPU load and memory. run goes through fixed stages, each leaving the state
 * that the next one needs: scene loaded and intro playing, intro ended by a tap, menu flung and
 * levelled, menu at rest, then the pages. Only startUp and openPages can make the result 1; a miss
 * in another stage leaves figures out of the report and the run goes on.
 */
#include "apprun.h"

#include "Main.h"
#include "benchreport.h"

#include <QDir>
#include <QTest>
#include <cstdio>

AppRun::AppRun(const BenchOptions &options, BenchReport &report)
    : m_options(options)
    , m_report(report)
    , m_probe(&m_window)
{
    m_window.setTitle(QStringLiteral("Vantrel"));
    m_window.resize(options.windowSize);
}

// Destroying the owned Main needs its full definition, which Main.h gives here.
AppRun::~AppRun() = default;

int AppRun::run()
{
    if (!startUp())
        return 1;
    endIntro();
    moveMenu();
    restMenu();
    return openPages() ? 0 : 1;
}

bool AppRun::startUp()
{
    bool loaded = false;
    m_main = std::make_unique<Main>(&m_window);
    QObject::connect(m_main->scene, &Scene::loaded, &m_window, [this, &loaded] {
        if (loaded)
            return;
        loaded = true;
        m_report.put(QStringLiteral("start.sceneLoaded"), BenchProbe::ms(m_options.spawned, BenchProbe::Clock::now()));
        m_report.put(QStringLiteral("mem.beforeIntro"), BenchProbe::residentMb());
    });
    m_window.show();

    if (!awaitStart(&m_probe, m_report, m_options.spawned, [&loaded] { return loaded; })) {
        std::fprintf(stderr, "application: the scene did not load\n");
        return false;
    }
    // Playing: the first picture of the intro has reached the plane and then the screen.
    BenchProbe::Clock::time_point at;
    const bool playing = BenchProbe::runUntil(
        [this] { return m_main->videoPlane && m_main->videoPlane->hasFrame(); }, 20000);
    // An intro that never shows is not fatal: a line is printed, "start.introPlaying" is left out,
    // and the run goes on.
    if (playing && m_probe.waitForFrameAfter(BenchProbe::Clock::now(), 5000, &at))
        m_report.put(QStringLiteral("start.introPlaying"), BenchProbe::ms(m_options.spawned, at));
    else
        std::fprintf(stderr, "application: no intro picture was shown\n");
    BenchProbe::runFor(1500);
    return true;
}

void AppRun::endIntro()
{
    const QPointF centre(m_window.width() / 2.0, m_window.height() / 2.0);
    QTest::mousePress(&m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    const BenchProbe::Clock::time_point released = BenchProbe::Clock::now();
    QTest::mouseRelease(&m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // A frame that the window was drawing while the release ran still shows the intro.
    const BenchProbe::Clock::time_point handled = BenchProbe::Clock::now();
    BenchProbe::Clock::time_point at;
    // The frame must come after the release was handled, yet its time counts from the release:
    // handled at 40 ms and drawn at 55 ms gives 40 for "start.introRelease" and 55 for
    // "start.menuFrame".
    if (m_probe.waitForFrameAfter(handled, 5000, &at))
        m_report.put(QStringLiteral("start.menuFrame"), BenchProbe::ms(released, at));
    m_report.put(QStringLiteral("start.introRelease"), BenchProbe::ms(released, handled));
    // Past the floor hint that follows the intro (3 s, then 3.1 s), so that the menu comes to rest.
    BenchProbe::runFor(7000);
    m_report.put(QStringLiteral("mem.afterIntro"), BenchProbe::residentMb());
    shoot(QStringLiteral("menu"));
}

void AppRun::moveMenu()
{
    // A blade of floor 1, the floor the drags turn.
    const QPointF start = findPoint([](const SceneNode &node) {
        // Accepts a hit on the floor node itself or on a direct child of it.
        return node.name() == QLatin1String("etage_1") || node.parent().name() == QLatin1String("etage_1");
    });

    // Three flings of the longest spin, each with a drag down that tilts the camera, which then levels.
    // Only the intervals within each spin count: the spans between spins are not frames of a moving menu.
    QList<double> intervals;
    double cpu = 0;
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(&m_window, Qt::LeftButton, Qt::NoModifier, start.toPoint());
        QPointF p = start;
        // The four moves add up to 125 right and 400 down, with the wide sideways one last, just
        // before the release.
        for (int step = 0; step < 4; ++step) {
            p += QPointF(step == 3 ? 95 : 10, 100);
            QTest::mouseMove(&m_window, p.toPoint());
            BenchProbe::runFor(16);
        }
        QTest::mouseRelease(&m_window, Qt::LeftButton, Qt::NoModifier, p.toPoint());
        const BenchProbe::Clock::time_point released = BenchProbe::Clock::now();
        // CPU time is taken from the release until the menu is still, so the drag and the pauses
        // stay out of it.
        const double cpuAtRelease = BenchProbe::cpuMs();
        BenchProbe::runUntil([this] { return menuStill(); }, 10000);
        cpu += BenchProbe::cpuMs() - cpuAtRelease;
        const BenchProbe::Clock::time_point stopped = BenchProbe::Clock::now();
        const QList<BenchProbe::Clock::time_point> spun = m_probe.framesSince(released);
        // Pairs each frame with the one before and ends at the first frame past the stop: frames
        // at 5, 21 and 37 ms with the stop at 30 give one interval of 16.
        for (int f = 1; f < spun.size() && spun.at(f) <= stopped; ++f)
            intervals.append(BenchProbe::ms(spun.at(f - 1), spun.at(f)));
        // The drag back up, so that the next one starts from the same place.
        BenchProbe::runFor(300);
        QTest::mousePress(&m_window, Qt::LeftButton, Qt::NoModifier, p.toPoint());
        QTest::mouseMove(&m_window, start.toPoint());
        QTest::mouseMove(&m_window, start.toPoint() + QPoint(0, 1));
        QTest::mouseRelease(&m_window, Qt::LeftButton, Qt::NoModifier, start.toPoint() + QPoint(0, 1));
        // The next fling may start only from a still menu, or its figures would include the end of
        // this movement.
        BenchProbe::runUntil([this] { return menuStill(); }, 10000);
        BenchProbe::runFor(300);
    }
    if (intervals.isEmpty()) {
        std::fprintf(stderr, "application: the fling drew no frames\n");
        return;
    }
    // The intervals and CPU time of all three flings go into one span.
    const FrameSpan span = FrameSpan::ofIntervals(intervals, cpu);
    putSpan(m_report, QStringLiteral("moving"), span);
}

// True once no floor has force left and the camera is close to level; moveMenu polls it to find
// the end of a spin.
bool AppRun::menuStill() const
{
    for (const Helice *floor : {&m_main->Etage_RDC, &m_main->Etage_1, &m_main->Etage_2, &m_main->Etage_3}) {
        if (floor->force > 0)
            return false;
    }
    // A tilt of up to 1 either way counts as level, so the wait does not hang on reaching exactly
    // 0.
    const float tilt = m_main->scene->findNode(QStringLiteral("CameraPivot")).eulerRotation().x();
    return tilt >= -1 && tilt <= 1;
}

void AppRun::restMenu()
{
    // One second of quiet keeps the tail of the last movement out of the three that are measured.
    BenchProbe::runFor(1000);
    const FrameSpan rest = measureFor(&m_probe, 3000);
    m_report.put(QStringLiteral("rest.fps"), rest.fps());
    m_report.put(QStringLiteral("rest.cpu"), rest.cpuPercent());
}

// Scans the window row by row on a 12-pixel grid that starts at (6, 6), and returns the first
// point whose picked node is wanted, or (-1, -1). Something narrower than the grid step can slip
// between the points. A search without a match tries the whole grid: a 1280 x 720 window takes 107
// x 60 = 6420 picks.
QPointF AppRun::findPoint(const std::function<bool(const SceneNode &)> &wanted) const
{
    const int step = 12;
    for (int y = step / 2; y < m_window.height(); y += step) {
        for (int x = step / 2; x < m_window.width(); x += step) {
            // Uses the application's own picking, so the answer fits the scene as it stands now;
            // once a floor turns, the point has to be searched again.
            const PickHit hit = m_main->mouse.pick(QPointF(x, y));
            if (hit.isValid() && wanted(hit.node))
                return QPointF(x, y);
        }
    }
    return QPointF(-1, -1);
}

// Takes window coordinates and rounds them to whole pixels.
void AppRun::click(const QPointF &position)
{
    QTest::mousePress(&m_window, Qt::LeftButton, Qt::NoModifier, position.toPoint());
    QTest::mouseRelease(&m_window, Qt::LeftButton, Qt::NoModifier, position.toPoint());
}

void AppRun::shoot(const QString &name)
{
    // No folder given means no screenshots, and callers need not check.
    if (m_options.shotsDir.isEmpty())
        return;
    QDir().mkpath(m_options.shotsDir);
    m_window.grabWindow().save(QDir(m_options.shotsDir).filePath(name + QStringLiteral(".png")));
}
