/*
 * Drives the menu page with simulated presses, moves and releases, and checks the lit dot, the
 * thumbnails' places and the big picture against each other. Qt Test runs init and cleanup around
 * each test and data row, so a page lives for one run. Most tests fill it through open; those
 * about loading call the carousel directly, with replies held back on a local server. Two kinds of
 * waiting are used: step and settle for moves and fades, and the QTRY macros, which run the event
 * loop, for pictures still arriving.
 */
#include "GUI_PageMenu.h"
#include "debuglogcapture.h"
#include "displayevents.h"
#include "displaylist.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "menufixture.h"
#include "miniatures_menu.h"
#include "pointerinput.h"
#include "rond_selection.h"
#include "stage.h"
#include "testclock.h"
#include "testmain.h"

using namespace DisplayList;

namespace {

// Advances the test clock, so a test can stop part-way through a move and look at it. Picture
// loads are awaited with the QTRY macros instead.
void step(int ms)
{
    TestClock::instance()->step(ms);
}

} // namespace

// The menu page's selection: band arrows on press, swipes over the carousel, the carousel's moves
// with wrap-around and their lock, and the thumbnails' loading one at a time.
class TestGuiMenuCarousel : public QObject, private MenuFixture
{
    Q_OBJECT

private:
    // Set by init and reset by cleanup once the window is destroyed, so it is valid only between
    // the two.
    GUI_PageMenu *m_page = nullptr;

    // What the visitor sees of the active option: lit dot, thumbnail in the frame's slot and big picture.
    void verifyShows(int option, int slot)
    {
        // The dot is compared at once because the selection changes on the press. The slot checks
        // need the carousel at rest, so callers run settle first; the big picture loads on its own
        // time and is polled.
        QCOMPARE(m_page->FindRondActif(), unsigned(option));
        QVERIFY(thumbnailsAtSlots());
        QCOMPARE(thumbnailColours().at(slot), colourOf(option));
        COMPARE_NEAR(carousel()->thumbnails().at(slot)->mapToScene(QPointF(0, 0)).x(), item("cadre_mini")->x());
        QTRY_COMPARE(maxiColour(), colourOf(option));
    }

    // A window point on the thumbnail in `slot`, `dx` right of its centre.
    QPointF onThumbnail(int slot, int dx = 0) const
    {
        // The centre is rounded to whole pixels before dx is added, so a press at dx 0 and a
        // release at dx 3 are exactly 3 px apart. The swipe threshold tests depend on that.
        const QPointF centre = centreOf(carousel()->thumbnails().at(slot));
        return QPointF(qRound(centre.x()) + dx, qRound(centre.y()));
    }

private slots:
    void init()
    {
        QVERIFY(create());
        m_page = page();
    }

    void cleanup()
    {
        // The move and the fade must end while their thumbnails still exist, so this comes before
        // destroy. Cleanup also runs after a failed test, which may have stopped in mid-move.
        settle();
        destroy();
        m_page = nullptr;
    }

    void arrowsWrap_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("next");
        QTest::newRow("five options, next") << 5 << true;
        QTest::newRow("five options, previous") << 5 << false;
        QTest::newRow("three options, next") << 3 << true;
        QTest::newRow("two options, previous") << 2 << false;
        QTest::newRow("one option, next") << 1 << true;
    }

    void arrowsWrap()
    {
        QFETCH(int, n);
        QFETCH(bool, next);
        QVERIFY(open(n));
        // The slot under the frame, which stays the same while the options turn beneath it: 2 for
        // five options, 1 for three or two, 0 for one. The option selected at the start has the
        // same number, so option begins at slot.
        const int slot = n > 3 ? 2 : (n == 1 ? 0 : 1);
        QQuickItem *arrow = item(next ? "fleche_droite" : "fleche_gauche");
        int option = slot;
        // Round the whole range and once more past the start.
        for (int turn = 0; turn <= n; ++turn) {
            press(arrow);
            // Adding n keeps the left side of the modulo from going negative: with two options,
            // previous from 0 is (0 - 1 + 2) % 2 = 1. With one option the result stays 0, yet each
            // press must still click.
            option = (option + (next ? 1 : -1) + n) % n;
            // The selection moves on the press, with its click; the release adds nothing.
            QCOMPARE(m_page->FindRondActif(), unsigned(option));
            QCOMPARE(clicks(), turn + 1);
            release(arrow);
            QCOMPARE(m_page->FindRondActif(), unsigned(option));
            // Without this the next press would fall within the move's lock and would click
            // without selecting.
            settle();
            verifyShows(option, slot);
        }
        QCOMPARE(clicks(), n + 1);
    }

    void nextFromTheLastIsTheFirst()
    {
        QVERIFY(open(4));
        press(item("fleche_droite"));
        release(item("fleche_droite"));
        settle();
        // Four options start at option 2, so one press reaches the last, 3, and the next press has
        // to wrap.
        QCOMPARE(m_page->FindRondActif(), 3u);
        press(item("fleche_droite"));
        release(item("fleche_droite"));
        settle();
        verifyShows(0, 2);
        // And previous from the first is the last.
        press(item("fleche_gauche"));
        release(item("fleche_gauche"));
        settle();
        verifyShows(3, 2);
    }

    void moves_data()
    {
        QTest::addColumn<bool>("next");
        QTest::newRow("left, for next") << true;
        QTest::newRow("right, for previous") << false;
    }

    void moves()
    {
        QFETCH(bool, next);
        QVERIFY(open(5));
        // A copy of the order before the press, since the carousel reorders its own list; the
        // pointers are compared again at the end.
        const QList<QQuickItem *> before = carousel()->thumbnails();
        const qreal S = carousel()->slotStep();
        QQuickItem *wrapping = next ? before.first() : before.last();
        press(item(next ? "fleche_droite" : "fleche_gauche"));
        QVERIFY(carousel()->bOnTranslation);
        // The carousel keeps hold of the thumbnail that wraps for the length of the move. For
        // next, the list is already rotated on the press, although the thumbnail is still sliding
        // out on the left.
        QCOMPARE(carousel()->imageTemp.data(), wrapping);
        if (next)
            QCOMPARE(carousel()->thumbnails().last(), wrapping);
        // Half of the 500 ms move. The middle thumbnail started at 2 * S, so it must now be
        // strictly between S and 2 * S for next, or between 2 * S and 3 * S for previous.
        step(250);
        // Every thumbnail slides by one slot; the wrapping one fades out on its way.
        QVERIFY(wrapping->opacity() > 0 && wrapping->opacity() < 1);
        QQuickItem *middle = before.at(2);
        QVERIFY(next ? middle->x() < 2 * S && middle->x() > S : middle->x() > 2 * S && middle->x() < 3 * S);
        // The other half, plus two frames so that the end of the move has been handled.
        step(250 + 2 * TestClock::FrameMs);
        QVERIFY(!carousel()->bOnTranslation);
        // The wrapping one now stands at the other end and fades in.
        QCOMPARE(wrapping->x(), next ? carousel()->Array_X_Mini.last() : 0.0);
        QVERIFY(wrapping->opacity() < 1);
        // The fade-in starts after the move and lasts another 500 ms, with the same margin of two
        // frames.
        step(500 + 2 * TestClock::FrameMs);
        QCOMPARE(wrapping->opacity(), 1.0);
        QVERIFY(thumbnailsAtSlots());
        const QList<QQuickItem *> after = carousel()->thumbnails();
        // Next rotates the order by one to the left: after[0] is before[1] and after[4] is
        // before[0]. Previous is the reverse: after[0] is before[(0 + 4) % 5], the former last.
        for (int k = 0; k < 5; ++k)
            QCOMPARE(after[k], before[next ? (k + 1) % 5 : (k + 4) % 5]);
    }

    // The wrapping thumbnail leaves by its own width to the left, or by a whole slot to the right, and
    // the lock holds until the move's 0.5 s are over.
    void wrapTargetAndLock_data()
    {
        QTest::addColumn<bool>("next");
        QTest::newRow("GoLeft, for next") << true;
        QTest::newRow("GoRight, for previous") << false;
    }

    void wrapTargetAndLock()
    {
        QFETCH(bool, next);
        QVERIFY(open(5));
        QQuickItem *wrapping = next ? carousel()->thumbnails().first() : carousel()->thumbnails().last();
        const qreal from = wrapping->x();
        const qreal target = next ? from - carousel()->image_width : from + carousel()->slotStep();
        press(item(next ? "fleche_droite" : "fleche_gauche"));
        release(item(next ? "fleche_droite" : "fleche_gauche"));
        // One frame short of the end, so the lock is still on and the thumbnail is almost at its
        // target; the 2 px tolerance covers the distance left.
        step(500 - TestClock::FrameMs);
        QVERIFY(carousel()->bOnTranslation);
        QVERIFY2(qAbs(wrapping->x() - target) < 2, qPrintable(QString::number(wrapping->x())));
        press(item("fleche_droite"));
        release(item("fleche_droite"));
        // The press of the right arrow during the lock must not count. Otherwise the selection
        // would read 4 after next, or be back at 2 after previous.
        QCOMPARE(m_page->FindRondActif(), next ? 3u : 1u);
        step(3 * TestClock::FrameMs);
        QVERIFY(!carousel()->bOnTranslation);
    }

    void pressDuringAMoveOnlyClicks()
    {
        QVERIFY(open(5));
        press(item("fleche_droite"));
        release(item("fleche_droite"));
        step(250);
        press(item("fleche_droite"));
        release(item("fleche_droite"));
        press(item("fleche_gauche"));
        release(item("fleche_gauche"));
        // The click sounds for a locked press too: one for the move and two for the ignored
        // arrows, while the selection stays at 3.
        QCOMPARE(clicks(), 3);
        QCOMPARE(m_page->FindRondActif(), 3u);
        // Completes the 500 ms of the move but not the fade that follows, which shows that the
        // lock covers the move alone.
        step(250 + 2 * TestClock::FrameMs);
        // Free again while the wrapped thumbnail still fades in.
        QVERIFY(carousel()->thumbnails().last()->opacity() < 1);
        press(item("fleche_droite"));
        QCOMPARE(m_page->FindRondActif(), 4u);
        settle();
        verifyShows(4, 2);
    }

    void swipe_data()
    {
        // dx is the travel from press to release. Five options start at option 2, so 1 is
        // previous, 3 is next and 2 means no change; a swipe needs more than 2 px.
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expected");
        QTest::newRow("3 px right: previous") << 3 << 1;
        QTest::newRow("2 px right: nothing") << 2 << 2;
        QTest::newRow("no move: nothing") << 0 << 2;
        QTest::newRow("2 px left: nothing") << -2 << 2;
        QTest::newRow("3 px left: next") << -3 << 3;
        QTest::newRow("60 px left: next") << -60 << 3;
    }

    void swipe()
    {
        QFETCH(int, dx);
        QFETCH(int, expected);
        QVERIFY(open(5));
        // The controller reads the active option on the same release, after the page.
        QList<unsigned> readByController;
        // Reading the option inside the release itself catches a selection that changes too late
        // for another listener. The lambda refers to local variables, so no release may reach it
        // once this test has returned.
        DisplayEvents::addListener(
            carousel(), PointerEvent::Release, ListenerKey {this, "controller"},
            [&](PointerEvent &) { readByController << m_page->FindRondActif(); }, this);
        // On the active thumbnail, under the frame.
        PointerInput::press(window(), onThumbnail(2));
        QVERIFY(m_page->bMoving);
        PointerInput::release(window(), onThumbnail(2, dx));
        QVERIFY(!m_page->bMoving);
        QCOMPARE(m_page->FindRondActif(), unsigned(expected));
        QCOMPARE(readByController, QList<unsigned> {unsigned(expected)});
        QCOMPARE(clicks(), expected == 2 ? 0 : 1);
        settle();
        verifyShows(expected, 2);
    }

    void swipeMeasuresFromTheLastThumbnailEntered()
    {
        QVERIFY(open(5));
        PointerInput::press(window(), onThumbnail(1));
        // A point on thumbnail 2, left of its centre. Entering that thumbnail moves the anchor
        // there, so the travel from the original press no longer counts.
        const QPointF entry = onThumbnail(2, -80);
        PointerInput::move(window(), onThumbnail(1, 40));
        PointerInput::move(window(), entry);
        COMPARE_NEAR(*m_page->foldX, entry.x());
        // 2 px from the new anchor is below the threshold, although the pointer is much further
        // from where it was pressed. No move starts, so the second gesture can follow without
        // settle.
        PointerInput::release(window(), entry + QPointF(2, 0));
        QCOMPARE(m_page->FindRondActif(), 2u);
        PointerInput::press(window(), onThumbnail(1));
        PointerInput::move(window(), entry);
        // One pixel more, 3 px to the right of the anchor, selects the previous option: 2 becomes
        // 1.
        PointerInput::release(window(), entry + QPointF(3, 0));
        QCOMPARE(m_page->FindRondActif(), 1u);
    }

    void releaseWithoutAnAnchor()
    {
        QVERIFY(open(5));
        // Pressed on the band between two thumbnails, released on one: no press set an anchor.
        const QRectF first
            = carousel()->thumbnails().at(0)->mapRectToScene(displayBounds(carousel()->thumbnails().at(0)));
        const QPointF gap(first.right() + 10, first.center().y());
        // Makes sure the press really lands on the band; on a thumbnail it would set an anchor and
        // the test would prove nothing.
        QCOMPARE(window()->stage()->itemAt(gap), item("fond_gris"));
        PointerInput::press(window(), gap);
        PointerInput::move(window(), onThumbnail(1));
        // 40 px would be ample for a swipe, but moving onto a thumbnail without having pressed one
        // leaves foldX unset, so nothing is selected and nothing clicks.
        PointerInput::release(window(), onThumbnail(1, 40));
        QVERIFY(!m_page->foldX);
        QCOMPARE(m_page->FindRondActif(), 2u);
        QCOMPARE(clicks(), 0);
    }

    void thumbnailsLoadOneAtATime()
    {
        LoopbackHttpServer server;
        QStringList urls;
        for (int i = 0; i < 3; ++i) {
            const QString path = QStringLiteral("/mini%1.png").arg(i);
            server.setResponse(path, 200, pngBytes(QSize(300, 300), colourOf(i)), "image/png");
            // A held reply keeps its request waiting, which freezes the loading at a known
            // thumbnail. Server and urls come before addMinis because the first request follows
            // from it.
            server.hold(path);
            urls << server.url(path);
        }
        carousel()->addMinis(urls);
        QTRY_COMPARE(server.waitingCount(QStringLiteral("/mini0.png")), 1);
        // While the first picture is held, the second must not even have been requested; the same
        // is checked for the third below.
        QCOMPARE(server.requestCount(QStringLiteral("/mini1.png")), 0);
        server.release(QStringLiteral("/mini0.png"));
        QTRY_COMPARE(carousel()->thumbnails().size(), 1);
        QTRY_COMPARE(server.waitingCount(QStringLiteral("/mini1.png")), 1);
        QCOMPARE(server.requestCount(QStringLiteral("/mini2.png")), 0);
        server.release(QStringLiteral("/mini1.png"));
        server.release(QStringLiteral("/mini2.png"));
        QTRY_COMPARE(carousel()->thumbnails().size(), 3);
        QCOMPARE(thumbnailColours(), QList<QColor>({colourOf(0), colourOf(1), colourOf(2)}));
        // The slots are 210 apart and xmax is one step past the last: 3 * 210 = 630.
        QCOMPARE(carousel()->Array_X_Mini, QList<qreal>({0, 210, 420}));
        QCOMPARE(carousel()->xmax, 630u);
        QQuickItem *thumbnail = carousel()->thumbnails().at(1);
        QVERIFY(thumbnail->smooth());
        // 300 x 300 shrunk to 1/5 of the window's width, then of its height.
        COMPARE_NEAR(displayWidth(thumbnail), 153.6);
        // In the 1024 x 768 window the square picture first becomes 1024 / 5 = 204.8 wide, then is
        // reduced to 768 / 5 = 153.6 high, and its width follows.
        COMPARE_NEAR(displayHeight(thumbnail), 153.6);
        COMPARE_NEAR(thumbnail->y(), 0);
    }

    void failedThumbnailEndsTheLoading()
    {
        // Created before the loading starts, so that the message about the failed thumbnail is
        // captured.
        DebugLogCapture log;
        QStringList paths = minis(4);
        paths[1] = QStringLiteral("ressources/gammes/absent.png");
        // The page is filled step by step here because open waits for the thumbnails, and those
        // after the failed one do not arrive.
        carousel()->addMinis(paths);
        m_page->addMaxis(maxis(4));
        m_page->setRonds(4);
        QTRY_VERIFY(!carousel()->loader->isLoading());
        // The index stays on the thumbnail that failed. The list still has four entries, but those
        // from 1 onwards show no picture, hence the invalid colours.
        QCOMPARE(carousel()->num_mini, 1u);
        QVERIFY(log.contains(QStringLiteral("thumbnail 1 not loaded")));
        QList<QColor> shown = thumbnailColours();
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0], colourOf(0));
        QVERIFY(!shown[1].isValid() && !shown[2].isValid() && !shown[3].isValid());
        m_page->onWindowResize();
        // The page stays usable: the selection moves and the carousel turns and unlocks.
        press(item("fleche_droite"));
        settle();
        QVERIFY(!carousel()->bOnTranslation);
        QCOMPARE(m_page->FindRondActif(), 3u);
        QTRY_COMPARE(maxiColour(), colourOf(3));
        QVERIFY(thumbnailsAtSlots());
        // Option 0 has wrapped to the end, and its loaded picture went with it.
        QCOMPARE(thumbnailColours().last(), colourOf(0));
    }

    void arrowWhileThumbnailsLoadOnlyClicks()
    {
        LoopbackHttpServer server;
        server.setResponse(QStringLiteral("/slow.png"), 200, pngBytes(QSize(20, 20), Qt::red), "image/png");
        server.hold(QStringLiteral("/slow.png"));
        QStringList paths = minis(3);
        paths[1] = server.url(QStringLiteral("/slow.png"));
        carousel()->addMinis(paths);
        m_page->addMaxis(maxis(3));
        m_page->setRonds(3);
        // Thumbnail 0 is done and thumbnail 1 is stuck, so the press below surely falls during the
        // loading.
        QTRY_COMPARE(server.waitingCount(QStringLiteral("/slow.png")), 1);
        press(item("fleche_droite"));
        QCOMPARE(clicks(), 1);
        QCOMPARE(m_page->FindRondActif(), 1u);
        server.release(QStringLiteral("/slow.png"));
        // Once the held picture arrives the rest can load and the carousel accepts moves; the same
        // press now takes the selection from 1 to 2.
        QTRY_VERIFY(carousel()->canMove());
        press(item("fleche_droite"));
        QCOMPARE(m_page->FindRondActif(), 2u);
    }

    void newSetDuringAMove()
    {
        QVERIFY(open(5));
        press(item("fleche_droite"));
        step(200);
        QVERIFY(carousel()->bOnTranslation);
        // QPointer turns null when its item is deleted, so the old thumbnails can be examined
        // after the new set is in, whether they were deleted or just taken out of the holder.
        QList<QPointer<QQuickItem>> old;
        for (QQuickItem *thumbnail : carousel()->thumbnails())
            old << thumbnail;
        // Only 200 of the 500 ms have passed, so the old move is interrupted; the new set must
        // start unlocked, with its own three thumbnails.
        QVERIFY(open(3));
        QVERIFY(!carousel()->bOnTranslation);
        QCOMPARE(carousel()->thumbnails().size(), 3);
        for (const QPointer<QQuickItem> &thumbnail : std::as_const(old))
            QVERIFY(!thumbnail || thumbnail->parentItem() != carousel()->holder());
        settle();
        // Nothing of the old move reaches the new set.
        QVERIFY(thumbnailsAtSlots());
        verifyShows(1, 1);
        // A move in the new set shows that the selection and the lock work afresh: from option 1,
        // previous gives 0, still in slot 1.
        press(item("fleche_gauche"));
        settle();
        verifyShows(0, 1);
    }
};

// The class has Q_OBJECT inside a .cpp, so its moc output is included after the class definition,
// which it needs to see.
VANTREL_TEST_MAIN(TestGuiMenuCarousel)
#include "tst_gui_menucarousel.moc"
