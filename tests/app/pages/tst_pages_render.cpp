#include "pagessuite.h"

#include "GUI.h"
#include "GUI_HotPoint.h"
#include "GUI_PageMenu.h"
#include "GUI_PageProduit.h"
#include "Main.h"
#include "Pale_Menu.h"
#include "Pale_Produit.h"
#include "bitmap.h"
#include "displaylist.h"
#include "miniatures_menu.h"
#include "pointerinput.h"
#include "rond_selection.h"
#include "testclock.h"
#include "testmain.h"
#include "textfield.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>

using namespace DisplayList;

namespace {

const QString NoFile = QStringLiteral("ressources/");

// Whether every pixel around a point of the picture is opaque, so that smoothing leaves its colour.
bool opaqueAround(const QImage &picture, const QPoint &at)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (!picture.rect().contains(p) || qAlpha(picture.pixel(p)) < 255)
                return false;
        }
    }
    return true;
}

// Whether the window shows the picture where the display list puts it: at points spread over the
// picture's box, the window's colour is that of the picture drawn at that size, wherever it is opaque.
bool drawnWhereLaidOut(const QImage &frame, const Bitmap *picture, QString *why)
{
    if (!picture || !picture->hasImage()) {
        *why = QStringLiteral("no picture");
        return false;
    }
    const QRectF box = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
    const QImage expected = picture->image()
                                .convertToFormat(QImage::Format_ARGB32)
                                .scaled(box.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect inWindow(QPoint(0, 0), frame.size());
    int opaque = 0;
    int matching = 0;
    constexpr int Steps = 48;
    for (int i = 1; i < Steps; ++i) {
        for (int j = 1; j < Steps; ++j) {
            const QPoint inPicture(expected.width() * i / Steps, expected.height() * j / Steps);
            const QPoint inFrame = (box.topLeft() + QPointF(inPicture)).toPoint();
            if (!opaqueAround(expected, inPicture) || !inWindow.contains(inFrame))
                continue;
            ++opaque;
            const QRgb want = expected.pixel(inPicture);
            const QRgb seen = frame.pixel(inFrame);
            matching += qAbs(qRed(want) - qRed(seen)) < 48 && qAbs(qGreen(want) - qGreen(seen)) < 48
                && qAbs(qBlue(want) - qBlue(seen)) < 48;
        }
    }
    *why = QStringLiteral("%1 of %2 points of the picture at %3,%4 %5x%6 seen")
               .arg(matching)
               .arg(opaque)
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height());
    return opaque >= 8 && matching >= opaque * 0.8;
}

#define VERIFY_DRAWN(frame, picture)                                                                                   \
    do {                                                                                                               \
        QString why;                                                                                                   \
        QVERIFY2(drawnWhereLaidOut(frame, picture, &why), qPrintable(why));                                            \
    } while (false)

Bitmap *iconOf(const GUI_HotPoint *hp)
{
    return qobject_cast<Bitmap *>(hp->childItems().value(0));
}

} // namespace

// Each page kind of a range and of a product, opened from its blade on the shipped content and drawn
// by a GPU scene graph: its pictures are seen where the layout puts them, its band text inside the
// band, and its hot points are those of what it shows.
class TestPagesRender : public PagesSuite
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void productFromItsBlade_data();
    void productFromItsBlade();
    void rangeAndItsHotPoints_data();
    void rangeAndItsHotPoints();
    void informationView();

private:
    GUI_PageProduit *product() const { return main().gui->page_produit_instance(); }
    GUI_PageMenu *range() const { return main().gui->page_menu_instance(); }
    QImage grab() const { return m_app->window->grabWindow(); }
    QStringList blades(Pale::Type type) const;
    const Pale *blade(const QString &name) const;
    // Until the page's pictures have come and its fade-in is over.
    bool showSettled(QQuickItem *page);
    // `information`: opened by a hot point with an information picture, which shows in place of the product.
    void verifyProduct(const PageProduit &record, const QString &from, bool information = false);
    void verifyBandText(const QString &from);
    void verifyRangeDrawn(const QString &name);
    void closeProduct();
    // A hot point stands on the picture it explains: its icon's centre on an opaque part of the picture.
    void verifyOnPicture(GUI_HotPoint *hp, const Bitmap *picture, const QString &from);
    // Whether a visitor's pointer at the item's centre lands on it or on something inside it.
    bool reachable(QQuickItem *item) const;
};

bool TestPagesRender::reachable(QQuickItem *item) const
{
    for (QQuickItem *hit = itemAt(main().gui, centreOf(item)); hit; hit = hit->parentItem()) {
        if (hit == item)
            return true;
    }
    return false;
}

QStringList TestPagesRender::blades(Pale::Type type) const
{
    QStringList names;
    for (const std::shared_ptr<Pale> &pale : main().Pale_Array) {
        if (pale->type() == type)
            names.append(pale->getModele().mid(NoFile.size()));
    }
    return names;
}

const Pale *TestPagesRender::blade(const QString &name) const
{
    for (const std::shared_ptr<Pale> &pale : main().Pale_Array) {
        if (pale->getModele() == NoFile + name)
            return pale.get();
    }
    return nullptr;
}

bool TestPagesRender::showSettled(QQuickItem *page)
{
    if (!settle() || !QTest::qWaitFor([page] { return page->isVisible(); }, 5000))
        return false;
    TestClock::instance()->step(1100);
    return settle() && page->opacity() == 1.0;
}

void TestPagesRender::verifyBandText(const QString &from)
{
    QQuickItem *text = child(product(), QStringLiteral("TextePopUp1"));
    if (!text->isVisible())
        return;
    const QRectF band = product()->mapRectToScene(displayBounds(child(product(), QStringLiteral("fond_gris"))));
    TextField *field = TextField::of(text);
    const QRectF drawn(text->mapToScene(QPointF(0, 0)), QSizeF(field->textWidth(), field->textHeight()));
    QVERIFY2(band.contains(drawn),
             qPrintable(QStringLiteral("%1: \"%2\" drawn over %3,%4 %5x%6 out of the band")
                            .arg(from, field->text())
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())));
    // What lies under the band is the page's dark backdrop: no light text pixel runs into it.
    const QImage frame = grab();
    int light = 0;
    for (int y = int(band.bottom()) + 2; y < frame.height(); ++y) {
        for (int x = int(drawn.left()); x < int(drawn.right()) && x < frame.width(); x += 2)
            light += qGray(frame.pixel(x, y)) > 200;
    }
    QVERIFY2(light == 0, qPrintable(QStringLiteral("%1: %2 light pixels under the band").arg(from).arg(light)));
    // Entries are written to fit one line of the band at 1024 x 768, where the lines' leading keeps them tight.
    if (m_app->window->width() == 1024 && field->format().leading && product()->entryCount() > 0)
        QVERIFY2(text->property("lineCount").toInt() == 1, qPrintable(from + QStringLiteral(": ") + field->text()));
}

void TestPagesRender::verifyProduct(const PageProduit &record, const QString &from, bool information)
{
    QVERIFY2(showSettled(product()), qPrintable(from));
    QVERIFY(product()->backgroundPicture());
    const QQuickItem *holder = child(product(), QStringLiteral("bg_holder_instance"));
    QCOMPARE(holder->isVisible(), !information);
    // The glowing holder draws through a layer of its own rectangle: that rectangle holds the whole picture.
    const QRectF held = holder->mapRectFromItem(product()->backgroundPicture(),
                                                product()->backgroundPicture()->boundingRect());
    QVERIFY2(QRectF(0, 0, holder->width(), holder->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(held),
             qPrintable(from));
    const QImage frame = grab();
    VERIFY_DRAWN(frame, information ? product()->infoPicture() : product()->backgroundPicture());
    if (record.Logo != NoFile)
        VERIFY_DRAWN(frame, product()->logoPicture());
    else
        QVERIFY(!product()->logoPicture());

    // The hot points shown are the product's own, in order, each with its icon where it stands.
    QCOMPARE(product()->ArrayHP.size(), record.Hp_Array.size());
    for (qsizetype k = 0; k < record.Hp_Array.size(); ++k) {
        GUI_HotPoint *hp = product()->ArrayHP.at(k);
        QVERIFY(hp);
        QCOMPARE(*hp->images, record.Hp_Array.at(k).images);
        if (!information) {
            VERIFY_DRAWN(frame, iconOf(hp));
            verifyOnPicture(hp, product()->backgroundPicture(), from);
        }
    }
    QVERIFY(!product()->ArrayHP.isEmpty() || !Main::captionFor(record.BackgroundImage).isNull()
            || !child(product(), QStringLiteral("TextePopUp1"))->isVisible());
    verifyBandText(from);
}

void TestPagesRender::verifyOnPicture(GUI_HotPoint *hp, const Bitmap *picture, const QString &from)
{
    const QRectF box = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
    const QPointF centre = centreOfIcon(hp);
    const QPoint inPicture = picture->mapFromScene(centre).toPoint();
    const bool onIt = picture->image().rect().contains(inPicture) && qAlpha(picture->image().pixel(inPicture)) > 200;
    QVERIFY2(onIt,
             qPrintable(QStringLiteral("%1: hot point at %2,%3 off the picture %4,%5 %6x%7")
                            .arg(from)
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
}

void TestPagesRender::closeProduct()
{
    // The back button lies over the close button in the information view.
    if (child(product(), QStringLiteral("other_back"))->isVisible())
        click(child(product(), QStringLiteral("other_back")));
    click(child(product(), QStringLiteral("close_instance")));
    QVERIFY(!product()->isVisible());
}

void TestPagesRender::productFromItsBlade_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

void TestPagesRender::productFromItsBlade()
{
    QFETCH(QSize, size);
    QVERIFY(startShipped(size));
    const QStringList names = blades(Pale::Type::Produit);
    // The company floor's product page holds a picture mostly transparent, wider than it is high
    // against the engines: it is opened with the others.
    QVERIFY(names.contains(QStringLiteral("etage_1_pale_values")));
    for (const QString &name : names) {
        const PageProduit &record = blade(name)->asProduit()->produit;
        tap(name);
        verifyProduct(record, name);
        if (!Main::captionFor(record.BackgroundImage).isNull())
            QVERIFY2(child(product(), QStringLiteral("TextePopUp1"))->isVisible(), qPrintable(name));

        // Each hot point of the page, with every entry it pages through.
        for (qsizetype k = 0; k < record.Hp_Array.size(); ++k) {
            QPointer<GUI_HotPoint> hp = product()->ArrayHP.at(k);
            PointerInput::click(m_app->window.get(), centreOfIcon(hp));
            QVERIFY(product()->HPenCours == hp);
            // The chosen hot point glows, and still shows its icon.
            if (record.Hp_Array.at(k).info_image == NoFile)
                VERIFY_DRAWN(grab(), iconOf(hp));
            for (qsizetype entry = 0; entry < record.Hp_Array.at(k).images.size(); ++entry) {
                if (entry > 0)
                    click(child(product(), QStringLiteral("fleche_droite")));
                verifyBandText(QStringLiteral("%1, hot point %2, entry %3").arg(name).arg(k).arg(entry));
            }
            if (record.Hp_Array.at(k).info_image != NoFile) {
                QVERIFY(settle());
                click(child(product(), QStringLiteral("other_back")));
            }
        }
        closeProduct();
    }
    // Opened again after the others, the first page's picture replaces one of another shape.
    tap(names.first());
    verifyProduct(blade(names.first())->asProduit()->produit, names.first() + QStringLiteral(", again"));
    closeProduct();
}

void TestPagesRender::verifyRangeDrawn(const QString &name)
{
    const QImage frame = grab();
    VERIFY_DRAWN(frame, qobject_cast<Bitmap *>(range()->familyPicture()));
    VERIFY_DRAWN(frame, qobject_cast<Bitmap *>(range()->maxiPicture()));
    // The thumbnails shown between the band's arrows, and the dots above the band.
    const qreal left = range()->mapRectToScene(displayBounds(child(range(), QStringLiteral("fleche_gauche")))).right();
    const qreal right = range()->mapRectToScene(displayBounds(child(range(), QStringLiteral("fleche_droite")))).left();
    for (QQuickItem *thumbnail : range()->miniatures_instance->thumbnails()) {
        const QRectF box = thumbnail->mapRectToScene(QRectF(0, 0, thumbnail->width(), thumbnail->height()));
        if (box.left() >= left && box.right() <= right && thumbnail->opacity() == 1.0)
            VERIFY_DRAWN(frame, qobject_cast<Bitmap *>(thumbnail));
    }
    const qreal bandTop = 0.74 * m_app->window->height();
    for (const rond_selection *rond : range()->Array_Ronds)
        QVERIFY2(rond->y() + displayHeight(rond) <= bandTop, qPrintable(name));
    const unsigned actif = range()->FindRondActif();
    const QList<HotPoint> &points = main().MenuEnCours.at(actif).produit.Hp_Array;
    const QList<GUI_HotPoint *> shown = hotPointsOf(range());
    QCOMPARE(shown.size(), points.size());
    for (qsizetype k = 0; k < points.size(); ++k) {
        QCOMPARE(*shown.at(k)->images, points.at(k).images);
        VERIFY_DRAWN(frame, iconOf(shown.at(k)));
        verifyOnPicture(shown.at(k), qobject_cast<Bitmap *>(range()->maxiPicture()), name);
    }
}

void TestPagesRender::rangeAndItsHotPoints_data()
{
    productFromItsBlade_data();
}

void TestPagesRender::rangeAndItsHotPoints()
{
    QFETCH(QSize, size);
    QVERIFY(startShipped(size));
    const QStringList names = blades(Pale::Type::Menu);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        tap(name);
        QVERIFY(showSettled(range()));
        const qsizetype count = blade(name)->asMenu()->options.size();
        for (qsizetype turn = 0; turn < count; ++turn) {
            const QString option = QStringLiteral("%1, option %2").arg(name).arg(range()->FindRondActif());
            verifyRangeDrawn(option);
            const PageProduit &record = main().MenuEnCours.at(range()->FindRondActif()).produit;
            const int points = int(hotPointsOf(range()).size());
            for (int k = 0; k < points; ++k) {
                GUI_HotPoint *hp = hotPointsOf(range()).at(k);
                PointerInput::click(m_app->window.get(), centreOfIcon(hp));
                verifyProduct(record, QStringLiteral("%1, hot point %2").arg(option).arg(k),
                              record.Hp_Array.at(k).info_image != NoFile);
                QVERIFY(product()->HPenCours == hp);
                closeProduct();
                QVERIFY(range()->isVisible());
            }
            click(child(range(), QStringLiteral("fleche_droite")));
            TestClock::instance()->step(600);
            QVERIFY(settle());
        }
        click(child(range(), QStringLiteral("close_instance")));
        QVERIFY(!range()->isVisible());
    }
}

void TestPagesRender::informationView()
{
    QVERIFY(startShipped(QSize(1024, 768)));
    int seen = 0;
    for (const QString &name : blades(Pale::Type::Menu)) {
        tap(name);
        QVERIFY(showSettled(range()));
        const QList<OptionMenu> &options = blade(name)->asMenu()->options;
        for (qsizetype turn = 0; turn < options.size(); ++turn) {
            const PageProduit &record = main().MenuEnCours.at(range()->FindRondActif()).produit;
            for (qsizetype k = 0; k < record.Hp_Array.size(); ++k) {
                if (record.Hp_Array.at(k).info_image == NoFile)
                    continue;
                PointerInput::click(m_app->window.get(), centreOfIcon(hotPointsOf(range()).at(k)));
                QVERIFY(showSettled(product()));
                QVERIFY(child(product(), QStringLiteral("info_holder_instance"))->isVisible());
                QVERIFY(!child(product(), QStringLiteral("bg_holder_instance"))->isVisible());
                const QImage frame = grab();
                VERIFY_DRAWN(frame, product()->infoPicture());
                QVERIFY(reachable(child(product(), QStringLiteral("other_back"))));
                verifyBandText(name);
                // Back to the product: its picture again.
                click(child(product(), QStringLiteral("other_back")));
                VERIFY_DRAWN(grab(), product()->backgroundPicture());
                closeProduct();
                ++seen;
            }
            click(child(range(), QStringLiteral("fleche_droite")));
            TestClock::instance()->step(600);
            QVERIFY(settle());
        }
        click(child(range(), QStringLiteral("close_instance")));
    }
    QVERIFY(seen > 0);
}

VANTREL_RENDER_TEST_MAIN(TestPagesRender)
#include "tst_pages_render.moc"
