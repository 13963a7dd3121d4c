/*
 * Feeds small XML documents to ContentReader::read() and checks the three lists it returns: text
 * services, image services and blades. Two side channels are checked as well: the names passed to
 * the scene binder, recorded by FakeScene, and the debug log, caught by DebugLogCapture. The
 * capture has to be created before the read whose lines it should see. Further tests cover the
 * escaping of stray ampersands, documents that fail to parse, and the Content.xml that ships with
 * the program.
 */
#include "contentfixture.h"
#include "debuglogcapture.h"
#include "testmain.h"

#include <QFile>

using namespace ContentFixture;

class TestContent : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the whole attribute as text, so that a missing or misspelt attribute name can
    // be tested too. The kind of 0 in the rejected rows is a filler, since it is compared only
    // when the blade is stored.
    void bladeTypeIsCaseSensitive_data()
    {
        QTest::addColumn<QString>("typeAttribute");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("kind");
        QTest::newRow("menu") << "type=\"menu\"" << true << int(Pale::Type::Menu);
        QTest::newRow("produit") << "type=\"produit\"" << true << int(Pale::Type::Produit);
        QTest::newRow("Menu") << "type=\"Menu\"" << false << 0;
        QTest::newRow("PRODUIT") << "type=\"PRODUIT\"" << false << 0;
        QTest::newRow("padded") << "type=\" menu\"" << false << 0;
        QTest::newRow("empty") << "type=\"\"" << false << 0;
        QTest::newRow("missing") << "" << false << 0;
        QTest::newRow("attribute name in other case") << "Type=\"menu\"" << false << 0;
    }

    // A second, valid blade follows the one under test and shows that reading goes on after a
    // rejection. For "Menu" the error is logged, one blade is kept and only "after" is bound; for
    // "menu" there is no error and both are kept and bound.
    void bladeTypeIsCaseSensitive()
    {
        QFETCH(QString, typeAttribute);
        QFETCH(bool, stored);
        QFETCH(int, kind);
        DebugLogCapture log;
        // Both names exist in the scene, so a blade that is not bound was turned away for its type
        // and not for its name.
        FakeScene scene {{QStringLiteral("blade"), QStringLiteral("after")}, {}};
        const ContentLists lists = ContentReader::read(
            document(
                QStringLiteral("<Pale modele=\"blade\" %1/><Pale modele=\"after\" type=\"menu\"/>").arg(typeAttribute)),
            scene.binder());

        QCOMPARE(log.lines().contains(QStringLiteral("Erreur : une pale n'est ni menu, ni produit")), !stored);
        QCOMPARE(lists.Pale_Array.size(), stored ? 2 : 1);
        QCOMPARE(scene.bound, stored ? QStringList({"blade", "after"}) : QStringList({"after"}));
        // The stored model name carries the resource prefix, while the binder receives the bare
        // name from the document.
        QCOMPARE(lists.Pale_Array.last()->getModele(), prefix + "after");
        if (stored) {
            const Pale &blade = *lists.Pale_Array.first();
            QCOMPARE(int(blade.type()), kind);
            // Exactly one of the two casts gives a pointer, the one that matches type(); the other
            // gives null.
            QCOMPARE(blade.asMenu() != nullptr, blade.type() == Pale::Type::Menu);
            QCOMPARE(blade.asProduit() != nullptr, blade.type() == Pale::Type::Produit);
            QCOMPARE(blade.getModele(), prefix + "blade");
        }
    }

    // The whole log is compared, so an extra line fails the test as well. Both names are given to
    // the scene, because a missing node would add an error line of its own.
    void parseLinesNameEachBlade()
    {
        DebugLogCapture log;
        readWithScene(document("<Pale modele=\"range\" type=\"menu\"/><Pale modele=\"engine\" type=\"produit\"/>"),
                      {"range", "engine"});
        const QStringList expected = {"XML Loaded", "pale_menu : modele : range", "pale_produit : modele : engine"};
        QCOMPARE(log.lines(), expected);
    }

    // A blade without a node in the scene is reported but still recorded at its place in the list,
    // so the indices of the blades after it do not shift.
    void bladeMissingFromSceneIsKept()
    {
        DebugLogCapture log;
        FakeScene scene {{QStringLiteral("present")}, {}};
        const ContentLists lists = ContentReader::read(
            document("<Pale modele=\"absent\" type=\"menu\"/><Pale modele=\"present\" type=\"produit\"/>"),
            scene.binder());
        QCOMPARE(lists.Pale_Array.size(), 2);
        QCOMPARE(lists.Pale_Array.at(0)->getModele(), prefix + "absent");
        QVERIFY(log.lines().contains(QStringLiteral("ERROR  : absent n'est pas dans la scene 3D")));
        QVERIFY(!log.contains(QStringLiteral("ERROR  : present")));
        // Without a binder no blade can be in the scene, but the records are still made.
        log.clear();
        const ContentLists unbound = ContentReader::read(document("<Pale modele=\"present\" type=\"menu\"/>"), {});
        QCOMPARE(unbound.Pale_Array.size(), 1);
        QVERIFY(log.lines().contains(QStringLiteral("ERROR  : present n'est pas dans la scene 3D")));
    }

    void bindingFollowsParsingInDocumentOrder()
    {
        QStringList events;
        DebugLogCapture log;
        // The binder notes the newest log line at the moment it is called. This proves that a
        // blade's parse line is written just before its own binding, and that bindings are not
        // gathered up until all blades are parsed.
        const auto bind = [&](const QString &name) {
            events.append(log.lines().constLast());
            events.append(QStringLiteral("bind ") + name);
            return true;
        };
        ContentReader::read(fixture("interleaved.xml"), bind);
        const QStringList expected = {"pale_menu : modele : blade_menu_1",       "bind blade_menu_1",
                                      "pale_produit : modele : blade_produit_1", "bind blade_produit_1",
                                      "pale_menu : modele : blade_menu_2",       "bind blade_menu_2"};
        QCOMPARE(events, expected);
    }

    // Each kind of element goes to its own list and keeps its document order there, whatever
    // stands between. The blade with a bad type is logged and leaves no gap: the three valid ones
    // are still at 0, 1 and 2.
    void threePassesRegardlessOfInterleaving()
    {
        DebugLogCapture log;
        const ContentLists lists = readWithScene(fixture("interleaved.xml"));
        QCOMPARE(lists.Pale_Services_Array.size(), 2);
        QCOMPARE(lists.Pale_Services_Array.at(0).pale, QStringLiteral("text_1"));
        QCOMPARE(lists.Pale_Services_Array.at(0).titre, QStringLiteral("First text"));
        QCOMPARE(lists.Pale_Services_Array.at(1).pale, QStringLiteral("text_2"));
        QCOMPARE(lists.Pale_Services_Image_Array.size(), 2);
        QCOMPARE(lists.Pale_Services_Image_Array.at(0).pale, QStringLiteral("image_1"));
        QCOMPARE(lists.Pale_Services_Image_Array.at(1).titre, QStringLiteral("Second images"));

        QStringList blades;
        for (const auto &blade : lists.Pale_Array)
            blades.append(blade->getModele());
        QCOMPARE(blades, QStringList({prefix + "blade_menu_1", prefix + "blade_produit_1", prefix + "blade_menu_2"}));
        QCOMPARE(lists.Pale_Array.at(0)->asMenu()->image_menu, prefix + "family/one.png");
        QCOMPARE(lists.Pale_Array.at(1)->asProduit()->produit.BackgroundImage, prefix + "bg/one.png");
        QVERIFY(log.lines().contains(QStringLiteral("Erreur : une pale n'est ni menu, ni produit")));
        QVERIFY(!log.contains(QStringLiteral("nested")));
    }

    // Elements in the wrong case are skipped, and attributes in the wrong case read as empty. The
    // one Service therefore exists without name or title; its "Page" is ignored, while its "page"
    // counts and gives one empty string in each list.
    void elementNamesAreCaseSensitive()
    {
        const ContentLists lists = readWithScene(
            document("<service pale=\"a\"/><SERVICE_IMAGE pale=\"b\"/><pale modele=\"c\" type=\"menu\"/>"
                     "<Service Pale=\"d\" Titre=\"t\"><Page><sousTitre text=\"ignored\"/></Page>"
                     "<page><SousTitre text=\"ignored\"/><corps Text=\"ignored\"/></page></Service>"));
        QVERIFY(lists.Pale_Services_Image_Array.isEmpty());
        QVERIFY(lists.Pale_Array.isEmpty());
        QCOMPARE(lists.Pale_Services_Array.size(), 1);
        const PaleService &service = lists.Pale_Services_Array.first();
        QCOMPARE(service.pale, QString());
        QCOMPARE(service.titre, QString());
        QCOMPARE(service.sousTitres, QStringList({""}));
        QCOMPARE(service.textes, QStringList({""}));
        QCOMPARE(service.catchphrases, QStringList({""}));
    }

    // Repeated elements in a page are joined with nothing in between, so a space has to come from
    // the text: "One" and " two" give "One two". A page adds one entry to each list even where it
    // lacks the element, which keeps the three lists parallel, with the page number as index.
    void textPagesJoinRepeatedElements()
    {
        const ContentLists lists
            = readWithScene(document("<Service pale=\"s\" titre=\"T\">"
                                     "<page><sousTitre text=\"One\"/><sousTitre text=\" two\"/><corps text=\"Body\"/>"
                                     "<catchphrase text=\"Catch\"/><catchphrase/></page>"
                                     "<page><corps text=\"Only a body\"/></page>"
                                     "</Service>"
                                     "<Service pale=\"empty\" titre=\"No pages\"/>"));
        QCOMPARE(lists.Pale_Services_Array.size(), 2);
        const PaleService &service = lists.Pale_Services_Array.at(0);
        QCOMPARE(service.sousTitres, QStringList({"One two", ""}));
        QCOMPARE(service.textes, QStringList({"Body", "Only a body"}));
        QCOMPARE(service.catchphrases, QStringList({"Catch", ""}));
        const PaleService &empty = lists.Pale_Services_Array.at(1);
        QCOMPARE(empty.titre, QStringLiteral("No pages"));
        QVERIFY(empty.sousTitres.isEmpty() && empty.textes.isEmpty() && empty.catchphrases.isEmpty());
    }

    // Joining works per attribute: the second corps has only text1, so textes1 becomes "L1L2"
    // while textes2 stays "R1".
    void imagePagesJoinRepeatedElements()
    {
        const ContentLists lists = readWithScene(
            document("<Service_Image pale=\"i\" titre=\"Images\">"
                     "<page><sousTitre text=\"A\"/><sousTitre text=\"B\"/><corps text1=\"L1\" text2=\"R1\"/>"
                     "<corps text1=\"L2\"/><image src=\"company/\"/><image src=\"one.jpg\"/></page>"
                     "<page><sousTitre text=\"No picture\"/></page>"
                     "</Service_Image>"
                     "<Service_Image pale=\"empty\"/>"));
        QCOMPARE(lists.Pale_Services_Image_Array.size(), 2);
        const PaleServiceImage &service = lists.Pale_Services_Image_Array.at(0);
        QCOMPARE(service.pale, QStringLiteral("i"));
        QCOMPARE(service.sousTitres, QStringList({"AB", "No picture"}));
        QCOMPARE(service.textes1, QStringList({"L1L2", ""}));
        QCOMPARE(service.textes2, QStringList({"R1", ""}));
        // The prefix is put once before the joined src values, "company/" + "one.jpg". A page
        // without an image therefore holds the bare prefix and not an empty string.
        QCOMPARE(service.images, QStringList({prefix + "company/one.jpg", prefix}));
        const PaleServiceImage &empty = lists.Pale_Services_Image_Array.at(1);
        QCOMPARE(empty.titre, QString());
        QVERIFY(empty.sousTitres.isEmpty() && empty.textes1.isEmpty() && empty.textes2.isEmpty()
                && empty.images.isEmpty());
    }

    // Model names are not unique keys. Both records stay, each with its own type and data, and the
    // binder is called once for each of them.
    void duplicateModeleKeepsBothInOrder()
    {
        FakeScene scene {{QStringLiteral("twin")}, {}};
        const ContentLists lists = ContentReader::read(
            document("<Pale modele=\"twin\" type=\"menu\" image=\"first.png\"/>"
                     "<Pale modele=\"twin\" type=\"produit\"><Page_Produit backgroundimage=\"second.png\"/></Pale>"),
            scene.binder());
        QCOMPARE(scene.bound, QStringList({"twin", "twin"}));
        QCOMPARE(lists.Pale_Array.size(), 2);
        QCOMPARE(lists.Pale_Array.at(0)->getModele(), lists.Pale_Array.at(1)->getModele());
        QCOMPARE(lists.Pale_Array.at(0)->asMenu()->image_menu, prefix + "first.png");
        QCOMPARE(lists.Pale_Array.at(1)->asProduit()->produit.BackgroundImage, prefix + "second.png");
    }

    // An ampersand is kept only where it starts a reference that XML itself can resolve; any other
    // becomes "&amp;".
    void literalAmpersands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("bare") << "a & b"
                              << "a &amp; b";
        QTest::newRow("inside a word") << "R&D"
                                       << "R&amp;D";
        QTest::newRow("at the end") << "end&"
                                    << "end&amp;";
        // These five names are the only entities XML knows without a declaration, so they pass
        // unchanged, unlike "&nbsp;" further down.
        QTest::newRow("predefined entities") << "&amp;&lt;&gt;&quot;&apos;"
                                             << "&amp;&lt;&gt;&quot;&apos;";
        // XML accepts only a lower-case x in a hexadecimal reference, so "&#X41;" counts as plain
        // text.
        QTest::newRow("character references") << "&#10;&#x41;&#X41;"
                                              << "&#10;&#x41;&amp;#X41;";
        QTest::newRow("no semicolon") << "&amp &#10"
                                      << "&amp;amp &amp;#10";
        QTest::newRow("other names") << "&nbsp; &D;"
                                     << "&amp;nbsp; &amp;D;";
        // Well-formed references can still be invalid: 0 is not an XML character, and 0x110000 is
        // one past the last Unicode code point, 0x10FFFF.
        QTest::newRow("bad character references") << "&#; &#xZZ; &#0; &#x110000;"
                                                  << "&amp;#; &amp;#xZZ; &amp;#0; &amp;#x110000;";
    }

    void literalAmpersands()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(ContentReader::withLiteralAmpersands(text), escaped);
    }

    void bareAmpersandsReadAsText()
    {
        DebugLogCapture log;
        const ContentLists lists = readWithScene(fixture("ampersands.xml"));
        QCOMPARE(lists.Pale_Services_Array.size(), 1);
        const PaleService &service = lists.Pale_Services_Array.first();
        QCOMPARE(service.titre, QStringLiteral("Research & Technology"));
        QCOMPARE(service.sousTitres, QStringList({"Design & test centres: 6\nRepair & overhaul: 17"}));
        QCOMPARE(service.textes, QStringList({"<b>Hot & high</b> AB"}));
        // The "&amp" without a semicolon and the bad character references come out as they were
        // written, because their ampersands were escaped before parsing.
        QCOMPARE(service.catchphrases, QStringList({"AT&T &amp R&D; &#xZZ; &#;"}));
    }

    void malformedDocumentLeavesListsEmpty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("mismatched tags") << fixture("mismatched.xml");
        QTest::newRow("truncated") << fixture("products.xml").left(400);
        QTest::newRow("empty") << "";
        QTest::newRow("not XML") << "Content unavailable";
        // The first root is complete and holds a valid service; the error comes only after it, so
        // this row shows that content already read is dropped.
        QTest::newRow("two roots") << "<xml><Service pale=\"a\"/></xml><xml/>";
        QTest::newRow("unquoted attribute") << "<xml><Pale modele=x type=\"menu\"/></xml>";
    }

    // Reading is all or nothing: one error anywhere leaves all lists empty and no blade bound. The
    // log holds exactly two lines, since "XML Loaded" is written even for a document that then
    // fails.
    void malformedDocumentLeavesListsEmpty()
    {
        QFETCH(QString, text);
        DebugLogCapture log;
        FakeScene scene {{QStringLiteral("blade")}, {}};
        const ContentLists lists = ContentReader::read(text, scene.binder());
        QVERIFY(lists.isEmpty());
        QVERIFY(scene.bound.isEmpty());
        QCOMPARE(log.lines().size(), 2);
        QCOMPARE(log.lines().at(0), QStringLiteral("XML Loaded"));
        QVERIFY2(log.lines().at(1).startsWith(QStringLiteral("Content.xml : erreur XML : ")),
                 qPrintable(log.lines().at(1)));
    }

    void rootNameIsFree()
    {
        const ContentLists lists = readWithScene(
            QStringLiteral("<?xml version=\"1.0\"?><!-- any root --><anything><Service pale=\"s\"/></anything>"));
        QCOMPARE(lists.Pale_Services_Array.size(), 1);
        // Created after the first read, so the log holds only the lines of the second. A root
        // without children is valid and gives empty lists without an error.
        DebugLogCapture log;
        QVERIFY(readWithScene(QStringLiteral("<xml/>")).isEmpty());
        QCOMPARE(log.lines(), QStringList({"XML Loaded"}));
    }

    // Checks the real content for gaps that the small documents cannot show, and is skipped while
    // the file is absent. The binder accepts any name, since no 3D scene is loaded here.
    void shippedContentParses()
    {
        QFile file(QStringLiteral(VANTREL_SOURCE_DIR "/ressources/Content.xml"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("ressources/Content.xml is not there yet");
        DebugLogCapture log;
        const ContentLists lists
            = ContentReader::read(QString::fromUtf8(file.readAll()), [](const QString &) { return true; });
        QVERIFY2(!log.contains(QStringLiteral("erreur XML")), qPrintable(log.lines().join('\n')));
        QVERIFY(!log.contains(QStringLiteral("Erreur : une pale")));
        QVERIFY(!lists.Pale_Services_Array.isEmpty());
        QVERIFY(!lists.Pale_Services_Image_Array.isEmpty());
        QVERIFY(!lists.Pale_Array.isEmpty());
        for (const auto &blade : lists.Pale_Array) {
            // Longer than the prefix means that the modele attribute was not empty.
            QVERIFY(blade->getModele().size() > prefix.size());
            // A menu must offer at least one option. A product must name a background picture; a
            // path equal to the bare prefix would mean that it names none.
            if (const Pale_Menu *menu = blade->asMenu())
                QVERIFY2(!menu->options.isEmpty(), qPrintable(menu->getModele()));
            else
                QVERIFY2(blade->asProduit()->produit.BackgroundImage != prefix, qPrintable(blade->getModele()));
        }
    }
};

VANTREL_TEST_MAIN(TestContent)
#include "tst_content.moc"
