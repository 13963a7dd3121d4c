#pragma once

#include "fakesoundbackend.h"
#include "nearcompare.h"
#include "testpictures.h"
#include "testwindow.h"

#include <QColor>
#include <QPointF>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

class PageScreen;

// One page made from its real artwork in a window of its own, with the application's folder in a
// scratch directory (fixture pictures are written there) and sounds recorded.
class PageFixture
{
public:
    // `artwork` is the page's file name under the Vantrel.Gui module's artwork folder; `folder` is made
    // under the application's folder for the suite's pictures.
    bool create(const QString &artwork, const QString &folder, int width, int height);
    void destroy();

    TestWindow *window() const { return m_window.get(); }
    PageScreen *page() const { return m_page; }
    FakeSoundBackend *sounds() const { return m_sounds.get(); }
    QQuickItem *item(const char *name) const;
    int clicks() const;
    void resize(int width, int height);

    // Path of a file under the application's folder.
    QString filePath(const QString &relativePath) const;
    // Writes a picture of one colour under the application's folder and returns its path there.
    QString writePicture(const QString &relativePath, const QSize &size, const QColor &colour);

    // The centre of an item's box, in window coordinates.
    static QPointF centreOf(const QQuickItem *item);
    // Whether a visitor's pointer at the item's centre lands on it (or on something inside it).
    bool reachable(const QQuickItem *item) const;
    void click(const QQuickItem *item);
    void press(const QQuickItem *item);
    void release(const QQuickItem *item);

    // Waits until the server has answered a released path, by fetching it once more after it: by
    // the time this second answer is in, the page's reply has come back too.
    static void drain(class LoopbackHttpServer &server, const QString &path);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeSoundBackend> m_sounds;
    std::unique_ptr<TestWindow> m_window;
    PageScreen *m_page = nullptr;
};
