#pragma once

#include "apppaths.h"
#include "faketilesource.h"
#include "mapview.h"
#include "maptile.h"
#include "nearcompare.h"
#include "testclock.h"
#include "testwindow.h"
#include "tilecache.h"
#include "tileloadqueue.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A window with map views over the fake source's local tiles, written for the levels a case needs
// into a scratch application folder.
class MapViewFixture
{
protected:
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<FakeTileSource> m_source;

    void setUp()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        AppPaths::setAppDir(m_dir->path());
        TileCache::shared().clear();
        m_source = std::make_shared<FakeTileSource>();
        m_window = std::make_unique<TestWindow>(1200, 900);
        QVERIFY(m_window->showAndWait());
    }

    void tearDown()
    {
        m_window.reset();
        m_source.reset();
        m_dir.reset();
    }

    void writeLevel(int zoom)
    {
        const int tiles = 1 << zoom;
        for (int row = 0; row < tiles; ++row)
            for (int column = 0; column < tiles; ++column)
                QVERIFY(FakeTileSource::writeTile(m_dir->path(), zoom, row, column,
                                                  FakeTileSource::tileColor(zoom, row, column)));
    }

    MapView *makeView(qreal width, qreal height, const MapLocation &centre, double zoom, int concurrent = 0)
    {
        auto *view = new MapView(width, height, true, m_source, m_window->overlay());
        if (concurrent > 0)
            view->loadQueue()->setMaxConcurrent(concurrent);
        view->setCenterZoom(centre, zoom);
        return view;
    }

    static QStringList tileNames(const MapView *view)
    {
        QStringList names;
        for (const MapTile *tile : view->tiles())
            names.append(QStringLiteral("%1,%2").arg(tile->row()).arg(tile->column()));
        return names;
    }
};
