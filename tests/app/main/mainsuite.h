#pragma once

#include "fakevideostream.h"
#include "mainfixture.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <memory>

class DebugLogCapture;
class FakeSensorBackend;
class FakeSoundBackend;
class Main;
class QQuickItem;
class QQuickWindow;

// What the application suites share: the fakes standing in for sound, sensors and the video pipeline,
// the application folder and the running application.
class MainSuite : public QObject
{
protected:
    MainSuite();
    ~MainSuite() override;

    void setUp();
    void tearDown();
    // Starts the application on a window of that size and waits until its scene has loaded.
    bool startApp(const QSize &size);
    void resizeWindow(const QSize &size);
    void tapWindow();

    static QQuickItem *overlayChild(const Main &main, const QString &name);
    static QString debugTextOf(const Main &main);
    static QRectF windowRect(const QQuickWindow &window);
    static bool fuzzyRect(const QRectF &a, const QRectF &b);
    // Where a button shows in the window: the centre of its box.
    static QPointF centreOf(QQuickItem *item);
    static int countOf(const DebugLogCapture &log, const QString &line);

    std::unique_ptr<FakeSoundBackend> m_sound;
    std::unique_ptr<FakeSensorBackend> m_sensors;
    QList<QPointer<FakeVideoStream>> m_streams;
    std::unique_ptr<AppFolder> m_folder;
    std::unique_ptr<RunningApp> m_app;
};
