#pragma once

#include <QByteArray>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

class QQmlEngine;
class QQuickItem;
class Stage;

// A window of a chosen size as the application builds it: an overlay root for the 2D display
// list and the stage on top of everything. It can host artwork QML (an engine that finds the
// project's QML modules under qrc:/qt/qml; the suite links and imports the modules it needs).
class TestWindow : public QQuickWindow
{
    Q_OBJECT

public:
    explicit TestWindow(int width = 1024, int height = 768);
    ~TestWindow() override;

    QQuickItem *overlay() const { return m_overlay; }
    Stage *stage() const { return m_stage; }

    // Shows the window and waits until it is exposed; returns whether it was.
    bool showAndWait();
    void resizeTo(int width, int height);

    QQmlEngine *engine();
    // Creates the artwork's root from QML text or a file and adds it on top of the overlay root.
    // Returns nullptr and keeps the messages in errors() when the QML cannot be created.
    QQuickItem *loadArtwork(const QByteArray &qml, const QUrl &baseUrl = QUrl());
    QQuickItem *loadArtwork(const QUrl &file);
    QString errors() const { return m_errors; }

private:
    QQuickItem *create(class QQmlComponent &component);

    QQuickItem *m_overlay = nullptr;
    Stage *m_stage = nullptr;
    QQmlEngine *m_engine = nullptr;
    QString m_errors;
};
