/*
 * Sets up and takes down the surroundings of a running application and offers helpers to drive and
 * read it. setUp() must come before startApp(), because the application is meant to find the fakes
 * in place when it is built. Streams the application asks for are made by the factory installed
 * here and remembered in m_streams, where tests look up what was played.
 */
#include "mainsuite.h"

#include "GUI.h"
#include "Main.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "fakesensorbackend.h"
#include "fakesoundbackend.h"
#include "fakevideostream.h"
#include "pointerinput.h"
#include "stage.h"
#include "textfield.h"

#include <QQuickWindow>
#include <QTest>

// Defined here, where the fakes' headers are included: unique_ptr needs the complete type to
// destroy what it holds, and the header only declares them.
MainSuite::MainSuite() = default;
MainSuite::~MainSuite() = default;

void MainSuite::setUp()
{
    m_sound = std::make_unique<FakeSoundBackend>();
    m_sensors = std::make_unique<FakeSensorBackend>(false, false);
    m_streams.clear();
    // The list holds QPointers, so an entry turns null once its stream is destroyed.
    VideoStream::setFactory([this](QObject *parent) {
        auto *stream = new FakeVideoStream(parent);
        m_streams.append(stream);
        return stream;
    });
}

void MainSuite::tearDown()
{
    // The application goes first, since it uses the folder and the fakes.
    m_app.reset();
    m_folder.reset();
    // The factory captures this suite, so it must not outlive it.
    VideoStream::setFactory({});
    m_sensors.reset();
    m_sound.reset();
}

bool MainSuite::startApp(const QSize &size)
{
    // A folder the test has already made, for instance with other scene content, is kept.
    if (!m_folder)
        m_folder = std::make_unique<AppFolder>();
    if (!m_folder->isValid())
        return false;
    m_app = std::make_unique<RunningApp>(size);
    return QTest::qWaitForWindowExposed(m_app->window.get()) && m_app->waitForScene();
}

void MainSuite::resizeWindow(const QSize &size)
{
    m_app->window->resize(size);
    // The new size reaches the stage through events, hence the wait. A failure returns from this
    // helper only, and the calling test goes on.
    QTRY_COMPARE(m_app->main->stage()->size(), QSizeF(size));
}

void MainSuite::tapWindow()
{
    PointerInput::click(m_app->window.get(), QPointF(m_app->window->width() / 2.0, m_app->window->height() / 2.0));
}

QQuickItem *MainSuite::overlayChild(const Main &main, const QString &name)
{
    return DisplayList::child(main.gui, name);
}

// Gives an empty string both when the field is missing and when it has no text.
QString MainSuite::debugTextOf(const Main &main)
{
    QQuickItem *item = overlayChild(main, QStringLiteral("debugText"));
    TextField *field = item ? TextField::of(item) : nullptr;
    return field ? field->text() : QString();
}

QRectF MainSuite::windowRect(const QQuickWindow &window)
{
    return QRectF(0, 0, window.width(), window.height());
}

bool MainSuite::fuzzyRect(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
        && qAbs(a.height() - b.height()) < 0.01;
}

QPointF MainSuite::centreOf(QQuickItem *item)
{
    // The bounds are in the parent's coordinates, so the parent maps them; the item must have one.
    return item->parentItem()->mapRectToScene(DisplayList::displayBounds(item)).center();
}

int MainSuite::countOf(const DebugLogCapture &log, const QString &line)
{
    // Counts whole lines equal to `line`, not lines that contain it.
    return int(log.lines().count(line));
}
