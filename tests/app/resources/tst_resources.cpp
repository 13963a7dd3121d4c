/*
 * Checks the shipped data files against one another and against the fixed lists at the top, with
 * no menu running. initTestCase() fills two indexes, one from Content.xml and one from the binary
 * scene, and the tests after it read them, as do several of the _data() functions that build their
 * rows. Names are compared in both directions: what the content names must stand in the scene, and
 * what the scene offers for pressing must lead somewhere. The remaining tests decode pictures and
 * map tiles, bound file sizes and parse the stations with the map's own decimal comma rule.
 */
#include "apppaths.h"
#include "contentindex.h"
#include "sceneindex.h"
#include "testmain.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// These lower-case names serve three times: as folder and file prefix of the mission pictures, as
// the end of the floor 4 node names, and as the list a floor 4 blade is looked up in. A new entry
// therefore needs a node and six pictures as well.
const QStringList missions {QStringLiteral("army"),    QStringLiteral("ems"), QStringLiteral("offshore"),
                            QStringLiteral("police"),  QStringLiteral("sar"), QStringLiteral("tourism"),
                            QStringLiteral("utility"), QStringLiteral("vip")};
// Both prefixes are matched with startsWith(), so a node whose name goes on after the prefix is
// still routed to the map or the news.
const QString mapPrefix = QStringLiteral("etage_2_pale_services_1");
const QString newsPrefix = QStringLiteral("etage_1_pale_company");
// These keys carry the leading "ressources/" that the product pages' background values lack, so
// the comparison adds it to the background first.
const QStringList captionKeys {QStringLiteral("ressources/corevalues/illustration_core_value.png"),
                               QStringLiteral("ressources/moteurs/korr/maxi_korr_w51.png"),
                               QStringLiteral("ressources/moteurs/dunet/maxi_dunet.png"),
                               QStringLiteral("ressources/moteurs/pavik/maxi_pavik_w62.png")};

// Rows and failure messages keep the relative path; it is resolved just where a file is opened or
// examined.
QString resource(const QString &path)
{
    return AppPaths::resolve(path);
}

void addPictureRow(const QString &path)
{
    QTest::newRow(qPrintable(path)) << path;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

    ContentIndex m_content;
    SceneIndex m_scene;

    // The three lists are joined without removing duplicates, so a name found in two of them comes
    // up twice.
    QStringList contentBladeNames() const
    {
        QStringList names = m_content.serviceNames + m_content.imageServiceNames;
        for (const ContentIndex::Blade &blade : m_content.blades)
            names.append(blade.modele);
        return names;
    }

    // Existence is tested first so that a missing file is told apart from one that does not
    // decode. A failed QVERIFY2 returns from this helper alone, not from the calling test, so the
    // callers make this call their last statement.
    void verifyPicture(const QString &path)
    {
        QVERIFY2(QFileInfo::exists(resource(path)), qPrintable(path + QStringLiteral(" is missing")));
        QImageReader reader(resource(path));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, so the others may take both
    // indexes as filled.
    void initTestCase()
    {
        QVERIFY2(m_content.read(resource(QStringLiteral("ressources/Content.xml"))), qPrintable(m_content.error()));
        QVERIFY2(m_scene.read(resource(QStringLiteral("ressources/turbine_mix_36.glb"))), qPrintable(m_scene.error()));
    }

    void contentPicturesDecode_data()
    {
        QTest::addColumn<QString>("path");
        // An empty list would leave no picture to check, so it fails here instead of going
        // unnoticed.
        QVERIFY(!m_content.pictures.isEmpty());
        for (const QString &path : m_content.pictures)
            addPictureRow(path);
    }

    void contentPicturesDecode()
    {
        QFETCH(QString, path);
        verifyPicture(path);
    }

    // The page count follows the type: a menu with three options must have three pages, a
    // "produit" blade exactly one whatever its option count.
    void contentBladesAreReadable()
    {
        QVERIFY(m_content.serviceNames.size() >= 2);
        QVERIFY(m_content.imageServiceNames.contains(QStringLiteral("etage_1_pale_key_figures")));
        QVERIFY(m_content.imageSubtitles.contains(QStringLiteral("Power Range")));
        for (const ContentIndex::Blade &blade : m_content.blades) {
            QVERIFY2(blade.type == QLatin1String("menu") || blade.type == QLatin1String("produit"),
                     qPrintable(blade.modele));
            if (blade.type == QLatin1String("menu"))
                QVERIFY2(blade.optionCount >= 2, qPrintable(blade.modele));
            // Every option and every product blade needs its product page; the reading stops at one without.
            QCOMPARE(blade.pages.size(), blade.type == QLatin1String("menu") ? blade.optionCount : 1);
            for (const ContentIndex::ProductPage &page : blade.pages) {
                QVERIFY2(!page.background.isEmpty(), qPrintable(blade.modele));
                for (const ContentIndex::HotPoint &hp : page.hotPoints) {
                    // The upper bounds are exclusive: a hot point at 1023, 767 passes, one at x
                    // 1024 or y 768 fails.
                    QVERIFY2(hp.x >= 0 && hp.x < 1024 && hp.y >= 0 && hp.y < 768, qPrintable(blade.modele));
                    QVERIFY2(hp.mediaCount >= 1, qPrintable(blade.modele));
                }
            }
        }
    }

    void captionKeysAreProductBackgrounds_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &key : captionKeys)
            addPictureRow(key);
    }

    // Finds at least one product page that uses the picture as its background. A key that no page
    // uses any more, for example after a picture was renamed in the content, fails under its own
    // path.
    void captionKeysAreProductBackgrounds()
    {
        QFETCH(QString, path);
        bool found = false;
        for (const ContentIndex::Blade &blade : m_content.blades) {
            for (const ContentIndex::ProductPage &page : blade.pages)
                found = found || QStringLiteral("ressources/") + page.background == path;
        }
        QVERIFY2(found, qPrintable(path));
    }

    void contentNamesCanOpen()
    {
        QStringList modeles;
        for (const ContentIndex::Blade &blade : m_content.blades)
            modeles.append(blade.modele);
        // An earlier routing rule would take these taps: the map, the news, or a blade of the same name.
        for (const QString &name : contentBladeNames())
            QVERIFY2(!name.startsWith(mapPrefix) && !name.startsWith(newsPrefix), qPrintable(name));
        // A service name has to be absent from both other lists; the comparison is exact and
        // case-sensitive.
        for (const QString &name : m_content.serviceNames)
            QVERIFY2(!modeles.contains(name) && !m_content.imageServiceNames.contains(name), qPrintable(name));
    }

    void startUpNamesExist_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"CameraPivot", "background", "etage_1", "etage_2", "etage_3", "etage_4", "Helper",
                                 "menu_1", "menu_2", "polymsh_detached1", "patch_titres_menu"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void startUpNamesExist()
    {
        QFETCH(QString, name);
        // The first check puts the missing name in the message. The count then rejects a second
        // node of the same name, which would make a lookup by name ambiguous.
        QVERIFY2(m_scene.nodes.contains(name), qPrintable(name));
        QCOMPARE(m_scene.nodes.count(name), 1);
    }

    // The material must exist and also be the one the node uses. A node without an entry yields an
    // empty name and fails the second check.
    void helperHasItsMaterial()
    {
        QVERIFY(m_scene.materials.contains(QStringLiteral("helperMat")));
        QCOMPARE(m_scene.materialOfNode.value(QStringLiteral("Helper")), QStringLiteral("helperMat"));
    }

    void floorsTurnAboutTheVerticalAxis_data()
    {
        QTest::addColumn<QString>("floor");
        for (const char *floor : {"etage_1", "etage_2", "etage_3", "etage_4"})
            QTest::newRow(floor) << QString::fromLatin1(floor);
    }

    void floorsTurnAboutTheVerticalAxis()
    {
        QFETCH(QString, floor);
        // A floor must have no parent: its own rotation is then its rotation in the scene, which
        // the next step relies on.
        QVERIFY(m_scene.parents.value(floor).isEmpty());
        // Turns the floor's own Z axis into scene directions and wants it along Y, up or down. A
        // quarter turn about X sends (0, 0, 1) to (0, -1, 0) and passes; a floor without a
        // rotation keeps y at 0 and fails.
        const QVector3D ownZ = m_scene.rotations.value(floor).rotatedVector(QVector3D(0, 0, 1));
        QVERIFY2(qAbs(qAbs(ownZ.y()) - 1.f) < 1e-4f, qPrintable(floor));
    }

    void contentNamesAreSceneNodes_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : contentBladeNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void contentNamesAreSceneNodes()
    {
        QFETCH(QString, name);
        QVERIFY2(m_scene.nodes.contains(name), qPrintable(name + QStringLiteral(" is not in the scene")));
    }

    // The pattern has no end anchor, so it takes all names that begin with a floor from 1 to 4 and
    // "_pale", whatever follows. The count makes a scene without such blades fail rather than
    // produce no rows.
    void sceneBladesOpenSomething_data()
    {
        QTest::addColumn<QString>("name");
        static const QRegularExpression blade(QStringLiteral("^etage_[1-4]_pale"));
        int count = 0;
        for (const QString &name : m_scene.nodes) {
            if (blade.match(name).hasMatch()) {
                QTest::newRow(qPrintable(name)) << name;
                ++count;
            }
        }
        QVERIFY(count > 0);
    }

    void sceneBladesOpenSomething()
    {
        QFETCH(QString, name);
        // Seven characters hold "etage_" and the one digit that the row pattern guarantees.
        const QString floor = name.left(7);
        // A press selects a floor from the hit object or its parent, one level up only.
        QCOMPARE(m_scene.parents.value(name), floor);
        // The part after the prefix is lowered before the lookup, so "etage_4_pale_Army" counts as
        // "army". A bare "etage_4_pale" leaves an empty rest, which is no mission.
        const bool mission = floor == QLatin1String("etage_4")
            && missions.contains(name.mid(QStringLiteral("etage_4_pale_").size()).toLower());
        const bool routed = name.startsWith(mapPrefix) || name.startsWith(newsPrefix) || mission;
        // A blade without a fixed route must be named in the content, or a tap on it would lead
        // nowhere.
        QVERIFY2(routed || contentBladeNames().contains(name), qPrintable(name + QStringLiteral(" opens nothing")));
    }

    // The reverse of sceneBladesOpenSomething(): each fixed route needs a node to press. Mission
    // nodes are matched here in exact lower case, while the map and the news need one node with
    // their prefix.
    void routedBladesExist()
    {
        for (const QString &mission : missions)
            QVERIFY2(m_scene.nodes.contains(QStringLiteral("etage_4_pale_") + mission), qPrintable(mission));
        const auto hasPrefix = [this](const QString &prefix) {
            return std::any_of(m_scene.nodes.cbegin(), m_scene.nodes.cend(),
                               [&prefix](const QString &n) { return n.startsWith(prefix); });
        };
        QVERIFY(hasPrefix(mapPrefix));
        QVERIFY(hasPrefix(newsPrefix));
    }

    void sceneFileIsSmall()
    {
        // The limit is 8388608 bytes, exclusive. A missing file would report size 0 and pass, but
        // initTestCase() has already read this one.
        QVERIFY(QFileInfo(resource(QStringLiteral("ressources/turbine_mix_36.glb"))).size() < 8 * 1024 * 1024);
    }

    void enginePicturesDecode_data()
    {
        QTest::addColumn<QString>("path");
        // The first string of a row is the folder, the others are files in it: the first row
        // starts with "ressources/moteurs/belmo/maxi_belmo_q7x.png".
        const QList<QStringList> engines {
            {"belmo", "maxi_belmo_q7x.png", "logo_belmo_w.png", "miniature_bulle_belmo.png"},
            {"cadro", "maxi_cadro_r5.png", "logo_cadro_w.png", "miniature_bulle_cadro_2.png"},
            {"dunet", "maxi_dunet.png", "logo_dunet_w.png", "mini_dunet.png"},
            {"esmar", "maxi_esmar_1.png", "logo_esmar_w.png", "miniature_mark_Esmar_1.png"},
            {"esmar", "maxi_esmar_j4.png", "logo_esmar_w.png", "miniature_mark_Esmar_3.png"},
            {"zelva", "maxi_zelva_v8_t2.png", "logo_zelva_w44_w.png", "miniature_zelva_v8_t2.png"}};
        QStringList paths;
        for (const QStringList &engine : engines) {
            for (int i = 1; i < engine.size(); ++i)
                paths.append(QStringLiteral("ressources/moteurs/%1/%2").arg(engine[0], engine[i]));
        }
        // The two "esmar" rows share a logo, so 18 paths become 17 rows and no row name is
        // repeated.
        paths.removeDuplicates();
        for (const QString &path : paths)
            addPictureRow(path);
    }

    void enginePicturesDecode()
    {
        QFETCH(QString, path);
        verifyPicture(path);
    }

    void missionPicturesDecode_data()
    {
        QTest::addColumn<QString>("path");
        // Eight missions with six pictures make 48 rows. The mission fills both the folder and the
        // file prefix, as in "ressources/missions/army/army_pax.png".
        for (const QString &m : missions) {
            for (const char *part : {"light_Main.1.png", "heavy_Main.1.png", "mediumheavy_Main.1.png",
                                     "mediumlight_Main.1.png", "background.jpg", "pax.png"})
                addPictureRow(QStringLiteral("ressources/missions/%1/%1_%2").arg(m, QLatin1String(part)));
        }
    }

    void missionPicturesDecode()
    {
        QFETCH(QString, path);
        verifyPicture(path);
    }

    void offlineTilesAreComplete()
    {
        // The number is written as three base-4 digits, which covers all 64 names from h000 to
        // h333. For 27 the digits are 27 / 16 = 1, 27 / 4 % 4 = 2 and 27 % 4 = 3, giving
        // "h123.jpg".
        for (int quadkey = 0; quadkey < 64; ++quadkey) {
            const QString path
                = QStringLiteral("ressources/map/h%1%2%3.jpg").arg(quadkey / 16).arg(quadkey / 4 % 4).arg(quadkey % 4);
            const QImage tile(resource(path));
            QVERIFY2(!tile.isNull(), qPrintable(path));
            QCOMPARE(tile.size(), QSize(256, 256));
        }
    }

    void mediaFilesExist_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("maximum");
        // The type must match the qint64 column exactly, because Qt Test does not convert row
        // values; hence also the casts in the sound rows.
        const qint64 videoLimit = 3 * 1024 * 1024;
        QTest::newRow("video") << QStringLiteral("ressources/video.mp4") << videoLimit;
        QTest::newRow("video without sound") << QStringLiteral("ressources/video_nosound.mp4") << videoLimit;
        QTest::newRow("click") << QStringLiteral("ressources/sons/clic.mp3") << qint64(1024 * 1024);
        QTest::newRow("helicopter loop") << QStringLiteral("ressources/sons/helico.mp3") << qint64(2 * 1024 * 1024);
    }

    void mediaFilesExist()
    {
        QFETCH(QString, path);
        QFETCH(qint64, maximum);
        const QFileInfo info(resource(path));
        QVERIFY2(info.exists(), qPrintable(path));
        // The lower bound catches an empty or truncated file that would pass both the existence
        // check and the maximum.
        QVERIFY(info.size() > 1000);
        QVERIFY(info.size() < maximum);
    }

    void stationsAreReadable()
    {
        QFile file(resource(QStringLiteral("ressources/Stations.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMap<QString, int> perType;
        int commas = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("station"))
                continue;
            // The attributes belong to the current start tag, so they are taken before the reader
            // moves on to the children.
            const QXmlStreamAttributes a = xml.attributes();
            ++perType[a.value(QLatin1String("type")).toString()];
            double coordinates[2];
            const char *names[2] = {"latitude", "longitude"};
            for (int i = 0; i < 2; ++i) {
                QString text = a.value(QLatin1String(names[i])).toString();
                // The map reads the first decimal comma as a point.
                const qsizetype comma = text.indexOf(QLatin1Char(','));
                if (comma >= 0) {
                    text[comma] = QLatin1Char('.');
                    ++commas;
                }
                bool ok = false;
                coordinates[i] = text.toDouble(&ok);
                QVERIFY2(ok, qPrintable(text));
            }
            QVERIFY(qAbs(coordinates[0]) <= 85 && qAbs(coordinates[1]) <= 180);
            QString titre;
            QString infos;
            // Each branch has to consume its child up to the end tag. Otherwise the loop would
            // enter that child or stop at its end instead of the station's.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("titre"))
                    titre = xml.readElementText();
                else if (xml.name() == QLatin1String("infos"))
                    infos = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            QVERIFY2(!titre.isEmpty() && !infos.isEmpty(), qPrintable(titre));
        }
        // atEnd() is also true after a parse error, so without this check a malformed file would
        // look like a short one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // QMap returns its keys sorted, so the expected list is alphabetical. A station without a
        // type adds an empty key and fails here. This must come before the sums below, because
        // operator[] would insert the types that are absent.
        QCOMPARE(perType.keys(), (QStringList {"field_rep", "maintenance", "sales"}));
        const int total = perType["field_rep"] + perType["maintenance"] + perType["sales"];
        QVERIFY2(total >= 50 && total <= 70, qPrintable(QString::number(total)));
        QVERIFY(perType["sales"] >= 10 && perType["maintenance"] >= 10 && perType["field_rep"] >= 10);
        // At least one coordinate must use a comma, or the replacement above would have gone
        // untested.
        QVERIFY(commas > 0);
    }
};

VANTREL_TEST_MAIN(TestResources)
#include "tst_resources.moc"
