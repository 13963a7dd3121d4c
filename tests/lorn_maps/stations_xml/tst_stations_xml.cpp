/*
 * Single strings and small XML texts go through StationsXml, and the results are compared with the
 * numbers and stations expected. Three cases are kept apart: an empty or missing coordinate reads
 * as zero, an unreadable one drops its station, and a damaged document gives no stations but an
 * error text. The last test runs the same reader over the list in the source tree.
 */
#include "StationsXml.h"
#include "testmain.h"

#include <QFile>

class TestStationsXml : public QObject
{
    Q_OBJECT

private slots:
    void coordinate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "43.5" << true << 43.5;
        QTest::newRow("decimal comma") << "43,5" << true << 43.5;
        QTest::newRow("negative comma") << "-3,7038" << true << -3.7038;
        QTest::newRow("blanks around") << " 12.25 " << true << 12.25;
        // Blank text is a readable zero, not a failure, which keeps a station with empty
        // coordinates in the list.
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("blank") << "  " << true << 0.0;
        // "43,5,1" turns into "43.5,1", which is no number, and "1,234.5" below into "1.234.5": a
        // comma is not taken for a thousands separator.
        QTest::newRow("only the first comma turns") << "43,5,1" << false << 0.0;
        QTest::newRow("comma and point") << "1,234.5" << false << 0.0;
        QTest::newRow("word") << "north" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        QTest::newRow("unit") << "43.5N" << false << 0.0;
    }

    void coordinate()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        // No row expects -999, so a reader that reports success without storing a value fails the
        // comparison.
        double read = -999;
        QCOMPARE(StationsXml::readCoordinate(text, &read), readable);
        if (readable)
            QCOMPARE(read, value);
    }

    void readsStationsInDocumentOrder()
    {
        // Four stations are written and three expected: the one inside the group is left out, as
        // only direct children of the root count. The root's name is free, and titre and infos may
        // come in either order.
        const QByteArray xml = R"(<?xml version="1.0"?>
<anything>
  <note>ignored</note>
  <station type="sales" latitude="43,5" longitude="1.25"><titre>First</titre><infos>One &amp; only</infos></station>
  <group><station type="sales" latitude="1" longitude="1"><titre>Nested</titre></station></group>
  <station type="Sales" longitude="-2"><infos>No latitude</infos><titre>Second</titre></station>
  <station type="field_rep" latitude="" longitude=""/>
</anything>)";
        QString error;
        const QList<StationRecord> stations = StationsXml::read(xml, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(stations.size(), 3);
        QCOMPARE(stations.at(0).type, QStringLiteral("sales"));
        QCOMPARE(stations.at(0).location.latitude, 43.5);
        QCOMPARE(stations.at(0).location.longitude, 1.25);
        QCOMPARE(stations.at(0).titre, QStringLiteral("First"));
        QCOMPARE(stations.at(0).infos, QStringLiteral("One & only"));
        // The type is kept as written: the map decides what to show.
        QCOMPARE(stations.at(1).type, QStringLiteral("Sales"));
        // The latitude attribute is absent here, not empty, and still gives zero.
        QCOMPARE(stations.at(1).location.latitude, 0.0);
        QCOMPARE(stations.at(1).location.longitude, -2.0);
        QCOMPARE(stations.at(1).titre, QStringLiteral("Second"));
        QCOMPARE(stations.at(2).location, MapLocation());
        QVERIFY(stations.at(2).titre.isEmpty());
    }

    void skipsStationWithoutNumbers()
    {
        // One bad coordinate is enough to drop a station, whichever of the two it is, but the
        // stations after it are still read.
        const QByteArray xml = R"(<s>
  <station type="sales" latitude="far" longitude="1"><titre>Bad</titre></station>
  <station type="sales" latitude="2" longitude="east"><titre>Bad too</titre></station>
  <station type="sales" latitude="2" longitude="3"><titre>Good</titre></station>
</s>)";
        const QList<StationRecord> stations = StationsXml::read(xml);
        QCOMPARE(stations.size(), 1);
        QCOMPARE(stations.at(0).titre, QStringLiteral("Good"));
    }

    void damagedDocumentGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not xml") << QByteArray("station list");
        QTest::newRow("cut short") << QByteArray("<s><station type=\"sales\" latitude=\"1\" longitude=\"2\"><titre>A</titre>");
        QTest::newRow("mismatched") << QByteArray("<s><station type=\"sales\"></statio></s>");
        // The station is complete by the time the fault appears, so the reader must discard what
        // it has already collected.
        QTest::newRow("junk after the root") << QByteArray("<s><station type=\"sales\"/></s><s>");
    }

    void damagedDocumentGivesNothing()
    {
        QFETCH(QByteArray, xml);
        QString error;
        QVERIFY(StationsXml::read(xml, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    // The shipped list reads whole, every station in one of the three categories.
    void shippedListReads()
    {
        QFile file(QStringLiteral(VANTREL_SOURCE_DIR "/ressources/Stations.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const QList<StationRecord> stations = StationsXml::read(file.readAll(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(stations.size() >= 10);
        const QStringList categories = {"maintenance", "field_rep", "sales"};
        for (const QString &category : categories) {
            // Types are compared exactly, and a category without a single station fails under its
            // own name.
            QVERIFY2(std::any_of(stations.cbegin(), stations.cend(),
                                 [&](const StationRecord &s) { return s.type == category; }),
                     qPrintable(category));
        }
    }
};

VANTREL_TEST_MAIN(TestStationsXml)
#include "tst_stations_xml.moc"
