/*
 * Gives stage tests a window with known artwork and turns the pointer events that reach its items
 * into strings they can compare. Call setUp() first, since item(), stage() and the recording
 * methods use the window and root it creates. The recording methods then attach listeners that
 * append to the shared m_log in the order events arrive. tearDown() destroys the window and leaves
 * the log as it was until the next setUp() clears it.
 */
#pragma once

#include "displayevents.h"
#include "stage.h"
#include "testwindow.h"

#include <QQuickItem>
#include <QTest>
#include <memory>

// The stage suites' fixture: a 1000 x 800 window whose artwork has an item for each case of the hit
// test, and a log that listeners write "<kind> <current item>" to.
inline const QByteArray Artwork = R"(
import QtQuick
Item {
    objectName: "root"
    Rectangle {
        objectName: "back"; width: 400; height: 300; color: "grey"
        Rectangle {
            objectName: "button"; x: 50; y: 50; width: 100; height: 50
            Rectangle { objectName: "highlight"; x: 10; y: 10; width: 20; height: 20 }
        }
    }
    Rectangle { objectName: "top"; x: 300; y: 200; width: 100; height: 100 }
    Rectangle { objectName: "raised"; x: 500; width: 100; height: 100; z: 2 }
    Rectangle { objectName: "lowered"; x: 520; y: 20; width: 100; height: 100 }
    Rectangle { objectName: "below_hidden"; x: 700; width: 100; height: 100 }
    Rectangle {
        objectName: "hidden"; x: 700; width: 100; height: 100; visible: false
        Rectangle { objectName: "in_hidden"; width: 50; height: 50 }
    }
    Rectangle { objectName: "clear"; x: 700; y: 200; width: 100; height: 100; opacity: 0 }
    Item {
        objectName: "group"; y: 400; width: 300; height: 200
        Rectangle { objectName: "in_group"; x: 200; width: 50; height: 50 }
    }
    Rectangle {
        objectName: "parent_z"; y: 650; width: 100; height: 100
        Rectangle { objectName: "below_parent"; x: 50; width: 100; height: 100; z: -1 }
    }
    Rectangle { objectName: "disabled"; x: 850; width: 100; height: 100; enabled: false }
    Rectangle {
        objectName: "clipper"; x: 850; y: 200; width: 50; height: 50; clip: true
        Rectangle { objectName: "clipped"; width: 150; height: 150 }
    }
    Text { objectName: "label"; x: 450; y: 400; text: "Vantrel"; font.pixelSize: 30 }
    Rectangle {
        objectName: "map"; x: 600; y: 500; width: 300; height: 200
        Rectangle { objectName: "pin"; x: 10; y: 10; width: 20; height: 20 }
    }
}
)";

// A null item gives an empty name, so an event without a current item can still be logged.
inline QString nameOf(const QQuickItem *item)
{
    return item ? item->objectName() : QString();
}

// The kind's numeric value indexes the table, so the names must stay in the order of the
// PointerEvent::Kind enumerators. A new kind needs its name added at the matching place.
inline QString kindName(PointerEvent::Kind kind)
{
    static const char *names[] = {"press", "release", "move", "over", "out", "wheel", "double", "pinch"};
    return QLatin1String(names[kind]);
}

// A listener object with two handlers whose log entries differ, so a test can tell which handler
// ran and on which object. For a recorder named "a" and the item "button", onEvent() writes
// "a:button" and onOther() writes "a-other:button".
class Recorder : public QObject
{
public:
    explicit Recorder(QStringList *log, const QString &name)
        : m_log(log)
        , m_name(name)
    { }
    void onEvent(PointerEvent &e) { m_log->append(m_name + QLatin1Char(':') + nameOf(e.currentItem())); }
    void onOther(PointerEvent &e) { m_log->append(m_name + QLatin1String("-other:") + nameOf(e.currentItem())); }

private:
    // Borrowed, not owned: the list must outlive every event this recorder can still receive.
    QStringList *m_log;
    QString m_name;
};

// A receiver whose handler is declared in its base class, as a page's shared Exit would be.
class DerivedRecorder : public Recorder
{
public:
    using Recorder::Recorder;
};

class StageFixture
{
protected:
    std::unique_ptr<TestWindow> m_window;
    // A plain pointer into the loaded artwork, valid only between setUp() and tearDown().
    QQuickItem *m_root = nullptr;
    QStringList m_log;

    // findChild() searches all descendants but not the object it is called on, so the root is
    // checked separately. An unknown name gives null.
    QQuickItem *item(const char *name) const
    {
        return m_root->objectName() == QLatin1String(name) ? m_root
                                                           : m_root->findChild<QQuickItem *>(QLatin1String(name));
    }
    Stage *stage() const { return m_window->stage(); }
    QWindow *window() const { return m_window.get(); }

    // Logs "<tag> <kind> <current item>" for each event of `kind` that reaches the item.
    void record(QQuickItem *on, PointerEvent::Kind kind, const QString &tag = QString())
    {
        // With the tag "a", a press on button logs "a press button"; without a tag the entry is
        // just "press button", with no leading space.
        const QString prefix = tag.isEmpty() ? QString() : tag + QLatin1Char(' ');
        // The tag is also part of the listener's name, so recordings on one item under different
        // tags are registered under different names.
        DisplayEvents::addListener(on, kind, {on, "record" + tag.toUtf8()}, [this, prefix](PointerEvent &e) {
            m_log.append(prefix + kindName(e.kind()) + QLatin1Char(' ') + nameOf(e.currentItem()));
        });
    }
    // Logs "<current item> <phase> <scale> <centre>" for each pinch reaching pin, map or root.
    void recordPinches()
    {
        // The three items are nested, pin in map and map in root, so the entries show how far up a
        // pinch travelled. The phase is logged as its enumerator's number.
        for (const char *name : {"pin", "map", "root"}) {
            DisplayEvents::addListener(item(name), PointerEvent::Pinch, {this, "pinch"}, [this](PointerEvent &e) {
                m_log.append(QStringLiteral("%1 %2 %3 %4,%5")
                                 .arg(nameOf(e.currentItem()))
                                 .arg(int(e.phase()))
                                 .arg(e.scale())
                                 .arg(e.stagePosition().x())
                                 .arg(e.stagePosition().y()));
            });
        }
    }
    // Records one kind on the named artwork items and on the overlay and stage, which item() is
    // not used to find. The entries then show the whole route of an event.
    void recordChain(const QStringList &names, PointerEvent::Kind kind)
    {
        for (const QString &name : names)
            record(item(name.toLatin1().constData()), kind);
        record(m_window->overlay(), kind);
        record(stage(), kind);
    }

    void setUp()
    {
        m_window = std::make_unique<TestWindow>(1000, 800);
        m_root = m_window->loadArtwork(Artwork);
        QVERIFY2(m_root, qPrintable(m_window->errors()));
        QVERIFY(m_window->showAndWait());
        // Cleared last, so that nothing logged by an earlier test is left when the new one starts.
        m_log.clear();
    }

    void tearDown()
    {
        // The window goes first and takes the artwork with it; m_root is then nulled so that it
        // does not dangle.
        m_window.reset();
        m_root = nullptr;
    }
};
