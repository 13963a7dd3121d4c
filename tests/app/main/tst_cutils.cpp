/*
 * Checks the fades on bare items, with a test clock stepped by hand in place of real time. The
 * fades last one second, so the steps fall just before and just after 1000 ms. Visibility decides
 * whether a fade starts at all: fading in needs a hidden item and fading out a visible one.
 */
#include "CUtils.h"
#include "testclock.h"
#include "testmain.h"
#include "tween.h"

#include <QQuickItem>
#include <QTest>

class TestCUtils : public QObject
{
    Q_OBJECT

private slots:
    void fadeInLeavesVisibleItem_data();
    void fadeInLeavesVisibleItem();
    void fadeInStartsFromZero();
    void fadeOutHidesAtTheEnd();
    void fadeOutOnHiddenItem();
    void fadeInDuringFadeOut();

private:
    CUtils u;
};

void TestCUtils::fadeInLeavesVisibleItem_data()
{
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("opaque") << qreal(1);
    QTest::newRow("half") << qreal(0.5);
    // Fully transparent still counts as visible, so even this item is left alone.
    QTest::newRow("transparent") << qreal(0);
}

void TestCUtils::fadeInLeavesVisibleItem()
{
    QFETCH(qreal, opacity);
    QQuickItem clip;
    clip.setOpacity(opacity);
    u.FadeIn(&clip, 1);
    QVERIFY(!Tween::isTweening(&clip));
    TestClock::instance()->step(1100);
    QCOMPARE(clip.opacity(), opacity);
    QVERIFY(clip.isVisible());
}

void TestCUtils::fadeInStartsFromZero()
{
    QQuickItem clip;
    clip.setOpacity(0.4);
    clip.setVisible(false);
    u.FadeIn(&clip, 1);
    QVERIFY(clip.isVisible());
    // The fade restarts from zero and ignores the 0.4 the item had while hidden.
    QCOMPARE(clip.opacity(), qreal(0));
    TestClock::instance()->step(500);
    QVERIFY(clip.opacity() > 0 && clip.opacity() < 1);
    TestClock::instance()->step(600);
    QCOMPARE(clip.opacity(), qreal(1));
    QVERIFY(clip.isVisible());
}

void TestCUtils::fadeOutHidesAtTheEnd()
{
    QQuickItem clip;
    u.FadeOut(&clip, 1);
    QCOMPARE(clip.opacity(), qreal(1));
    TestClock::instance()->step(900);
    // Still there and taking the pointer until the very end.
    QVERIFY(clip.isVisible());
    QVERIFY(clip.opacity() < 0.5);
    TestClock::instance()->step(200);
    QVERIFY(!clip.isVisible());
    // Opacity is put back to 1 once the item is hidden, so showing it again needs no fade.
    QCOMPARE(clip.opacity(), qreal(1));
}

void TestCUtils::fadeOutOnHiddenItem()
{
    QQuickItem clip;
    clip.setVisible(false);
    clip.setOpacity(0.5);
    u.FadeOut(&clip, 1);
    QVERIFY(!Tween::isTweening(&clip));
    TestClock::instance()->step(1100);
    QVERIFY(!clip.isVisible());
    QCOMPARE(clip.opacity(), qreal(0.5));
}

void TestCUtils::fadeInDuringFadeOut()
{
    QQuickItem clip;
    u.FadeOut(&clip, 1);
    TestClock::instance()->step(400);
    const qreal midway = clip.opacity();
    QVERIFY(midway < 1);
    u.FadeIn(&clip, 1);
    // The item is still visible, so FadeIn does nothing and the running fade-out goes on to its
    // end: 400 + 700 ms is past the second.
    QCOMPARE(clip.opacity(), midway);
    TestClock::instance()->step(700);
    QVERIFY(!clip.isVisible());
    QCOMPARE(clip.opacity(), qreal(1));
}

VANTREL_TEST_MAIN(TestCUtils)
#include "tst_cutils.moc"
