/*
 * Checks small GUI parts one at a time: the rules that fit an item into the window, the hot point
 * widget, the highlights of three kinds of button and a holder that fits its picture to the
 * window. Each test that needs a window opens its own, and cleanup() closes it. Pictures are
 * written to a temporary folder shared by all tests, and button timing runs on a clock that the
 * test steps by hand.
 */
#include "GUI_HotPoint.h"
#include "debuglogcapture.h"
#include "displayevents.h"
#include "displaylist.h"
#include "holder_fixe.h"
#include "pagelayout.h"
#include "pointerinput.h"
#include "stage.h"
#include "testclock.h"
#include "testmain.h"
#include "testwindow.h"

#include <QTemporaryDir>
#include <memory>

using namespace DisplayList;

namespace {

// Each button is a 100 x 100 square with a named highlight on top. They start at x 0, 200 and 400,
// so the pointer is never over two at once and everything right of 500 is free.
const QByteArray ButtonsArtwork = R"(
import QtQuick
import Vantrel.Gui
Item {
    MissionMoins {
        objectName: "mission_moins"
        Rectangle { width: 100; height: 100; color: "grey" }
        Rectangle { objectName: "instance_on"; width: 100; height: 100; color: "blue" }
    }
    Fleche {
        objectName: "fleche"; x: 200
        Rectangle { width: 100; height: 100; color: "grey" }
        Rectangle { objectName: "fleche_on"; width: 100; height: 100; color: "blue" }
    }
    ButtonBack {
        objectName: "button_back"; x: 400
        Rectangle { width: 100; height: 100; color: "grey" }
        Rectangle { objectName: "over_instance"; width: 100; height: 100; color: "blue" }
    }
}
)";

// The box has no size of its own; makeBox() gives it one.
const QByteArray BoxArtwork = R"(
import QtQuick
Item { Rectangle { objectName: "box"; color: "grey" } }
)";

// Uses a fixed tolerance, so it also works next to zero, and results such as 1000 / 9 need not
// match to the last digit.
bool near(qreal a, qreal b)
{
    return qAbs(a - b) < 1e-3;
}

} // namespace

// The hot point widget, the button kinds, the fitting rules and the window-fitted holder.
class TestGuiWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { m_window.reset(); }

    // makeBox() opens a 1000 x 500 window, and f times its size gives the limits. In the first row
    // these are 500 x 250: a 100 x 100 item could grow 5 times in width but only 2.5 times in
    // height, so the smaller factor gives 250 x 250. Items are enlarged as well as shrunk, always
    // with their shape kept.
    void resizeClip_data()
    {
        QTest::addColumn<QSizeF>("item");
        QTest::addColumn<qreal>("f");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("enlarged to the height limit") << QSizeF(100, 100) << 0.5 << QSizeF(250, 250);
        QTest::newRow("shrunk to the width limit") << QSizeF(400, 100) << 1.0 / 9 << QSizeF(1000 / 9.0, 1000 / 36.0);
        QTest::newRow("shrunk to the height limit") << QSizeF(100, 400) << 0.25 << QSizeF(31.25, 125);
        QTest::newRow("already fitting exactly") << QSizeF(500, 250) << 0.5 << QSizeF(500, 250);
    }

    void resizeClip()
    {
        QFETCH(QSizeF, item);
        QFETCH(qreal, f);
        QFETCH(QSizeF, expected);
        QQuickItem *box = makeBox(item);
        PageLayout::resizeClip(box, f);
        QVERIFY2(near(displayWidth(box), expected.width()), qPrintable(QString::number(displayWidth(box))));
        QVERIFY2(near(displayHeight(box), expected.height()), qPrintable(QString::number(displayHeight(box))));
    }

    // Only shrinks, width first and then height. In the third row the limits are 500 x 250: 2000 x
    // 2000 becomes 500 x 500 for the width, which is still too high, and then 250 x 250.
    void reduireTaille_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<qreal>("f");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("too wide") << QSizeF(800, 200) << 0.5 << QSizeF(500, 125);
        QTest::newRow("too high") << QSizeF(300, 400) << 0.5 << QSizeF(187.5, 250);
        QTest::newRow("too wide, then still too high") << QSizeF(2000, 2000) << 0.5 << QSizeF(250, 250);
        QTest::newRow("small: never enlarged") << QSizeF(100, 50) << 0.5 << QSizeF(100, 50);
        QTest::newRow("exactly at the limits") << QSizeF(500, 250) << 0.5 << QSizeF(500, 250);
    }

    void reduireTaille()
    {
        QFETCH(QSizeF, picture);
        QFETCH(qreal, f);
        QFETCH(QSizeF, expected);
        QQuickItem *box = makeBox(picture);
        PageLayout::reduireTaille(box, f);
        QVERIFY2(near(displayWidth(box), expected.width()), qPrintable(QString::number(displayWidth(box))));
        QVERIFY2(near(displayHeight(box), expected.height()), qPrintable(QString::number(displayHeight(box))));
    }

    void hotPointIconSizedAtLoad()
    {
        openWindow(1024, 768);
        GUI_HotPoint hp;
        // The overlay becomes the visual parent only and does not own the widget, which lives on
        // the stack and is gone before cleanup() closes the window.
        hp.setParentItem(m_window->overlay());
        QVERIFY(DisplayEvents::buttonMode(&hp));
        hp.setHotPoint(fixture("icon.png", QSize(100, 80)));
        QVERIFY(hp.childItems().isEmpty()); // loads complete later, never inside the call
        QTRY_COMPARE(hp.childItems().size(), 1);
        // The 100 x 80 icon is halved to 50 x 40 for this window, with its shape kept.
        QVERIFY(near(displayWidth(&hp), 50));
        QVERIFY(near(displayHeight(&hp), 40));
        QCOMPARE(displayBounds(&hp).topLeft(), QPointF(0, 0));
        QVERIFY(hp.childItems().first()->smooth());

        m_window->resizeTo(2048, 1536);
        // The stage takes the new size some time after the request. The icon must then still be 50
        // x 40, since a resize alone does not size it again.
        QTRY_COMPARE(m_window->stage()->width(), 2048.0);
        QVERIFY(near(displayWidth(&hp), 50));
        QVERIFY(near(displayHeight(&hp), 40));

        // A second icon replaces the first, sized for the window of its own load.
        hp.setHotPoint(fixture("icon2.png", QSize(40, 40)));
        // Waits for the width, not for the number of children: that is 1 before and after the
        // change and would not show that the new icon has come.
        QTRY_VERIFY(near(displayWidth(&hp), 40));
        QCOMPARE(hp.childItems().size(), 1);
    }

    void hotPointWithoutIcon()
    {
        openWindow(1024, 768);
        DebugLogCapture log;
        GUI_HotPoint hp;
        hp.setParentItem(m_window->overlay());
        hp.setHotPoint(m_dir.filePath("missing.png"));
        // The log line is the sign that the load has failed; before it, the checks for an empty
        // widget would pass without proving anything.
        QTRY_VERIFY(!log.lines().isEmpty());
        QVERIFY(hp.childItems().isEmpty());
        QCOMPARE(displayWidth(&hp), 0.0);
    }

    void setInfo_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("expected");
        // Needs a column of its own, because QString compares a null and an empty string as equal.
        QTest::addColumn<bool>("expectNull");
        QTest::newRow("bare folder: stays null") << QStringList {"ressources/"} << QString() << true;
        QTest::newRow("a picture") << QStringList {"ressources/hotpoints/info/a.png"}
                                   << "ressources/hotpoints/info/a.png" << false;
        // One character more than the bare folder is enough for the path to be taken.
        QTest::newRow("longer than the folder") << QStringList {"ressources/x"} << "ressources/x" << false;
        QTest::newRow("bare folder keeps the last picture")
            << QStringList {"ressources/a.png", "ressources/"} << "ressources/a.png" << false;
        QTest::newRow("a later picture replaces it")
            << QStringList {"ressources/a.png", "ressources/b.png"} << "ressources/b.png" << false;
    }

    void setInfo()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, expected);
        QFETCH(bool, expectNull);
        GUI_HotPoint hp;
        for (const QString &path : paths)
            hp.setInfo(path);
        QCOMPARE(hp.info_image, expected);
        QCOMPARE(hp.info_image.isNull(), expectNull);
    }

    void setImagesKeepsTheRecordsList()
    {
        QStringList entries {"first text", "ressources/hotpoints/hp_info.png"};
        GUI_HotPoint hp;
        QVERIFY(!hp.images);
        hp.setImages(entries);
        // The widget keeps the address of the caller's list, so an entry added afterwards is seen
        // through it: 2 + 1 = 3. The list must therefore outlive the widget, as it does here by
        // being declared first.
        QCOMPARE(hp.images, &entries);
        entries << "added later";
        QCOMPARE(hp.images->size(), 3);
    }

    // The three kinds differ in when the highlight goes off: some time after the click, right at
    // the release, or only when the pointer leaves.
    void buttonKinds_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<bool>("litAfterRelease");
        QTest::addColumn<bool>("litLater"); // 0.2 s on, pointer still over the button
        QTest::newRow("mission_moins") << "mission_moins"
                                       << "instance_on" << true << false;
        QTest::newRow("fleche") << "fleche"
                                << "fleche_on" << false << false;
        QTest::newRow("button_back") << "button_back"
                                     << "over_instance" << true << true;
    }

    void buttonKinds()
    {
        QFETCH(QString, button);
        QFETCH(QString, highlight);
        QFETCH(bool, litAfterRelease);
        QFETCH(bool, litLater);
        openWindow(800, 600);
        QQuickItem *root = m_window->loadArtwork(ButtonsArtwork);
        QVERIFY2(root, qPrintable(m_window->errors()));
        QQuickItem *item = child(root, button);
        QQuickItem *lit = child(item, highlight);
        QVERIFY(DisplayEvents::buttonMode(item));
        QVERIFY(!lit->isVisible());

        // The middle of the 100 x 100 button in its own coordinates, mapped to the window.
        const QPointF centre = item->mapToScene(QPointF(50, 50));
        PointerInput::move(m_window.get(), centre);
        QVERIFY(lit->isVisible());
        PointerInput::press(m_window.get(), centre);
        PointerInput::release(m_window.get(), centre);
        QCOMPARE(lit->isVisible(), litAfterRelease);
        // 190 ms is just short of the 0.2 s after which mission_moins goes dark; the three frames
        // that follow go past it. Stepping the clock avoids real waiting and makes both moments
        // exact.
        TestClock::instance()->step(190);
        QCOMPARE(lit->isVisible(), litAfterRelease);
        TestClock::instance()->step(3 * TestClock::FrameMs);
        QCOMPARE(lit->isVisible(), litLater);

        // This point lies outside all the buttons. Leaving must put out the highlight of every
        // kind, also the one that stayed on until now.
        PointerInput::move(m_window.get(), QPointF(750, 550));
        QVERIFY(!lit->isVisible());
    }

    void holderFixeFitsThePicture()
    {
        openWindow(1000, 600);
        holder_fixe holder;
        holder.setParentItem(m_window->overlay());
        holder.setVisible(false);
        holder.loadImage(fixture("wide.png", QSize(400, 200)));
        QTRY_VERIFY(holder.image);
        // The 400 x 200 picture could grow 2.5 times in width and 3 times in height; the smaller
        // factor gives 1000 x 500. In the 500 x 600 window below it is 1.25, which gives 500 x
        // 250.
        QVERIFY(near(displayWidth(&holder), 1000));
        QVERIFY(near(displayHeight(&holder), 500));
        // This is the picture's own width, not the fitted one.
        QCOMPARE(holder.this_width, 400u);
        QVERIFY(!holder.QQuickItem::isVisible()); // hidden at the request: stays hidden
        m_window->resizeTo(500, 600);
        // onWindowResize() is called only after the stage has its new width, so that the holder is
        // fitted to the new size.
        QTRY_COMPARE(m_window->stage()->width(), 500.0);
        holder.onWindowResize();
        QVERIFY(near(displayWidth(&holder), 500));
        QVERIFY(near(displayHeight(&holder), 250));
    }

private:
    // Replaces the window of the test and returns once the stage has taken the requested width,
    // since the sizes checked afterwards depend on it.
    void openWindow(int width, int height)
    {
        m_window = std::make_unique<TestWindow>(width, height);
        QVERIFY(m_window->showAndWait());
        QTRY_COMPARE(m_window->stage()->width(), qreal(width));
    }

    // Gives a box of the wanted size in a 1000 x 500 window, the size on which the expected values
    // of both fitting tests are based. The box belongs to the window and goes with it in
    // cleanup(); it is null if the artwork could not be loaded.
    QQuickItem *makeBox(const QSizeF &size)
    {
        openWindow(1000, 500);
        QQuickItem *root = m_window->loadArtwork(BoxArtwork);
        QQuickItem *box = root ? child(root, QStringLiteral("box")) : nullptr;
        if (box)
            box->setSize(size);
        return box;
    }

    // Writes a picture of one colour and returns its path. Only its size matters to the tests
    // here; a name used again overwrites the earlier file.
    QString fixture(const QString &name, const QSize &size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkBlue);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

    // Shared by all tests and removed with its files when the test object is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<TestWindow> m_window;
};

VANTREL_TEST_MAIN(TestGuiWidgets)
#include "tst_gui_widgets.moc"
