/*
 * Loads the map page's artwork into a fresh window for each case and checks when its filter icons
 * and view switch light up. The icons are driven by direct calls, the switch by pointer events and
 * a stepped test clock. The lookup helpers start from m_page, so they work only after init has
 * run.
 */
#include "GUI_PageGeoloc.h"
#include "all.h"
#include "displayevents.h"
#include "displaylist.h"
#include "geoloc_switchview.h"
#include "pointerinput.h"
#include "stage.h"
#include "testclock.h"
#include "testmain.h"
#include "testwindow.h"

#include <memory>

using namespace DisplayList;

// The map page's filter icons and view switch, from the page's artwork in a window.
class TestGeolocWidgets : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWindow> m_window;
    GUI_PageGeoloc *m_page = nullptr;

    QQuickItem *banner() const { return child(m_page, QStringLiteral("bandeau_geoloc")); }
    geoloc_switchview *switchView() const
    {
        return qobject_cast<geoloc_switchview *>(child(m_page, QStringLiteral("switch_view_instance")));
    }
    // The display bounds are in the coordinates of the item's parent, so the parent maps them to
    // the scene. The item must have a parent.
    QPointF centreOf(const QQuickItem *item) const
    {
        return item->parentItem()->mapRectToScene(displayBounds(item)).center();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<TestWindow>(1024, 768);
        QVERIFY(m_window->showAndWait());
        m_page = qobject_cast<GUI_PageGeoloc *>(
            m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/LornMaps/artwork/PageGeoloc.qml"))));
        QVERIFY2(m_page, qPrintable(m_window->errors()));
        m_page->onWindowResize();
    }

    // Runs after each case, also a failed one. m_page is a plain pointer, so it is cleared rather
    // than left pointing at a page of the old window.
    void cleanup()
    {
        m_window.reset();
        m_page = nullptr;
    }

    void filterIconsStartUnlitAsButtons()
    {
        for (const char *name : {"icone_all", "icone_sales", "icone_field_rep", "icone_maintenance"}) {
            auto *icone = qobject_cast<all *>(child(banner(), QLatin1String(name)));
            QVERIFY2(icone, name);
            QVERIFY(DisplayEvents::buttonMode(icone));
            QVERIFY(!icone->isLit());
            // Lighting is a state, neither a toggle nor a count: two enable calls leave the icon
            // lit, and a single disable puts it out.
            icone->enable();
            QVERIFY(child(icone, QStringLiteral("icone_on"))->isVisible());
            icone->enable();
            QVERIFY(icone->isLit());
            icone->disable();
            QVERIFY(!icone->isLit());
        }
    }

    void switchLightsWhileHoveredAndAfterARelease()
    {
        geoloc_switchview *view = switchView();
        QVERIFY(view);
        QVERIFY(DisplayEvents::buttonMode(view));
        QVERIFY(!view->isLit());
        const QPointF at = centreOf(view);
        PointerInput::move(m_window.get(), at);
        QVERIFY(view->isLit());
        PointerInput::move(m_window.get(), QPointF(20, 300));
        QVERIFY(!view->isLit());
        // A release lights it; it goes out 0.2 s later, also with the pointer still over it.
        PointerInput::click(m_window.get(), at);
        QVERIFY(view->isLit());
        // 150 ms is still short of the 200 ms; the next 80 bring the total to 230 and pass it.
        TestClock::instance()->step(150);
        QVERIFY(view->isLit());
        TestClock::instance()->step(80);
        QVERIFY(!view->isLit());
    }
};

VANTREL_TEST_MAIN(TestGeolocWidgets)
#include "tst_geoloc_widgets.moc"
