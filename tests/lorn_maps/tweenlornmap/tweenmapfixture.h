#pragma once

#include "Map_Lorn_Provider.h"
#include "TweenLornMap.h"
#include "apppaths.h"
#include "displayevents.h"
#include "nearcompare.h"
#include "pointerinput.h"
#include "stage.h"
#include "testclock.h"
#include "testwindow.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

// The station map's view as the station map sets it up, over the real offline tiles: an 800 x 600
// view at the window's origin, with its double-click, wheel and pinch routed to its handlers.
class TweenMapFixture
{
protected:
    std::unique_ptr<TestWindow> m_window;
    std::shared_ptr<Map_Lorn_Provider> m_source;
    TweenLornMap *m_map = nullptr;
    std::unique_ptr<QSignalSpy> m_panStarts;

    static constexpr qreal Width = 800;
    static constexpr qreal Height = 600;

    QWindow *window() const { return m_window.get(); }
    QPointF centre() const { return QPointF(Width / 2, Height / 2); }
    void step(int ms) { TestClock::instance()->step(ms); }

    void setUp()
    {
        AppPaths::setAppDir(QStringLiteral(VANTREL_SOURCE_DIR));
        m_window = std::make_unique<TestWindow>(1024, 768);
        m_source = std::make_shared<Map_Lorn_Provider>(QStringLiteral("127.0.0.1"));
        m_map = new TweenLornMap(Width, Height, true, m_source, m_window->overlay());
        DisplayEvents::addListener(m_map, PointerEvent::DoubleClick, m_map, &TweenLornMap::onDoubleClick);
        DisplayEvents::addListener(m_map, PointerEvent::Wheel, m_map, &TweenLornMap::onMouseWheel);
        DisplayEvents::addListener(m_map, PointerEvent::Pinch, m_map, &TweenLornMap::pinchZoom);
        DisplayEvents::setGestures(m_map, true);
        m_panStarts = std::make_unique<QSignalSpy>(m_map, &MapView::panStarted);
        QVERIFY(m_window->showAndWait());
    }

    void tearDown()
    {
        m_panStarts.reset();
        m_window.reset();
        m_map = nullptr;
        m_source.reset();
    }

    // Centre and zoom at once, then a clean slate for the notices.
    void placeAt(double zoom, const MapLocation &location = {20.0, 10.0})
    {
        m_map->setCenterZoom(location, zoom);
        m_panStarts->clear();
    }

    // A two-finger gesture about the view point `at`, spread by `factor` in one step, as the stage
    // hands it on (begin, one update, end).
    void pinch(const QPointF &at, double factor)
    {
        m_window->stage()->pinch(PointerEvent::Begin, 1.0, at);
        m_window->stage()->pinch(PointerEvent::Update, factor, at);
        m_window->stage()->pinch(PointerEvent::End, 1.0, at);
    }

    // The same gesture with two fingers on the touch screen.
    void touchPinch(const QPointF &at, double factor)
    {
        const QPointF half(60, 0);
        PointerInput::touchPress(window(), at - half, at + half);
        PointerInput::touchMove(window(), at - half * factor, at + half * factor);
        PointerInput::touchRelease(window(), at - half * factor, at + half * factor);
    }

    // The pointer rests at a window point. The system cursor goes there too: Qt Quick repeats a hover at
    // the cursor's place when items move under it, and a cursor left elsewhere by an earlier window
    // would move the pointer the settling wheel zoom follows.
    void pointAt(const QPointF &at)
    {
        QCursor::setPos(m_window->mapToGlobal(at.toPoint()));
        PointerInput::move(window(), at);
    }

    // The place under a view point, compared on the zoom-0 grid.
    TileCoordinate worldAt(const QPointF &point) const { return m_map->pointCoordinate(point).zoomTo(0); }
};

#define COMPARE_COORDINATE(actual, expected)                                                                           \
    do {                                                                                                               \
        const TileCoordinate a_ = (actual);                                                                            \
        const TileCoordinate e_ = (expected);                                                                          \
        QVERIFY2(std::abs(a_.row - e_.row) < 1e-6 && std::abs(a_.column - e_.column) < 1e-6,                           \
                 qPrintable(QStringLiteral("%1 is %2,%3, expected %4,%5")                                             \
                                .arg(#actual)                                                                          \
                                .arg(a_.row)                                                                           \
                                .arg(a_.column)                                                                        \
                                .arg(e_.row)                                                                           \
                                .arg(e_.column)));                                                                     \
    } while (false)
