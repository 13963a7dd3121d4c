#include "configsuite.h"

#include "GUI_PageConfig.h"
#include "GUI_PageMarketing.h"
#include "Main.h"
#include "bulle_moteur.h"
#include "displaylist.h"
#include "testclock.h"
#include "testmain.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace DisplayList;

// What the visitor reads on the configurator, checked by its pixels: the title and the phrase stand
// out from the mission's picture behind them, on dark and on bright skies, and with the marketing
// page open only one close button shows at the top right.
class TestConfigLegibilityRender : public ConfigSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void titleBlockStandsOutFromThePicture_data();
    void titleBlockStandsOutFromThePicture();
    void oneCloseButtonOverTheMarketingPage_data();
    void oneCloseButtonOverTheMarketingPage();

private:
    QImage grab() const { return m_app->window->grabWindow(); }
    static qreal luminance(const QColor &c);
    static qreal contrast(const QColor &a, const QColor &b);
    // The contrast of the glyphs that an item draws: the frame with the item against the frame
    // without it, taken at the pixels the item changes, as the strongest tenth of them reach; 0 when it
    // draws next to nothing. `changed` gets the box of those pixels.
    qreal glyphContrast(QQuickItem *text, QRect *changed);
};

qreal TestConfigLegibilityRender::luminance(const QColor &c)
{
    const auto linear = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

qreal TestConfigLegibilityRender::contrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

qreal TestConfigLegibilityRender::glyphContrast(QQuickItem *text, QRect *changed)
{
    const QImage with = grab();
    text->setVisible(false);
    const QImage without = grab();
    text->setVisible(true);
    QList<qreal> ratios;
    *changed = QRect();
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor drawn = with.pixelColor(x, y);
            const QColor behind = without.pixelColor(x, y);
            if (distance(drawn, behind) > 8) {
                ratios.append(contrast(drawn, behind));
                *changed |= QRect(x, y, 1, 1);
            }
        }
    }
    if (ratios.size() < 200)
        return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios.at(int(ratios.size() * 0.9));
}

void TestConfigLegibilityRender::titleBlockStandsOutFromThePicture_data()
{
    QTest::addColumn<QString>("mission");
    QTest::addColumn<QSize>("window");
    // An evening sky, a grey storm and a bright day with white clouds.
    for (const char *mission : {"vip", "sar", "offshore"}) {
        QTest::addRow("%s 1024x768", mission) << QString::fromLatin1(mission) << QSize(1024, 768);
        QTest::addRow("%s 1920x1080", mission) << QString::fromLatin1(mission) << QSize(1920, 1080);
    }
}

void TestConfigLegibilityRender::titleBlockStandsOutFromThePicture()
{
    QFETCH(QString, mission);
    QFETCH(QSize, window);
    QVERIFY(startConfig());
    resizeWindow(window);
    open(mission);
    QVERIFY(settle());
    TestClock::instance()->step(1500);
    QCOMPARE(configText("text_mission"), QStringLiteral("YOUR MISSION : ") + mission.toUpper());

    QRect titleGlyphs;
    const qreal title = glyphContrast(configItem("text_mission"), &titleGlyphs);
    QVERIFY2(title >= 4.5, qPrintable(QString::number(title)));

    QQuickItem *phrase = configItem("phrase_mission");
    QQuickItem *body = phrase->childItems().last();
    QVERIFY(isText(body));
    QRect bodyGlyphs;
    const qreal words = glyphContrast(body, &bodyGlyphs);
    QVERIFY2(words >= 4.5, qPrintable(QString::number(words)));

    // The title keeps clear of the phrase's rule under it, also on wide windows, where its size
    // outgrows its box.
    const qreal rule = phrase->mapToScene(QPointF(0, 8)).y();
    QVERIFY2(rule - titleGlyphs.bottom() >= titleGlyphs.height() / 4.0, qPrintable(QStringLiteral("%1 %2").arg(titleGlyphs.bottom()).arg(rule)));
    QVERIFY(bodyGlyphs.top() > rule);
}

void TestConfigLegibilityRender::oneCloseButtonOverTheMarketingPage_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestConfigLegibilityRender::oneCloseButtonOverTheMarketingPage()
{
    QFETCH(QSize, window);
    QVERIFY(openMarketing(QStringLiteral("vip"), window));
    TestClock::instance()->step(100);

    QQuickItem *own = configItem("close_instance");
    const QRect box = own->parentItem()
                          ->mapRectToScene(displayBounds(own))
                          .toAlignedRect()
                          .adjusted(-2, -2, 2, 2)
                          .intersected(QRect(QPoint(0, 0), window));
    QVERIFY(!box.isEmpty());
    const QImage with = grab();
    own->setVisible(false);
    const QImage without = grab();
    own->setVisible(true);
    int worst = 0;
    QPoint where;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const int d = distance(with.pixelColor(x, y), without.pixelColor(x, y));
            if (d > worst) {
                worst = d;
                where = QPoint(x, y);
            }
        }
    }
    QVERIFY2(worst <= 3, qPrintable(QStringLiteral("%1 at %2, %3 in %4 %5 %6 %7").arg(worst).arg(where.x()).arg(where.y()).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));

    // The marketing page's own button is drawn there: the configurator's frame does not show instead.
    QQuickItem *theirs = child(marketing(), QStringLiteral("close_instance"));
    QVERIFY(theirs);
    const QPoint middle = theirs->mapToScene(QPointF(40, 40)).toPoint();
    QVERIFY(box.contains(middle));
}

VANTREL_RENDER_TEST_MAIN(TestConfigLegibilityRender)
#include "tst_config_legibility_render.moc"
