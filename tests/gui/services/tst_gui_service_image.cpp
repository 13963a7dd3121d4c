/*
 * Opens sets of subtitles, two text columns and pictures on the image services page, then turns
 * its pages with the arrows and checks what is shown. Texts change at once with a turn, while
 * pictures arrive later, so colours are polled and texts are compared directly. Each fixture
 * picture has its own colour, which tells whose picture is in the box. Where the order of arrival
 * matters, a loopback server holds the answers and releases them one by one.
 */
#include "GUI_Page_Etage1.h"
#include "bitmap.h"
#include "debuglogcapture.h"
#include "displaylist.h"
#include "imageloader.h"
#include "loopbackhttpserver.h"
#include "servicesfixture.h"
#include "testmain.h"
#include "textfield.h"
#include "titre_services.h"

#include <QBuffer>
#include <QSignalSpy>

using namespace DisplayList;

// The image services page on its real artwork: pictures fitted to the box, only the latest page's
// picture shown, the columns' plain text and format, "Power Range", paging, close and layout.
class TestGuiServiceImage : public QObject, private ServicesFixture
{
    Q_OBJECT

private:
    GUI_Page_Etage1 *m_page = nullptr;
    // The page is given pointers to these four lists, not copies, so they are members: they have
    // to live on after open() returns, for as long as the page can be turned.
    QStringList m_sousTitres;
    QStringList m_textes1;
    QStringList m_textes2;
    QStringList m_images;
    QString m_rouge;
    QString m_vert;
    QString m_bleu;

    // Hands the page a set as the controller does: the four lists first, then the title.
    void open(const QStringList &sousTitres, const QStringList &textes1, const QStringList &textes2,
              const QStringList &images, const TextFormat &format = TextFormat())
    {
        m_sousTitres = sousTitres;
        m_textes1 = textes1;
        m_textes2 = textes2;
        m_images = images;
        m_page->sousTitres = &m_sousTitres;
        m_page->textes1 = &m_textes1;
        m_page->textes2 = &m_textes2;
        m_page->images = &m_images;
        m_page->setTitre(QStringLiteral("Key Figures"), format);
        m_page->setVisible(true);
    }

    // Makes one page per picture, with the page's index in its texts: two pictures give "Subtitle
    // 0" and "Subtitle 1", so a text shows which page is open. An empty list opens a set without
    // pages.
    void openPages(const QStringList &images)
    {
        QStringList sous, gauche, droite;
        for (int i = 0; i < images.size(); ++i) {
            sous << QStringLiteral("Subtitle %1").arg(i);
            gauche << QStringLiteral("Left %1").arg(i);
            droite << QStringLiteral("Right %1").arg(i);
        }
        open(sous, gauche, droite, images);
    }

    QQuickItem *item(const char *name) const { return child(m_page, QLatin1String(name)); }

    // The colour of the picture the box shows, or an invalid colour when it shows none.
    QColor shownColour() const
    {
        // A missing picture, an item that is not a Bitmap and a Bitmap without an image all give
        // the invalid colour, which equals none of the fixture colours.
        auto *bitmap = qobject_cast<Bitmap *>(m_page->picture());
        return bitmap && bitmap->hasImage() ? bitmap->image().pixelColor(0, 0) : QColor();
    }

    bool arrowsAre(bool left, bool right) const
    {
        return item("fleche_gauche")->isVisible() == left && item("fleche_droite")->isVisible() == right;
    }

private slots:
    void init()
    {
        QVERIFY(create(QStringLiteral("PageServiceImage.qml")));
        // The cast gives null if the root of the artwork is not of this type, and the check after
        // it stops the test there.
        m_page = qobject_cast<GUI_Page_Etage1 *>(page());
        QVERIFY(m_page);
        // The shapes differ on purpose: red is 80 x 60 and lies flat, green is 30 x 90 and stands
        // upright, so fitting to the box has to change the proportions of at least one of them.
        m_rouge = writePicture(QStringLiteral("ressources/services/rouge.png"), QSize(80, 60), Qt::red);
        m_vert = writePicture(QStringLiteral("ressources/services/vert.png"), QSize(30, 90), Qt::green);
        m_bleu = writePicture(QStringLiteral("ressources/services/bleu.png"), QSize(64, 48), Qt::blue);
    }

    void cleanup()
    {
        destroy();
        m_page = nullptr;
    }

    void setUpHidesArrowsAndPower()
    {
        QVERIFY(arrowsAre(false, false));
        QVERIFY(!item("sousTitrePower")->isVisible());
        QVERIFY(!m_page->picture());
        // Asks for every named child, and prints the name of the one that is missing when the
        // check fails.
        for (const char *name :
             {"bg", "fond_gris", "crochet_gauche", "crochet_droite", "titre", "sousTitre", "sousTitrePower", "image",
              "texte1", "texte2", "fleche_gauche", "fleche_droite", "close_instance"})
            QVERIFY2(item(name), name);
        QVERIFY(!TextField::of(item("sousTitrePower"))->text().isEmpty());
    }

    void pictureFillsTheBox()
    {
        // Measured before any picture is loaded, so that the comparison further down shows whether
        // a picture has stretched the box itself.
        const QSizeF box(displayWidth(item("image")), displayHeight(item("image")));
        // An empty box would make the size comparisons below meaningless.
        QVERIFY(box.width() > 100 && box.height() > 100);
        // Pictures of any shape take the box's size, and each replaces the one before.
        openPages({m_rouge, m_vert});
        QTRY_COMPARE(shownColour(), QColor(Qt::red));
        click(item("fleche_droite"));
        QTRY_COMPARE(shownColour(), QColor(Qt::green));
        QQuickItem *shown = m_page->picture();
        QCOMPARE(shown->parentItem(), item("image"));
        QVERIFY(shown->smooth());
        COMPARE_NEAR(displayWidth(shown), box.width());
        COMPARE_NEAR(displayHeight(shown), box.height());
        COMPARE_NEAR(displayWidth(item("image")), box.width());
        // The box may hold other children than pictures, so only the Bitmap items are counted: one
        // is left after two pages.
        int pictures = 0;
        for (QQuickItem *inBox : item("image")->childItems())
            pictures += qobject_cast<Bitmap *>(inBox) ? 1 : 0;
        QCOMPARE(pictures, 1);
        // Among siblings of equal z the last child is drawn on top, so nothing in the box covers
        // the picture.
        QCOMPARE(item("image")->childItems().last(), shown);
    }

    void missingPictureKeepsThePrevious_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("bare resource folder") << "ressources/";
        QTest::newRow("missing file") << "ressources/services/absent.png";
    }

    void missingPictureKeepsThePrevious()
    {
        QFETCH(QString, missing);
        DebugLogCapture log;
        openPages({m_rouge, missing});
        QTRY_COMPARE(shownColour(), QColor(Qt::red));
        click(item("fleche_droite"));
        // Red is already shown before the load fails, so the test waits for the loader to finish;
        // otherwise the next check would pass too early.
        QTRY_VERIFY(!m_page->LoaderImage->isLoading());
        QCOMPARE(shownColour(), QColor(Qt::red));
        // The texts belong to the new page although the picture is still the one of page 0.
        QCOMPARE(m_page->sousTitre->text(), QStringLiteral("Subtitle 1"));
        QCOMPARE(m_page->texte1->text(), QStringLiteral("Left 1"));
        QVERIFY(log.contains(QStringLiteral("picture not loaded")));

        // Also the next set opened with such a picture shows the last one that came.
        openPages({missing});
        // This set has no picture that can load, so the red one seen here was kept from the set
        // before.
        QTRY_VERIFY(!m_page->LoaderImage->isLoading());
        QCOMPARE(shownColour(), QColor(Qt::red));
    }

    // The rows swap the order in which the last two pictures arrive; the end result must be the
    // same.
    void quickTurnsShowTheLastPagesPicture_data()
    {
        QTest::addColumn<bool>("lastArrivesFirst");
        QTest::newRow("in order") << false;
        QTest::newRow("last page's picture first") << true;
    }

    void quickTurnsShowTheLastPagesPicture()
    {
        QFETCH(bool, lastArrivesFirst);
        LoopbackHttpServer server;
        const QStringList paths {"/p0.png", "/p1.png", "/p2.png"};
        const QList<QColor> colours {Qt::red, Qt::green, Qt::blue};
        QStringList urls;
        for (int i = 0; i < 3; ++i) {
            server.setResponse(paths[i], 200, pngBytes(QSize(40, 30), colours[i]), "image/png");
            // Every answer is held, so the test alone decides when each picture arrives.
            server.hold(paths[i]);
            urls << server.url(paths[i]);
        }
        openPages(urls);
        // Page 0 is finished first, which gives red as a known starting point for the two turns.
        QTRY_COMPARE(server.waitingCount(paths[0]), 1);
        server.release(paths[0]);
        QTRY_COMPARE(shownColour(), QColor(Qt::red));

        // Two turns before any picture came: page 2 is shown, page 1's picture is on its way.
        click(item("fleche_droite"));
        // Waiting for each request before the next click makes sure that both loads are really
        // under way together.
        QTRY_COMPARE(server.waitingCount(paths[1]), 1);
        click(item("fleche_droite"));
        QTRY_COMPARE(server.waitingCount(paths[2]), 1);
        QCOMPARE(m_page->num_txt, 2u);
        QCOMPARE(m_page->sousTitre->text(), QStringLiteral("Subtitle 2"));

        if (lastArrivesFirst) {
            server.release(paths[2]);
            QTRY_COMPARE(shownColour(), QColor(Qt::blue));
            server.release(paths[1]);
            // Blue is already shown, so the late answer of page 1 must be drained before the check
            // can tell that it changed nothing.
            drain(server, paths[1]);
            QCOMPARE(shownColour(), QColor(Qt::blue));
        } else {
            server.release(paths[1]);
            drain(server, paths[1]);
            // Page 1's picture never shows, not even for a moment.
            QCOMPARE(shownColour(), QColor(Qt::red));
            server.release(paths[2]);
            QTRY_COMPARE(shownColour(), QColor(Qt::blue));
        }
        QCOMPARE(m_page->num_txt, 2u);
    }

    void columnsArePlainText()
    {
        // In the left text the doubled backslash puts a backslash and the letter n into the
        // string, not a line break, so the column must show both characters on a single line. The
        // markup in the right text must likewise appear as typed.
        open({"A global footprint"}, {"Centres: 6\\nLines: 9"}, {"<b>Parts</b> depots: 12"}, {m_rouge});
        QVERIFY(!m_page->texte1->isHtml());
        QCOMPARE(m_page->texte1->text(), QStringLiteral("Centres: 6\\nLines: 9"));
        QCOMPARE(item("texte1")->property("text").toString(), QStringLiteral("Centres: 6\\nLines: 9"));
        QCOMPARE(item("texte2")->property("text").toString(), QStringLiteral("<b>Parts</b> depots: 12"));
        // 0 is Qt::PlainText.
        QCOMPARE(item("texte2")->property("textFormat").toInt(), 0);
        QCOMPARE(item("texte1")->property("lineCount").toInt(), 1);
    }

    void formatOnBothColumns_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("key figures: left") << int(Qt::AlignLeft);
        QTest::newRow("other sets: justify") << int(Qt::AlignJustify);
    }

    void formatOnBothColumns()
    {
        QFETCH(int, align);
        // The controller hands the left column's own format with the alignment of the blade.
        TextFormat format = TextField::of(item("texte1"))->format();
        // Only the alignment is changed; the rest stays as the field has it, so the comparison of
        // the whole format below still holds.
        format.align = Qt::Alignment(align);
        open({"one", "two"}, {"left one", "left two"}, {"right one", "right two"}, {m_rouge, m_rouge}, format);
        QCOMPARE(m_page->myTextFormat, format);
        for (const char *column : {"texte1", "texte2"}) {
            QCOMPARE(item(column)->property("horizontalAlignment").toInt(), align);
            // The alignment is optional in the format; if it was never set, the empty fallback
            // differs from the expected value and the check fails.
            QCOMPARE(TextField::of(item(column))->format().align.value_or(Qt::Alignment()), Qt::Alignment(align));
        }
        // The next page keeps it.
        click(item("fleche_droite"));
        QCOMPARE(item("texte2")->property("text").toString(), QStringLiteral("right two"));
        QCOMPARE(item("texte2")->property("horizontalAlignment").toInt(), align);
    }

    // The extra label depends on an exact match of the subtitle: another case or one trailing
    // space is enough to keep it hidden.
    void powerRange_data()
    {
        QTest::addColumn<QString>("sousTitre");
        QTest::addColumn<bool>("power");
        QTest::newRow("Power Range") << "Power Range" << true;
        QTest::newRow("lower case") << "power range" << false;
        QTest::newRow("upper case") << "POWER RANGE" << false;
        QTest::newRow("trailing space") << "Power Range " << false;
        QTest::newRow("another subtitle") << "A global footprint" << false;
    }

    void powerRange()
    {
        QFETCH(QString, sousTitre);
        QFETCH(bool, power);
        // The subtitle under test is on the middle page, so the label is checked before it, on it
        // and after it; the last check shows that it goes away again.
        open({"Vantrel in numbers", sousTitre, "Vantrel in numbers"}, {"a", "b", "c"}, {"a", "b", "c"},
             {m_rouge, m_vert, m_bleu});
        QVERIFY(!item("sousTitrePower")->isVisible());
        click(item("fleche_droite"));
        QCOMPARE(m_page->sousTitre->text(), sousTitre);
        QCOMPARE(item("sousTitrePower")->isVisible(), power);
        click(item("fleche_droite"));
        QVERIFY(!item("sousTitrePower")->isVisible());
    }

    void arrows_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("three pages") << 3;
        QTest::newRow("one page") << 1;
        QTest::newRow("no page") << 0;
    }

    void arrows()
    {
        QFETCH(int, pages);
        const QStringList all {m_rouge, m_vert, m_bleu};
        // mid(0, 1) keeps only red and mid(0, 0) gives an empty list, the set without pages.
        openPages(all.mid(0, pages));
        QCOMPARE(m_page->num_txt, 0u);
        // On the first page there is no way back, and the right arrow needs a second page: shown
        // for 3, hidden for 1 and 0.
        QVERIFY(arrowsAre(false, pages > 1));
        // A set without pages still shows its title, but leaves the texts empty and starts no
        // load, so there is no picture to wait for.
        if (pages == 0) {
            QCOMPARE(m_page->titre->texte->text(), QStringLiteral("Key Figures"));
            QCOMPARE(m_page->sousTitre->text(), QString());
            QCOMPARE(m_page->texte1->text(), QString());
            QCOMPARE(m_page->texte2->text(), QString());
            QVERIFY(!m_page->LoaderImage->isLoading());
            return;
        }
        QTRY_COMPARE(shownColour(), QColor(Qt::red));
        if (pages < 3)
            return;

        QVERIFY(reachable(item("fleche_droite")));
        click(item("fleche_droite"));
        QVERIFY(arrowsAre(true, true));
        QCOMPARE(m_page->texte2->text(), QStringLiteral("Right 1"));
        QTRY_COMPARE(shownColour(), QColor(Qt::green));
        click(item("fleche_droite"));
        QVERIFY(arrowsAre(true, false));
        QTRY_COMPARE(shownColour(), QColor(Qt::blue));
        QVERIFY(reachable(item("fleche_gauche")));
        click(item("fleche_gauche"));
        QCOMPARE(m_page->num_txt, 1u);
        QCOMPARE(m_page->sousTitre->text(), QStringLiteral("Subtitle 1"));
        QTRY_COMPARE(shownColour(), QColor(Qt::green));
        // Two turns forward and one back: each turn counts as one click.
        QCOMPARE(clicks(), 3);
    }

    void closeHidesThePageWithoutItsClick()
    {
        openPages({m_rouge, m_vert});
        QTRY_COMPARE(shownColour(), QColor(Qt::red));
        QVERIFY(reachable(item("close_instance")));
        click(item("close_instance"));
        QVERIFY(!m_page->isVisible());
        QCOMPARE(clicks(), 0);
        // The page keeps its picture and texts while hidden.
        QCOMPARE(shownColour(), QColor(Qt::red));
        QCOMPARE(m_page->sousTitre->text(), QStringLiteral("Subtitle 0"));
    }

    // The first size keeps the 4:3 shape of the 1024 x 768 start window at twice its size; the
    // other two are wider in shape.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("2048 x 1536") << 2048 << 1536;
        QTest::newRow("1024 x 576") << 1024 << 576;
        QTest::newRow("1600 x 700") << 1600 << 700;
    }

    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        openPages({m_rouge, m_vert});
        QTRY_COMPARE(shownColour(), QColor(Qt::red));
        // The layout is done on a hidden page, and twice in a row: a second call must not scale
        // the page once more.
        m_page->setVisible(false);
        resize(width, height);
        m_page->onWindowResize();
        m_page->onWindowResize();
        COMPARE_NEAR(displayWidth(m_page), width);
        COMPARE_NEAR(displayHeight(m_page), height);
        COMPARE_NEAR(displayBounds(m_page).left(), 0);
        COMPARE_NEAR(displayBounds(m_page).top(), 0);

        // The picture still fills its box, which scales with the page.
        m_page->setVisible(true);
        // Box and picture have different parents, each with its own scale, so both are mapped to
        // the scene before their sizes are compared.
        const QRectF box = item("image")->parentItem()->mapRectToScene(displayBounds(item("image")));
        const QRectF shown = m_page->picture()->parentItem()->mapRectToScene(displayBounds(m_page->picture()));
        COMPARE_NEAR(shown.width(), box.width());
        COMPARE_NEAR(shown.height(), box.height());
        // The arrow must still be hit at its new place, and turning must still load the next
        // picture.
        QVERIFY(reachable(item("fleche_droite")));
        click(item("fleche_droite"));
        QTRY_COMPARE(shownColour(), QColor(Qt::green));
    }
};

VANTREL_TEST_MAIN(TestGuiServiceImage)
#include "tst_gui_service_image.moc"
