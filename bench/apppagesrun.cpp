/*
 * Opens the application's pages by tapping their blades, closes them again, and reports tap
 * latency, idle load and memory growth. openPages runs the rounds: pageKinds picks one blade per
 * kind from the loaded content, openPage finds the blade, taps it and waits out the fade, and
 * closePage taps the close button. The menu must be showing and at rest before it starts. The
 * first pass also gives the screenshots, the idle figures and the memory level that later passes
 * are compared with.
 */
#include "apprun.h"

#include "GUI.h"
#include "Main.h"
#include "Pale.h"
#include "benchreport.h"
#include "displaylist.h"

#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// Looked up by name under gui. A page missing from this list would count as not opened, even when
// it is on screen.
const char *const PageNames[] = {"pageservices_instance", "page_service_image", "page_event_instance",
                                 "page_menu_instance",    "page_produit_instance", "page_config_instance"};

QString bladeOf(const Pale &pale)
{
    // Takes off the prefix that setModele puts on, because scene nodes carry the bare blade name.
    return pale.getModele().mid(int(qstrlen("ressources/")));
}

} // namespace

QList<AppRun::PageKind> AppRun::pageKinds() const
{
    QList<PageKind> kinds;
    // The text page first: it has no animation of its own, so it also serves for the idle figures.
    if (!m_main->Pale_Services_Array.isEmpty())
        kinds.append({QStringLiteral("text"), m_main->Pale_Services_Array.first().pale});
    if (!m_main->Pale_Services_Image_Array.isEmpty())
        kinds.append({QStringLiteral("image"), m_main->Pale_Services_Image_Array.first().pale});
    kinds.append({QStringLiteral("news"), QStringLiteral("etage_1_pale_company"), true});
    QString range;
    QString product;
    // The first blade of each type wins; an empty string means that none has been found yet.
    for (const std::shared_ptr<Pale> &pale : m_main->Pale_Array) {
        if (pale->type() == Pale::Type::Menu && range.isEmpty())
            range = bladeOf(*pale);
        if (pale->type() == Pale::Type::Produit && product.isEmpty())
            product = bladeOf(*pale);
    }
    if (!range.isEmpty())
        kinds.append({QStringLiteral("range"), range});
    if (!product.isEmpty())
        kinds.append({QStringLiteral("product"), product});
    // A mission blade opens the configurator.
    kinds.append({QStringLiteral("configurator"), QStringLiteral("etage_4_pale_vip"), false});
    return kinds;
}

QQuickItem *AppRun::visiblePage() const
{
    for (const char *name : PageNames) {
        QQuickItem *page = DisplayList::child(m_main->gui, QLatin1String(name));
        if (page && page->isVisible())
            return page;
    }
    return nullptr;
}

QQuickItem *AppRun::openPage(const PageKind &kind, const QString &tapKey)
{
    // A prefix kind accepts any node whose name starts with the blade text; otherwise the whole
    // name must match.
    const auto wanted = [&kind](const SceneNode &node) {
        return kind.prefix ? node.name().startsWith(kind.blade) : node.name() == kind.blade;
    };
    QPointF point = findPoint(wanted);
    // A blade turned away from the camera: its floor turns until the blade faces it.
    Helice *floors[] = {&m_main->Etage_RDC, &m_main->Etage_1, &m_main->Etage_2, &m_main->Etage_3};
    // Each floor gets twelve moves of 30, 360 in all, before the next one is tried: turns 0 to 11
    // move Etage_RDC, and turn 13 gives 13 / 12 = 1, Etage_1. The search stops at the first
    // visible match.
    for (int turn = 0; point.x() < 0 && turn < 4 * 12; ++turn) {
        floors[turn / 12]->Move(30);
        point = findPoint(wanted);
    }
    // findPoint answers (-1, -1) when nothing matches, so a negative x means a miss.
    if (point.x() < 0) {
        std::fprintf(stderr, "application: no blade for the %s page\n", qPrintable(kind.key));
        return nullptr;
    }

    // The first time the page shows some of its fade, on the GUI thread; its frame follows.
    BenchProbe::Clock::time_point fading;
    bool seen = false;
    // Connected before the tap, so that the first visible step of the fade is not missed. The
    // lambda writes to locals of this call, which is why it must be disconnected before returning.
    const QMetaObject::Connection watch
        = QObject::connect(&m_window, &QQuickWindow::afterAnimating, &m_window, [this, &fading, &seen] {
              QQuickItem *page = visiblePage();
              if (!seen && page && page->opacity() > 0) {
                  seen = true;
                  fading = BenchProbe::Clock::now();
              }
          });
    QTest::mousePress(&m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    // Taken before the release is sent, so the time spent handling it counts as part of the
    // latency.
    const BenchProbe::Clock::time_point released = BenchProbe::Clock::now();
    QTest::mouseRelease(&m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    BenchProbe::runUntil([&seen] { return seen; }, 10000);
    BenchProbe::Clock::time_point shown;
    // The wait comes before the test of tapKey, so unrecorded rounds also wait for the page's
    // first frame.
    if (seen && m_probe.waitForFrameAfter(fading, 5000, &shown) && !tapKey.isEmpty()) {
        m_report.put(tapKey, BenchProbe::ms(released, shown));
        const QList<BenchProbe::Clock::time_point> drawn = m_probe.framesSince(released);
        // Counts the frames drawn between the tap and the page's first one: frames at 10, 26 and
        // 42 ms with the page shown at 42 give 2.
        const int before = int(std::count_if(drawn.cbegin(), drawn.cend(), [shown](const auto &t) { return t < shown; }));
        m_mostFramesBeforeFade = qMax(m_mostFramesBeforeFade, before);
    }
    QObject::disconnect(watch);
    QQuickItem *page = visiblePage();
    if (!page) {
        std::fprintf(stderr, "application: the %s page did not open\n", qPrintable(kind.key));
        return nullptr;
    }
    BenchProbe::runUntil([page] { return page->opacity() >= 1; }, 5000);
    BenchProbe::runFor(200);
    return page;
}

void AppRun::closePage(QQuickItem *page)
{
    if (!page)
        return;
    QQuickItem *close = DisplayList::child(page, QStringLiteral("close_instance"));
    if (!close || !close->parentItem()) {
        std::fprintf(stderr, "application: a page without its close button\n");
        // Hidden directly, so that visiblePage does not take it for the next page to open.
        page->setVisible(false);
        return;
    }
    // The button's bounds are mapped to the scene by its parent, hence the test for a parent
    // above.
    click(close->parentItem()->mapToScene(DisplayList::displayBounds(close).center()));
    BenchProbe::runUntil([page] { return !page->isVisible(); }, 5000);
    BenchProbe::runFor(300);
}

bool AppRun::openPages()
{
    const QList<PageKind> kinds = pageKinds();
    if (kinds.isEmpty()) {
        std::fprintf(stderr, "application: no page to open\n");
        return false;
    }
    // The bound is inclusive: 3 rounds make four passes, the first being the baseline.
    for (int round = 0; round <= m_options.rounds; ++round) {
        for (const PageKind &kind : kinds) {
            // Only the first two passes are recorded, as "tap.text.1" and "tap.text.2" for the
            // text page; an empty key turns recording off.
            const QString tapKey
                = round < 2 ? QStringLiteral("tap.%1.%2").arg(kind.key).arg(round + 1) : QString();
            QQuickItem *page = openPage(kind, tapKey);
            if (round == 0)
                shoot(QStringLiteral("page-") + kind.key);
            // Compares addresses to find the first kind, which works because the loop refers to
            // the list's own elements.
            if (round == 0 && &kind == &kinds.first() && page) {
                BenchProbe::runFor(1000);
                const FrameSpan idle = measureFor(&m_probe, 3000);
                m_report.put(QStringLiteral("idle.fps"), idle.fps());
                m_report.put(QStringLiteral("idle.cpu"), idle.cpuPercent());
            }
            closePage(page);
        }
        if (round == 0)
            m_report.put(QStringLiteral("mem.afterPages"), BenchProbe::residentMb());
        // Needs a second pass, so a run with 0 rounds does not report this figure.
        if (round == 1)
            m_report.put(QStringLiteral("tap.framesBefore"), m_mostFramesBeforeFade);
    }
    // The growth is spread over the passes after the first: 300 MB after the first pass and 312 MB
    // at the end of 4 rounds give 3 MB per round.
    const double after = BenchProbe::residentMb();
    m_report.put(QStringLiteral("mem.afterRounds"), after);
    if (m_options.rounds > 0)
        m_report.put(QStringLiteral("mem.perRound"), (after - m_report.value(QStringLiteral("mem.afterPages"))) / m_options.rounds);
    return true;
}
