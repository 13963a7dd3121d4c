/*
 * Drives the text services page on its QML artwork through clicks, direct handler calls and
 * resizes, then compares the page index, the arrows and the text fields with the expected state.
 * init() creates the page anew for every test function and data row and cleanup() destroys it, so
 * no test starts on a page that another has changed. open() stores the lists in the test object,
 * points the page at them and calls setTitre(), which starts the set at its first page; arrow
 * clicks move on from there. The functions ending in _data supply the rows for the test of the
 * same name.
 */
#include "GUI_PageServices.h"
#include "displaylist.h"
#include "servicesfixture.h"
#include "testmain.h"
#include "textfield.h"
#include "titre_services.h"

using namespace DisplayList;

// The text services page on its real artwork: title tag, the body's line breaks and HTML, the catch
// phrase's two sizes, paging with the arrows, close and layout.
class TestGuiServices : public QObject, private ServicesFixture
{
    Q_OBJECT

private:
    // Taken from page() in init() and null again after destroy(), so that a test can't reach the
    // page of the one before.
    GUI_PageServices *m_services = nullptr;
    // The page is given the addresses of these three lists, so they are members and not locals of
    // open(): the addresses must stay good after open() returns.
    QStringList m_sousTitres;
    QStringList m_textes;
    QStringList m_catchphrases;

    // Hands the page a set as the controller does: the lists first, then the title.
    void open(const QString &titre, const QStringList &sousTitres, const QStringList &textes,
              const QStringList &catchphrases)
    {
        // The arguments are often temporaries built in the call, so they are copied first and the
        // page is pointed at the copies.
        m_sousTitres = sousTitres;
        m_textes = textes;
        m_catchphrases = catchphrases;
        m_services->sousTitres = &m_sousTitres;
        m_services->textes = &m_textes;
        m_services->catchphrases = &m_catchphrases;
        // Has to come after the lists: it sets num_txt back to 0 and fills the fields, so called
        // earlier it would show entries of the previous set.
        m_services->setTitre(titre);
        m_services->setVisible(true);
    }

    // The three lists are equally long and numbered from 0 like num_txt: with a count of 3 the
    // last page has index 2 and shows "Subtitle 2". A count of 0 gives empty lists, not null
    // pointers.
    void openPages(int count)
    {
        QStringList sous, corps, phrases;
        for (int i = 0; i < count; ++i) {
            sous << QStringLiteral("Subtitle %1").arg(i);
            corps << QStringLiteral("Body %1").arg(i);
            phrases << QStringLiteral("Phrase %1").arg(i);
        }
        open(QStringLiteral("Our Story"), sous, corps, phrases);
    }

    QQuickItem *item(const char *name) const { return child(m_services, QLatin1String(name)); }

    // The lines the body shows (a Text item counts no lines of rich text): its height in lines of one.
    int bodyLines() const
    {
        // Read before the probe text goes in, since the measuring below uses the same field.
        const qreal height = item("texte")->property("contentHeight").toReal();
        // The page's own field serves as the probe, so the single line "X" is measured with the
        // body's own font settings.
        TextField *probe = m_services->texte;
        const QString shown = probe->htmlText();
        probe->setHtmlText(QStringLiteral("X"));
        const qreal line = item("texte")->property("contentHeight").toReal();
        // The body goes back before returning, so that callers can still compare text()
        // afterwards, as bodyLineBreaks() does.
        probe->setHtmlText(shown);
        // A body 60 high against a line of 20 gives 3. Rounding absorbs small differences in
        // height, and a line height of 0 gives 0 instead of a division by zero.
        return line > 0 ? qRound(height / line) : 0;
    }

    bool arrowsAre(bool left, bool right) const
    {
        // QQuickItem::isVisible() is also false when a parent is hidden, so an arrow can count as
        // shown only while the page itself is visible.
        return item("fleche_gauche")->isVisible() == left && item("fleche_droite")->isVisible() == right;
    }

private slots:
    void init()
    {
        QVERIFY(create(QStringLiteral("PageServices.qml")));
        // The cast gives null if the artwork's root is of another class; the check after it then
        // fails init(), and Qt Test doesn't run the test function.
        m_services = qobject_cast<GUI_PageServices *>(page());
        QVERIFY(m_services);
    }

    void cleanup()
    {
        destroy();
        m_services = nullptr;
    }

    // Looks at the page as init() leaves it, before open() has given it lists or a title.
    void setUpLeavesArrowsHiddenAndTheBodyReady()
    {
        QVERIFY(arrowsAre(false, false));
        QCOMPARE(m_services->num_txt, 0u);
        QCOMPARE(m_services->texte->item(), item("texte"));
        QVERIFY(m_services->texte->wordWrap());
        QVERIFY(!m_services->texte->background());
        QCOMPARE(m_services->texte->defaultFormat().font.value_or(QString()), QStringLiteral("Open Sans"));
        // The design size, against which layout() states its scales: a window 2048 wide is 2.0,
        // one 576 high is 0.75.
        COMPARE_NEAR(m_services->this_width, 1024);
        COMPARE_NEAR(m_services->this_height, 768);
        // The name is both the key for the lookup and the message shown if that item is missing.
        for (const char *name : {"bg", "fond_gris", "crochet_gauche", "crochet_droite", "titre", "sousTitre", "texte",
                                 "catchphrase", "fleche_gauche", "fleche_droite", "close_instance"})
            QVERIFY2(item(name), name);
    }

    // The widths follow 20 units per character plus 20: 8 characters give 180, 20 characters give
    // 420, and an empty title keeps the 20.
    void titleTag_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<qreal>("width");
        QTest::newRow("8 characters") << "Services" << 180.0;
        QTest::newRow("Maintenance & Repair") << "Maintenance & Repair" << 420.0;
        QTest::newRow("empty") << "" << 20.0;
    }

    void titleTag()
    {
        QFETCH(QString, titre);
        QFETCH(qreal, width);
        openPages(2);
        m_services->setTitre(titre);
        titre_services *tag = m_services->titre;
        QVERIFY(tag);
        QCOMPARE(tag->texte->text(), titre);
        QCOMPARE(tag->texte->item(), child(tag, QStringLiteral("texte")));
        COMPARE_NEAR(displayWidth(tag->texte->item()), width);
        QVERIFY(tag->texte->background());
        // Built from a plain RGB number, whose alpha byte QColor ignores, so the expected colour
        // is opaque.
        QCOMPARE(tag->texte->backgroundColor(), QColor(0xD0D0D0));

        // The page's scale applies on top of the tag's own units.
        resize(2048, 1536);
        m_services->onWindowResize();
        // In its own units the tag is as wide as before. Mapped to the scene the same width
        // doubles, because 2048 is twice the design width: 180 becomes 360.
        COMPARE_NEAR(tag->texte->item()->width(), width);
        COMPARE_NEAR(tag->mapRectToScene(QRectF(0, 0, width, 1)).width(), 2 * width);
    }

    // The size changes between 49 and 50 characters: up to 49 the phrase is set in 32, from 50 on
    // in 26.
    void catchphraseSize_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<qreal>("size");
        QTest::newRow("empty") << 0 << 32.0;
        QTest::newRow("49 characters") << 49 << 32.0;
        QTest::newRow("50 characters") << 50 << 26.0;
        QTest::newRow("80 characters") << 80 << 26.0;
    }

    void catchphraseSize()
    {
        QFETCH(int, length);
        QFETCH(qreal, size);
        const QString phrase = QString(length, QLatin1Char('a'));
        // The page after it holds a phrase of the other size, so that the size must change back.
        const QString other = length < 50 ? QString(60, QLatin1Char('b')) : QStringLiteral("Short");
        // Two entries per list, because with a single page the right arrow stays hidden and the
        // click further down would do nothing.
        open(QStringLiteral("Our Story"), {"one", "two"}, {"body", "body"}, {phrase, other});

        TextField *field = m_services->catchphrase;
        QCOMPARE(field->text(), phrase);
        // The size must be in both the format of the shown text and the default format. A size
        // that is not set reads as 0 and fails.
        QCOMPARE(field->format().size.value_or(0), size);
        QCOMPARE(field->defaultFormat().size.value_or(0), size);
        // Read from the artwork's item, so that the font in use there is checked and not just what
        // the field object reports.
        const QFont font = item("catchphrase")->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), qRound(size));
        // The other attributes stay as drawn.
        QVERIFY(font.italic());
        QCOMPARE(item("catchphrase")->property("color").value<QColor>(), QColor(Qt::white));

        click(item("fleche_droite"));
        QCOMPARE(field->text(), other);
        QCOMPARE(item("catchphrase")->property("font").value<QFont>().pixelSize(), size == 32 ? 26 : 32);
    }

    // In the body column "\\n" is two characters, a backslash and an n, which the page turns into
    // a break; the plain column holds real newlines. In the last row a space follows the
    // backslash, so there is no pair to replace.
    void bodyLineBreaks_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("plain");
        QTest::newRow("backslash n between two sentences")
            << "We fly.\\nWe repair." << 2 << QStringLiteral("We fly.\nWe repair.");
        QTest::newRow("no break") << "We fly. We repair." << 1 << "We fly. We repair.";
        QTest::newRow("two breaks") << "One\\nTwo\\nThree" << 3 << "One\nTwo\nThree";
        QTest::newRow("a backslash alone stays") << "C:\\ and n" << 1 << "C:\\ and n";
    }

    void bodyLineBreaks()
    {
        QFETCH(QString, body);
        QFETCH(int, lines);
        QFETCH(QString, plain);
        open(QStringLiteral("Our Story"), {"Since 1958"}, {body}, {"Sixty years"});
        QVERIFY(m_services->texte->isHtml());
        QCOMPARE(bodyLines(), lines);
        QString shown = m_services->texte->text();
        // Qt's rich text holds a <br> as the line separator character, so it is turned into the
        // newline the rows are written with.
        shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
        QCOMPARE(shown, plain);
    }

    void bodyHtmlTakesEffect()
    {
        // One empty phrase instead of an empty list keeps the three lists equally long.
        open(QStringLiteral("Our Story"), {"Since 1958"}, {"<b>A family of pioneers.</b>\\nVantrel"}, {""});
        // First the source: the tags stay and only the backslash pair becomes <br>. The plain text
        // compared next has no tags left, which shows that they were read as markup.
        QCOMPARE(m_services->texte->htmlText(), QStringLiteral("<b>A family of pioneers.</b><br>Vantrel"));
        QString shown = m_services->texte->text();
        shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
        QCOMPARE(shown, QStringLiteral("A family of pioneers.\nVantrel"));
        QCOMPARE(bodyLines(), 2);
    }

    // Three pages are the smallest set with a page between the first and the last, where both
    // arrows show.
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
        openPages(pages);
        QCOMPARE(m_services->num_txt, 0u);
        QVERIFY(arrowsAre(false, pages > 1));
        QCOMPARE(m_services->sousTitre->text(), pages > 0 ? QStringLiteral("Subtitle 0") : QString());
        // The rows with one page and none end here, as they have no arrow to click.
        if (pages < 3)
            return;

        QVERIFY(reachable(item("fleche_droite")));
        click(item("fleche_droite"));
        QCOMPARE(m_services->num_txt, 1u);
        QVERIFY(arrowsAre(true, true));
        QCOMPARE(m_services->sousTitre->text(), QStringLiteral("Subtitle 1"));
        QCOMPARE(m_services->texte->text(), QStringLiteral("Body 1"));
        QCOMPARE(m_services->catchphrase->text(), QStringLiteral("Phrase 1"));

        click(item("fleche_droite"));
        QCOMPARE(m_services->num_txt, 2u);
        QVERIFY(arrowsAre(true, false));
        QCOMPARE(m_services->sousTitre->text(), QStringLiteral("Subtitle 2"));

        QVERIFY(reachable(item("fleche_gauche")));
        click(item("fleche_gauche"));
        QCOMPARE(m_services->num_txt, 1u);
        QVERIFY(arrowsAre(true, true));
        QCOMPARE(m_services->sousTitre->text(), QStringLiteral("Subtitle 1"));
        // Two steps right and one left. Closing the page, by contrast, adds nothing to this count,
        // as closeHidesThePageWithoutItsClick() checks.
        QCOMPARE(clicks(), 3);
    }

    void hiddenArrowTakesNoClick()
    {
        openPages(1);
        click(item("fleche_droite"));
        QCOMPARE(m_services->num_txt, 0u);
        QCOMPARE(clicks(), 0);
        // Called directly at the end of the set, the arrows keep the page within it.
        m_services->onFlecheDroite();
        // With one page index 0 is both first and last, so both handlers are at their bound and
        // neither may move it.
        m_services->onFlecheGauche();
        QCOMPARE(m_services->num_txt, 0u);
        QCOMPARE(clicks(), 0);
    }

    void setTitreStartsAgainAtTheFirstPage()
    {
        openPages(3);
        click(item("fleche_droite"));
        click(item("fleche_droite"));
        // Hiding alone must not reset the page: index 2 and its subtitle are still there, so the
        // return to 0 further down comes from opening the new set.
        m_services->setVisible(false);
        QCOMPARE(m_services->num_txt, 2u);
        QCOMPARE(m_services->sousTitre->text(), QStringLiteral("Subtitle 2"));

        // The new set has a single entry, so the old index 2 would lie outside its lists if it
        // were kept.
        open(QStringLiteral("Our People"), {"Talent"}, {"Our employees"}, {"Passionate people"});
        QCOMPARE(m_services->num_txt, 0u);
        QCOMPARE(m_services->titre->texte->text(), QStringLiteral("Our People"));
        QCOMPARE(m_services->sousTitre->text(), QStringLiteral("Talent"));
        QVERIFY(arrowsAre(false, false));
    }

    // A set can lack pages in two ways, with lists of no entries or with null list pointers; both
    // must end in the same state.
    void setWithoutPages_data()
    {
        QTest::addColumn<bool>("listsGiven");
        QTest::newRow("empty lists") << true;
        QTest::newRow("no lists") << false;
    }

    void setWithoutPages()
    {
        QFETCH(bool, listsGiven);
        // Fills the fields first, so that finding them empty later proves they were cleared.
        openPages(2);
        if (listsGiven) {
            open(QStringLiteral("Support 24/7"), {}, {}, {});
        } else {
            // Bypasses open(), which would point the page at lists again; setTitre() has to cope
            // with the null pointers and still show the title.
            m_services->sousTitres = m_services->textes = m_services->catchphrases = nullptr;
            m_services->setTitre(QStringLiteral("Support 24/7"));
        }
        QCOMPARE(m_services->titre->texte->text(), QStringLiteral("Support 24/7"));
        QCOMPARE(m_services->sousTitre->text(), QString());
        QCOMPARE(m_services->texte->text(), QString());
        QCOMPARE(m_services->catchphrase->text(), QString());
        QVERIFY(arrowsAre(false, false));
    }

    void closeHidesThePageWithoutItsClick()
    {
        openPages(3);
        QVERIFY(reachable(item("close_instance")));
        click(item("close_instance"));
        QVERIFY(!m_services->isVisible());
        QCOMPARE(clicks(), 0);
        // What it showed stays for the next opening.
        QCOMPARE(m_services->sousTitre->text(), QStringLiteral("Subtitle 0"));
    }

    // The two axes scale independently: 1024 x 576 keeps the width at 1.0 while 576 / 768 gives
    // 0.75 for the height.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("scaleX");
        QTest::addColumn<qreal>("scaleY");
        QTest::newRow("2048 x 1536") << 2048 << 1536 << 2.0 << 2.0;
        QTest::newRow("1024 x 576") << 1024 << 576 << 1.0 << 0.75;
        QTest::newRow("1024 x 768") << 1024 << 768 << 1.0 << 1.0;
    }

    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qreal, scaleX);
        QFETCH(qreal, scaleY);
        openPages(3);
        // Hidden or not, the page lays itself out; twice gives the same result.
        m_services->setVisible(false);
        resize(width, height);
        m_services->onWindowResize();
        m_services->onWindowResize();
        COMPARE_NEAR(displayWidth(m_services), m_services->this_width * scaleX);
        COMPARE_NEAR(displayHeight(m_services), m_services->this_height * scaleY);
        // With the size already checked, right and bottom edges on the window's own edges also put
        // the top left corner at 0, 0.
        COMPARE_NEAR(displayBounds(m_services).right(), width);
        COMPARE_NEAR(displayBounds(m_services).bottom(), height);

        // The controls stay within the window and under the visitor's pointer.
        m_services->setVisible(true);
        for (const char *name : {"fleche_droite", "close_instance"}) {
            // The parent does the mapping because the bounds are in its coordinates; mapping
            // through the item would apply its own position and scale twice.
            const QRectF box = item(name)->parentItem()->mapRectToScene(displayBounds(item(name)));
            QVERIFY2(QRectF(0, 0, width, height).contains(box), name);
            QVERIFY2(reachable(item(name)), name);
        }
        // A real click after the resize shows that the arrow also works at the new scale and not
        // just lies in the right place.
        click(item("fleche_droite"));
        QCOMPARE(m_services->num_txt, 1u);
    }
};

VANTREL_TEST_MAIN(TestGuiServices)
#include "tst_gui_services.moc"
