#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;
class VideoPlane;

// Gives a window its video plane, lowest in the window's content, and tells whether the plane can show
// video: it can once the window's scene graph runs on a GPU API. The first notice comes after
// construction, as an event; later ones when availability changes.
class VideoPlaneProvider : public QObject
{
    Q_OBJECT

public:
    explicit VideoPlaneProvider(QQuickWindow *window, QObject *parent = nullptr);

    bool isAvailable() const { return m_available; }
    // Stands in for the window's own notices where a test has no GPU scene graph.
    void setAvailable(bool available);

    // The window's first video plane, or nullptr when it has none.
    VideoPlane *firstVideoPlane() const;
    static VideoPlane *firstVideoPlane(QQuickWindow *window);

signals:
    void availabilityChanged(bool available);

private:
    void checkWindow();
    void report(bool available);

    QPointer<QQuickWindow> m_window;
    bool m_available = false;
    bool m_reported = false;
};
