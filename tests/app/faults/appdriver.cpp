/*
 * Runs the whole application for tests and works it as a user would: start it, leave the opening
 * video, open blades by name and close the pages that appear. prepare() comes first, then start(),
 * which creates the application that nearly all other methods use unchecked. Animations move
 * through settle(), which steps the test clock.
 */
#include "appdriver.h"

#include "GUI.h"
#include "Main.h"
#include "Pale.h"
#include "displaylist.h"
#include "pointerinput.h"
#include "testclock.h"

#include <QQuickWindow>
#include <QTest>

namespace {
// Any name that begins so opens the news page.
const QString NewsBlade = QStringLiteral("etage_1_pale_company");
}

bool AppDriver::prepare()
{
    m_shipped = std::make_unique<ShippedFolder>();
    return m_shipped->isValid();
}

// True means that loading came to an end, well or badly: an error text also stops the wait. Ask
// sceneLoaded() to tell the two apart.
bool AppDriver::start(const QSize &size)
{
    m_app = std::make_unique<RunningApp>(size);
    if (!QTest::qWaitForWindowExposed(m_app->window.get()))
        return false;
    Main &main = *m_app->main;
    return QTest::qWaitFor(
        [&] { return main.bComplete || debugTextOf(main).startsWith(QLatin1String("error :")); }, 20000);
}

bool AppDriver::sceneLoaded() const
{
    return m_app && m_app->main->bComplete;
}

// A click in the middle of the window ends the video; the result tells whether the menu is turning
// after it.
bool AppDriver::enterMenu()
{
    Main &main = *m_app->main;
    PointerInput::click(m_app->window.get(), QPointF(m_app->window->width() / 2.0, m_app->window->height() / 2.0));
    settle(1100);
    return !main.isVideoPlaying && main.isMenuUpdating();
}

QStringList AppDriver::bladeNames() const
{
    const Main &main = *m_app->main;
    QStringList names;
    for (const PaleServiceImage &set : main.Pale_Services_Image_Array)
        names.append(set.pale);
    for (const PaleService &set : main.Pale_Services_Array)
        names.append(set.pale);
    // Blades store their model with the resource folder in front, so it is cut off: "ressources/x"
    // gives "x", the bare form that the other sets use.
    for (const std::shared_ptr<Pale> &pale : main.Pale_Array)
        names.append(pale->getModele().mid(int(qstrlen("ressources/"))));
    names.append(NewsBlade);
    return names;
}

void AppDriver::open(const QString &blade)
{
    m_app->main->routeTap(blade);
    settle(1500);
}

// Looks among the page's own children first, then one level deeper; null means that the item has
// no close button and so does not count as a page.
QQuickItem *AppDriver::closeButtonOf(QQuickItem *page)
{
    const QString name = QStringLiteral("close_instance");
    if (QQuickItem *close = DisplayList::child(page, name))
        return close;
    // Some pages keep it in a banner of theirs.
    const QList<QQuickItem *> parts = page->childItems();
    for (QQuickItem *part : parts) {
        if (QQuickItem *close = DisplayList::child(part, name))
            return close;
    }
    return nullptr;
}

QList<QQuickItem *> AppDriver::openPages() const
{
    QList<QQuickItem *> pages;
    const QList<QQuickItem *> children = m_app->main->gui->childItems();
    for (QQuickItem *child : children) {
        QQuickItem *close = closeButtonOf(child);
        if (child->isVisible() && close && close->isVisible())
            pages.append(child);
    }
    return pages;
}

// Returns the number of clicks made. The limit of 8 rounds ends the loop even if a page does not
// react to its button.
int AppDriver::closeOpenPages()
{
    int closed = 0;
    // A page may open another over it; each round closes the one on top.
    for (int round = 0; round < 8; ++round) {
        // Asked again in each round, because a close changes which pages are open.
        const QList<QQuickItem *> pages = openPages();
        if (pages.isEmpty())
            break;
        // The last child is painted over its earlier siblings, so its button is the one a click
        // can reach.
        QQuickItem *close = closeButtonOf(pages.last());
        PointerInput::click(m_app->window.get(), centreOf(close));
        settle(1100);
        ++closed;
    }
    return closed;
}

bool AppDriver::onRotor() const
{
    return openPages().isEmpty() && m_app->main->isMenuUpdating();
}

QString AppDriver::whatIsOpen() const
{
    QStringList visible;
    const QList<QQuickItem *> children = m_app->main->gui->childItems();
    for (QQuickItem *child : children) {
        if (child->isVisible())
            visible.append(child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                         : child->objectName());
    }
    return QStringLiteral("visible: %1; menu turning: %2")
        .arg(visible.join(QLatin1String(", ")), m_app->main->isMenuUpdating() ? "yes" : "no");
}

// The queued call runs only when the event loop gets to it, so a blocked application fails to
// answer within 2 s.
bool AppDriver::responsive()
{
    bool handled = false;
    QMetaObject::invokeMethod(m_app->main.get(), [&handled] { handled = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return handled; }, 2000);
}

// Advances the clock frame by frame, so that animations see each step; a time that is not a whole
// number of frames is rounded up.
void AppDriver::settle(int ms)
{
    for (int done = 0; done < ms; done += TestClock::FrameMs) {
        // Pictures are decoded on other threads: give them a moment to arrive.
        QTest::qWait(1);
        TestClock::instance()->step(TestClock::FrameMs);
    }
}
