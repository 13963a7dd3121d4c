#pragma once

#include "benchoptions.h"
#include "benchprobe.h"

#include "scenenode.h"

#include <QHash>
#include <QPointF>
#include <QQuickWindow>
#include <memory>

class BenchReport;
class Main;
class QQuickItem;

// The application as a visitor meets it, on a window of the benchmark's size, driven by synthetic
// pointer input: start-up and intro, a fling with the camera levelling, the menu at rest, every page
// kind opened by a tap on its blade, then rounds of every page for the memory figures.
class AppRun
{
public:
    AppRun(const BenchOptions &options, BenchReport &report);
    ~AppRun();

    int run();

private:
    struct PageKind
    {
        QString key;
        // The blade's name, or the start of it.
        QString blade;
        bool prefix = false;
    };

    bool startUp();
    void endIntro();
    void moveMenu();
    void restMenu();
    // No floor spins and the camera has levelled.
    bool menuStill() const;
    bool openPages();
    QList<PageKind> pageKinds() const;
    // The first window point, on a grid over the whole window, where the picker finds a wanted
    // object; (-1, -1) when there is none.
    QPointF findPoint(const std::function<bool(const SceneNode &)> &wanted) const;
    // Taps the blade, waits for its page's fade to end and returns the page; the tap's delay to the
    // first frame of the fade is put under `tapKey` when given.
    QQuickItem *openPage(const PageKind &kind, const QString &tapKey);
    void closePage(QQuickItem *page);
    QQuickItem *visiblePage() const;
    void click(const QPointF &position);
    // Saves what the window shows as `name`.png where the options ask for it.
    void shoot(const QString &name);

    BenchOptions m_options;
    BenchReport &m_report;
    QQuickWindow m_window;
    BenchProbe m_probe;
    std::unique_ptr<Main> m_main;
    // Over the first two openings of every page: the most frames drawn between a tap and its fade's first.
    int m_mostFramesBeforeFade = 0;
};
