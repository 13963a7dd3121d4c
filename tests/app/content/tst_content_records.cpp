/*
 * Checks the records that ContentReader makes of blades: menus with their options, product pages,
 * hot points and their media. Expected paths are built from the shared prefix, because a path
 * without a file is stored as the bare prefix and not as an empty string. Whole blades come from
 * products.xml, and single rules are tested on documents built in place, which put one value or
 * attribute set under test.
 */
#include "contentfixture.h"
#include "testmain.h"

using namespace ContentFixture;

class TestContentRecords : public QObject
{
    Q_OBJECT

private slots:
    // Walks down from the menu to its options, their product page and its hot points, checking
    // order at each level. The second of each pair has less data, which shows what the missing
    // parts are filled with.
    void menuBladeReadsOptionsInOrder()
    {
        const ContentLists lists = readWithScene(fixture("products.xml"));
        QCOMPARE(lists.Pale_Array.size(), 3);
        const Pale_Menu *menu = lists.Pale_Array.at(0)->asMenu();
        QVERIFY(menu);
        QCOMPARE(menu->getModele(), prefix + "range");
        QCOMPARE(menu->image_menu, prefix + "gammes/light/family.png");
        QCOMPARE(menu->options.size(), 2);

        const OptionMenu &first = menu->options.at(0);
        QCOMPARE(first.image_mini, prefix + "gammes/mini_a.png");
        QCOMPARE(first.image_maxi, prefix + "gammes/maxi_a.png");
        QCOMPARE(first.pos_x, 3u);
        QCOMPARE(first.pos_y, 4u);
        // Only the first "Page_Produit" is read.
        QCOMPARE(first.produit.BackgroundImage, prefix + "moteurs/a/maxi.png");
        QCOMPARE(first.produit.Logo, prefix + "moteurs/a/logo.png");
        QCOMPARE(first.produit.Hp_Array.size(), 2);
        const HotPoint &point = first.produit.Hp_Array.at(0);
        QCOMPARE(point.pos_x, 100u);
        QCOMPARE(point.pos_y, 200u);
        QCOMPARE(point.hotpoint, prefix + "hotpoints/plus.png");
        QCOMPARE(point.info_image, prefix + "hotpoints/info_a.png");
        // Texts and images share one list, in which only the images carry the prefix.
        QCOMPARE(point.images, QStringList({"First entry", prefix + "photos/a.jpg"}));
        QCOMPARE(first.produit.Hp_Array.at(1).pos_x, 512u);
        QCOMPARE(first.produit.Hp_Array.at(1).info_image, prefix);
        QVERIFY(first.produit.Hp_Array.at(1).images.isEmpty());

        // An option without "Page_Produit" gets an empty page.
        const OptionMenu &second = menu->options.at(1);
        QCOMPARE(second.pos_x, 0u);
        QCOMPARE(second.produit.BackgroundImage, prefix);
        QCOMPARE(second.produit.Logo, prefix);
        QVERIFY(second.produit.Hp_Array.isEmpty());
    }

    // Indexes 1 and 2 are both products; the first has no page, so a value carried over from one
    // blade to the next would show here.
    void productBladeReadsFirstPage()
    {
        const ContentLists lists = readWithScene(fixture("products.xml"));
        QCOMPARE(lists.Pale_Array.size(), 3);

        // Without "Page_Produit": an empty page, and the reading goes on with the next blade.
        const Pale_Produit *lonely = lists.Pale_Array.at(1)->asProduit();
        QVERIFY(lonely);
        QCOMPARE(lonely->getModele(), prefix + "lonely");
        QCOMPARE(lonely->produit.BackgroundImage, prefix);
        QCOMPARE(lonely->produit.Logo, prefix);
        QVERIFY(lonely->produit.Hp_Array.isEmpty());

        const Pale_Produit *engine = lists.Pale_Array.at(2)->asProduit();
        QVERIFY(engine);
        QCOMPARE(engine->produit.BackgroundImage, prefix + "moteurs/e/maxi.png");
        QCOMPARE(engine->produit.Logo, prefix);
        QCOMPARE(engine->produit.Hp_Array.size(), 1);
        QCOMPARE(engine->produit.Hp_Array.at(0).info_image, prefix);
        // An entry without a type counts as text, hence no prefix.
        QCOMPARE(engine->produit.Hp_Array.at(0).images, QStringList({"Untyped text"}));
    }

    // A menu without options is still stored, with an empty list rather than one blank option.
    void menuWithoutOptions()
    {
        const ContentLists lists = readWithScene(document("<Pale modele=\"bare\" type=\"menu\"/>"));
        QCOMPARE(lists.Pale_Array.size(), 1);
        const Pale_Menu *menu = lists.Pale_Array.first()->asMenu();
        QVERIFY(menu);
        QVERIFY(menu->options.isEmpty());
        QCOMPARE(menu->image_menu, prefix);
    }

    // An empty attribute, a missing one and one written in another case end in the same value, so
    // a record cannot tell which of them it came from.
    void pathsWithoutFileGiveBarePrefix_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("infoImage");
        QTest::newRow("both given") << "logo=\"l.png\" image_info=\"i.png\"" << prefix + "l.png" << prefix + "i.png";
        QTest::newRow("both empty") << "logo=\"\" image_info=\"\"" << prefix << prefix;
        QTest::newRow("both missing") << "" << prefix << prefix;
        QTest::newRow("other case") << "Logo=\"l.png\" image_Info=\"i.png\"" << prefix << prefix;
    }

    void pathsWithoutFileGiveBarePrefix()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, logo);
        QFETCH(QString, infoImage);
        // One arg() call replaces both %1 marks, so the page and its hot point receive the same
        // attributes. The page takes its logo from them and the hot point its image_info.
        const ContentLists lists = readWithScene(
            document(QStringLiteral("<Pale modele=\"p\" type=\"produit\"><Page_Produit backgroundimage=\"bg.png\" %1>"
                                    "<HotPoint x=\"1\" y=\"2\" image=\"icon.png\" %1/></Page_Produit></Pale>")
                         .arg(attributes)));
        const PageProduit &page = lists.Pale_Array.at(0)->asProduit()->produit;
        QCOMPARE(page.Logo, logo);
        QCOMPARE(page.Hp_Array.at(0).info_image, infoImage);
        QCOMPARE(page.Hp_Array.at(0).hotpoint, prefix + "icon.png");
    }

    // Only the exact type "image" adds the prefix. "Image" and a missing type count as text, which
    // is kept unchanged, spaces included.
    void mediaEntries_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("entry");
        QTest::newRow("image") << "type=\"image\" src=\"photos/a.jpg\"" << prefix + "photos/a.jpg";
        QTest::newRow("image without src") << "type=\"image\"" << prefix;
        QTest::newRow("text keeps spaces") << "type=\"text\" src=\"  spaced  \""
                                           << "  spaced  ";
        QTest::newRow("no type") << "src=\"photos/a.jpg\""
                                 << "photos/a.jpg";
        QTest::newRow("Image is text") << "type=\"Image\" src=\"photos/a.jpg\""
                                       << "photos/a.jpg";
        QTest::newRow("text without src") << "type=\"text\""
                                          << "";
        // A line break written as a reference is not normalised, so this is the way to put one in
        // a text. In the next row the raw break and the tab become one space each.
        QTest::newRow("character line break") << "type=\"text\" src=\"one&#10;two\""
                                              << "one\ntwo";
        // The XML parser normalises a raw line break in an attribute value to a space.
        QTest::newRow("raw line break") << "type=\"text\" src=\"one\n\ttwo\""
                                        << "one  two";
    }

    // The fixed second Media shows that the entry under test takes exactly one place, even when
    // its text is empty.
    void mediaEntries()
    {
        QFETCH(QString, media);
        QFETCH(QString, entry);
        const ContentLists lists = readWithScene(hotPointDocument(
            "x=\"1\" y=\"1\"", QStringLiteral("<Media %1/><Media type=\"image\" src=\"z.png\"/>").arg(media)));
        QCOMPARE(onlyHotPoint(lists).images, QStringList({entry, prefix + "z.png"}));
    }

    // The finite rows follow one rule: cut the fraction, then wrap modulo 2^32. So -1 gives
    // 4294967295, 4294967296 gives 0, and -0.5 is cut to 0 before any wrapping. Text that is not a
    // number as a whole gives 0, which is why "12px" is not 12.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<quint32>("x");
        QTest::addColumn<quint32>("y");
        QTest::newRow("whole") << "x=\"12\" y=\"700\"" << 12u << 700u;
        QTest::newRow("fractions cut") << "x=\"12.9\" y=\"0.99\"" << 12u << 0u;
        QTest::newRow("missing") << "" << 0u << 0u;
        QTest::newRow("empty") << "x=\"\" y=\" \"" << 0u << 0u;
        QTest::newRow("not numbers") << "x=\"abc\" y=\"12px\"" << 0u << 0u;
        QTest::newRow("surrounding spaces") << "x=\" 30 \" y=\"\t4\"" << 30u << 4u;
        QTest::newRow("largest") << "x=\"4294967295\" y=\"4294967296\"" << 4294967295u << 0u;
        QTest::newRow("negative wraps") << "x=\"-1\" y=\"-0.5\"" << 4294967295u << 0u;
        // Qt can parse both words as doubles, and C++ leaves their conversion to an integer
        // undefined, so 0 is a rule of its own here.
        QTest::newRow("not finite") << "x=\"inf\" y=\"nan\"" << 0u << 0u;
    }

    // The same attributes go through a hot point and a menu option, so the two cannot drift apart
    // in how they read a position.
    void wholeNumbers()
    {
        QFETCH(QString, attributes);
        QFETCH(quint32, x);
        QFETCH(quint32, y);
        // Copied, because the lists behind the returned reference are a temporary that is gone
        // after this statement.
        const HotPoint point = onlyHotPoint(readWithScene(hotPointDocument(attributes)));
        QCOMPARE(point.pos_x, x);
        QCOMPARE(point.pos_y, y);

        const ContentLists lists = readWithScene(
            document(QStringLiteral("<Pale modele=\"m\" type=\"menu\"><Option %1/></Pale>").arg(attributes)));
        const OptionMenu &option = lists.Pale_Array.at(0)->asMenu()->options.at(0);
        QCOMPARE(option.pos_x, x);
        QCOMPARE(option.pos_y, y);
    }

    // A blade built without the reader starts with the bare prefix in its paths, just as one read
    // without attributes does, so one comparison finds an unset path in both.
    void setModeleAddsPrefix()
    {
        Pale_Produit blade;
        QCOMPARE(blade.getModele(), prefix);
        blade.setModele(QStringLiteral("etage_3_pale_1"));
        QCOMPARE(blade.getModele(), prefix + "etage_3_pale_1");
        QCOMPARE(blade.produit.BackgroundImage, prefix);
        QVERIFY(blade.produit.Hp_Array.isEmpty());
    }
};

VANTREL_TEST_MAIN(TestContentRecords)
#include "tst_content_records.moc"
