/*
 * Checks how a tile source turns a row, column and zoom into addresses: local files while offline,
 * one of four servers while online, and an empty list where there is no tile. Most cases are
 * tables in which a _data method supplies rows to the method of the same name. The server digit
 * depends on the static serverSalt, which outlives a single source, so initTestCase saves the
 * drawn value and cleanup puts it back after each case. The last cases cover damaged input and the
 * projection between degrees and tile coordinates.
 */
#include "Map_Lorn_Provider.h"
#include "debuglogcapture.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <limits>

namespace {

const QString tileHost = QStringLiteral("tiles.example.org");

// Builds the 4 x 4 x 4 = 64 keys from "000" to "333" without the provider's help, so the expected
// set does not depend on the code being tested.
QStringList allQuadkeysOfZoom3()
{
    QStringList keys;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c)
                keys.append(QString::number(a) + QString::number(b) + QString::number(c));
    return keys;
}

} // namespace

// The -1 in m_runSalt lies outside the valid range 0 to 3, so serverSaltDrawnInRange fails if the
// value was never read.
class TestMapLornProvider : public QObject
{
    Q_OBJECT

    int m_runSalt = -1;

private slots:
    void initTestCase()
    {
        // Read before any test assigns it: the value this run drew.
        m_runSalt = Map_Lorn_Provider::serverSalt;
    }

    // Runs after each data row too. Without it, a salt set by onlineAddresses would leak into
    // later cases that expect the drawn one.
    void cleanup() { Map_Lorn_Provider::serverSalt = m_runSalt; }

    void serverSaltDrawnInRange()
    {
        QVERIFY2(m_runSalt >= 0 && m_runSalt <= 3, qPrintable(QString::number(m_runSalt)));
    }

    void initialState()
    {
        // A new source starts offline, so each case that wants server addresses sets isOnline
        // itself.
        const Map_Lorn_Provider source(tileHost);
        QCOMPARE(source.type, QStringLiteral("HYBRID"));
        QVERIFY(!source.isOnline);
        QCOMPARE(Map_Lorn_Provider::AERIAL, QStringLiteral("AERIAL"));
        QCOMPARE(Map_Lorn_Provider::ROAD, QStringLiteral("ROAD"));
        QCOMPARE(Map_Lorn_Provider::HYBRID, QStringLiteral("HYBRID"));
        QCOMPARE(source.identity(), QStringLiteral("LORN_MAP"));
        QCOMPARE(source.tileSize(), QSize(256, 256));
    }

    void limitsZoomRangeAndPanBounds()
    {
        const Map_Lorn_Provider source(tileHost);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE(source.topLeftLimit(), (TileCoordinate {0, 0, 2}));
        QCOMPARE(source.bottomRightLimit(), (TileCoordinate {4200, 4200, 12}));
        QCOMPARE(source.minimumZoom(), 2.0);
        QCOMPARE(source.maximumZoom(), 12.0);
        // The world is 2^12 = 4096 tiles wide at zoom 12 and the limit is 4200, so the bounds
        // reach 4200 / 4096 = 1.025390625 worlds. With 256 pixels for one world that is 262.5,
        // which means panning may go a little past the south and east edges.
        QCOMPARE(source.panBounds(), QRectF(0, 0, 1.025390625, 1.025390625));
        const QRectF pixels(source.panBounds().topLeft() * 256, source.panBounds().bottomRight() * 256);
        QCOMPARE(pixels, QRectF(0, 0, 262.5, 262.5));
    }

    void quadkey_data()
    {
        QTest::addColumn<TileCoordinate>("coordinate");
        QTest::addColumn<QString>("quadkey");
        // Coordinates are written row, column, zoom. Each digit is twice the row bit plus the
        // column bit, highest bit first: row 2 is 010 and column 5 is 101, which gives 1, 2, 1.
        // The key has as many digits as the zoom level.
        QTest::newRow("row 2 column 5 at 3") << TileCoordinate {2, 5, 3} << "121";
        QTest::newRow("origin at 2") << TileCoordinate {0, 0, 2} << "00";
        QTest::newRow("zoom 0 is empty") << TileCoordinate {0, 0, 0} << "";
        QTest::newRow("south-east tile at 3") << TileCoordinate {7, 7, 3} << "333";
        QTest::newRow("row bit only") << TileCoordinate {1, 0, 1} << "2";
        QTest::newRow("centre at 12") << TileCoordinate {2048, 2048, 12} << "300000000000";
        QTest::newRow("last row at 12") << TileCoordinate {4095, 0, 12} << "222222222222";
        QTest::newRow("column -1 at 3 is column 7") << TileCoordinate {0, -1, 3} << "111";
        QTest::newRow("column 8 at 3 is column 0") << TileCoordinate {0, 8, 3} << "000";
        // Columns wrap by whole worlds of 2^zoom tiles: 5 - 16 = -11, and adding 8 twice brings it
        // back to column 5.
        QTest::newRow("two worlds west") << TileCoordinate {2, 5 - 16, 3} << "121";
        QTest::newRow("one world east") << TileCoordinate {2, 5 + 8, 3} << "121";
    }

    void quadkey()
    {
        QFETCH(TileCoordinate, coordinate);
        QFETCH(QString, quadkey);
        const Map_Lorn_Provider source(tileHost);
        QCOMPARE(source.getZoomString(coordinate), quadkey);
    }

    // Only the column is brought into 0 to 2^zoom - 1. At zoom 12, -4097 + 2 * 4096 = 4095 and
    // 4199 - 4096 = 103. A row outside the world is returned as it came, which lets tileUrls
    // answer it with no tile.
    void sourceCoordinateWrapsColumn_data()
    {
        QTest::addColumn<TileCoordinate>("coordinate");
        QTest::addColumn<TileCoordinate>("expected");
        QTest::newRow("inside") << TileCoordinate {3, 5, 3} << TileCoordinate {3, 5, 3};
        QTest::newRow("column -1") << TileCoordinate {3, -1, 3} << TileCoordinate {3, 7, 3};
        QTest::newRow("column 2^zoom") << TileCoordinate {3, 8, 3} << TileCoordinate {3, 0, 3};
        QTest::newRow("far west at 12") << TileCoordinate {10, -4097, 12} << TileCoordinate {10, 4095, 12};
        QTest::newRow("east strip at 12") << TileCoordinate {10, 4199, 12} << TileCoordinate {10, 103, 12};
        QTest::newRow("row untouched") << TileCoordinate {-1, 2, 2} << TileCoordinate {-1, 2, 2};
    }

    void sourceCoordinateWrapsColumn()
    {
        QFETCH(TileCoordinate, coordinate);
        QFETCH(TileCoordinate, expected);
        const Map_Lorn_Provider source(tileHost);
        QCOMPARE(source.sourceCoordinate(coordinate), expected);
    }

    // The local files exist in one style, so the chosen type must make no difference while the
    // source is offline.
    void offlineZoom3HasThe64LocalTiles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("hybrid") << Map_Lorn_Provider::HYBRID;
        QTest::newRow("road still names the h files") << Map_Lorn_Provider::ROAD;
        QTest::newRow("aerial") << Map_Lorn_Provider::AERIAL;
    }

    void offlineZoom3HasThe64LocalTiles()
    {
        QFETCH(QString, type);
        Map_Lorn_Provider source(tileHost);
        source.type = type;
        // Collecting into a set and comparing it with the 64 expected names shows both that no
        // file is missing and that no two tiles share one.
        QSet<QString> addresses;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const QStringList urls = source.tileUrls(TileCoordinate {double(row), double(column), 3});
                QCOMPARE(urls.size(), 1);
                addresses.insert(urls.first());
            }
        }
        QSet<QString> expected;
        for (const QString &key : allQuadkeysOfZoom3())
            expected.insert(QStringLiteral("ressources/map/h") + key + QStringLiteral(".jpg"));
        QCOMPARE(addresses, expected);
        QCOMPARE(source.tileUrls(TileCoordinate {2, 5, 3}), QStringList {"ressources/map/h121.jpg"});
    }

    // Zoom 3 is the one level with local files. Levels on either side of it must give an empty
    // list, not the name of a file that is not there.
    void offlineOtherZoomsHaveNoTiles_data()
    {
        QTest::addColumn<TileCoordinate>("coordinate");
        QTest::newRow("zoom 0") << TileCoordinate {0, 0, 0};
        QTest::newRow("zoom 2") << TileCoordinate {1, 3, 2};
        QTest::newRow("zoom 4") << TileCoordinate {5, 9, 4};
        QTest::newRow("zoom 12") << TileCoordinate {1500, 2100, 12};
    }

    void offlineOtherZoomsHaveNoTiles()
    {
        QFETCH(TileCoordinate, coordinate);
        const Map_Lorn_Provider source(tileHost);
        QCOMPARE(source.tileUrls(coordinate), QStringList());
    }

    void onlineAddresses_data()
    {
        QTest::addColumn<int>("salt");
        QTest::addColumn<QString>("type");
        QTest::addColumn<TileCoordinate>("coordinate");
        QTest::addColumn<QString>("url");
        // The server digit is |salt + row + column + zoom| modulo 4. Here 1 + 2 + 5 + 3 = 11 gives
        // 3, hence h3. The type sets the letter before the digit, the letter before the quadkey
        // and the file ending, which is png for road and jpeg for the other two.
        QTest::newRow("hybrid, salt 1, row 2 column 5 at 3")
            << 1 << Map_Lorn_Provider::HYBRID << TileCoordinate {2, 5, 3}
            << "http://h3.tiles.example.org/tiles/h121.jpeg?g=90";
        QTest::newRow("road origin at 2") << 0 << Map_Lorn_Provider::ROAD << TileCoordinate {0, 0, 2}
                                          << "http://r2.tiles.example.org/tiles/r00.png?g=90";
        QTest::newRow("aerial") << 3 << Map_Lorn_Provider::AERIAL << TileCoordinate {1, 1, 1}
                                << "http://a2.tiles.example.org/tiles/a3.jpeg?g=90";
        QTest::newRow("zoom 12 has 12 digits") << 0 << Map_Lorn_Provider::HYBRID << TileCoordinate {2048, 2048, 12}
                                               << "http://h0.tiles.example.org/tiles/h300000000000.jpeg?g=90";
        // The sum is 0 + 0 - 1 + 3 = 2, hence h2, while the key is that of column 7.
        QTest::newRow("column -1: quadkey of column 7") << 0 << Map_Lorn_Provider::HYBRID << TileCoordinate {0, -1, 3}
                                                        << "http://h2.tiles.example.org/tiles/h111.jpeg?g=90";
        // Here the wrapped column 0 would give server 3: the digit comes from the unwrapped sum |-5|.
        QTest::newRow("column -8: server from the unwrapped column")
            << 0 << Map_Lorn_Provider::HYBRID << TileCoordinate {0, -8, 3}
            << "http://h1.tiles.example.org/tiles/h000.jpeg?g=90";
        // The sum 0 + 0 - 6 + 3 = -3 gives server 3 through its absolute value. The key uses the
        // wrapped column -6 + 8 = 2, which is 010. The absolute value matters because the
        // remainder of a negative number is negative in C++ and would give no valid server.
        QTest::newRow("column -6: server from the unwrapped column")
            << 0 << Map_Lorn_Provider::ROAD << TileCoordinate {0, -6, 3}
            << "http://r3.tiles.example.org/tiles/r010.png?g=90";
        // Column 4100 wraps to 4100 - 4096 = 4, binary 100, for the key. The server comes from 1 +
        // 0 + 4100 + 12 = 4113, which leaves 1.
        QTest::newRow("east strip repeats the first columns")
            << 1 << Map_Lorn_Provider::HYBRID << TileCoordinate {0, 4100, 12}
            << "http://h1.tiles.example.org/tiles/h000000000100.jpeg?g=90";
    }

    void onlineAddresses()
    {
        QFETCH(int, salt);
        QFETCH(QString, type);
        QFETCH(TileCoordinate, coordinate);
        QFETCH(QString, url);
        Map_Lorn_Provider::serverSalt = salt;
        Map_Lorn_Provider source(tileHost);
        source.isOnline = true;
        source.type = type;
        QCOMPARE(source.tileUrls(coordinate), QStringList {url});
    }

    // Unlike columns, rows do not wrap: there is nothing north of row 0 or south of row 2^zoom -
    // 1. Row 4096 at zoom 12 lies within the pan limit of 4200 but past the last row, 4095, so the
    // view can ask for it and must get an empty list.
    void rowsOutsideTheWorldHaveNoTiles_data()
    {
        QTest::addColumn<TileCoordinate>("coordinate");
        QTest::addColumn<bool>("online");
        QTest::newRow("row 8 at 3, offline") << TileCoordinate {8, 0, 3} << false;
        QTest::newRow("row 8 at 3, online") << TileCoordinate {8, 0, 3} << true;
        QTest::newRow("row -1 at 3, offline") << TileCoordinate {-1, 0, 3} << false;
        QTest::newRow("row -1 at 2, online") << TileCoordinate {-1, 0, 2} << true;
        QTest::newRow("row -1 at 12, online") << TileCoordinate {-1, 3, 12} << true;
        QTest::newRow("south strip at 12, online") << TileCoordinate {4096, 10, 12} << true;
        QTest::newRow("bottom-right limit, online") << TileCoordinate {4200, 4200, 12} << true;
    }

    void rowsOutsideTheWorldHaveNoTiles()
    {
        QFETCH(TileCoordinate, coordinate);
        QFETCH(bool, online);
        Map_Lorn_Provider source(tileHost);
        source.isOnline = online;
        QCOMPARE(source.tileUrls(coordinate), QStringList());
    }

    void serverDigitSpreadsOverFourServers()
    {
        Map_Lorn_Provider source(tileHost);
        source.isOnline = true;
        const QRegularExpression server(QStringLiteral("^http://h([0-3])\\.tiles\\.example\\.org/"));
        QSet<QString> servers;
        // Four neighbouring columns give four consecutive sums, so their remainders modulo 4 all
        // differ whatever salt this run drew. That is why no salt is set here.
        for (int column = 0; column < 4; ++column) {
            // value(0) gives an empty string for an empty list, so a missing address fails the
            // match below instead of reading past the end.
            const QString url = source.tileUrls(TileCoordinate {1, double(column), 3}).value(0);
            const QRegularExpressionMatch match = server.match(url);
            QVERIFY2(match.hasMatch(), qPrintable(url));
            servers.insert(match.captured(1));
        }
        QCOMPARE(servers.size(), 4);
    }

    void twoSourcesOfOneRunAgree_data()
    {
        QTest::addColumn<int>("salt");
        // -1 stands for "leave the salt alone"; the check then uses the value saved in m_runSalt.
        QTest::newRow("salt drawn by this run") << -1;
        for (int salt = 0; salt < 4; ++salt)
            QTest::newRow(qPrintable(QStringLiteral("salt %1").arg(salt))) << salt;
    }

    void twoSourcesOfOneRunAgree()
    {
        QFETCH(int, salt);
        Map_Lorn_Provider first(tileHost);
        // The salt changes between the making of the two sources. They can agree only if both use
        // the shared static value when an address is built, not a copy taken in the constructor.
        if (salt >= 0)
            Map_Lorn_Provider::serverSalt = salt;
        Map_Lorn_Provider second(tileHost);
        first.isOnline = second.isOnline = true;
        for (int zoom = 2; zoom <= 5; ++zoom) {
            for (int row = 0; row < 4; ++row) {
                for (int column = -2; column < 6; ++column) {
                    const TileCoordinate c {double(row), double(column), double(zoom)};
                    QCOMPARE(first.tileUrls(c), second.tileUrls(c));
                }
            }
        }
        // The sum for row 2, column 5 at zoom 3. With salt 0 it is 10, which leaves 2, so the
        // address starts with h2.
        const int expectedServer = (salt >= 0 ? salt : m_runSalt) + 2 + 5 + 3;
        QVERIFY(first.tileUrls(TileCoordinate {2, 5, 3})
                    .value(0)
                    .startsWith(QStringLiteral("http://h%1.").arg(expectedServer % 4)));
    }

    void tileHostComesFromOwner()
    {
        Map_Lorn_Provider::serverSalt = 1;
        Map_Lorn_Provider source(QStringLiteral("other.example.net"));
        source.isOnline = true;
        const QStringList urls = source.tileUrls(TileCoordinate {2, 5, 3});
        QCOMPARE(urls, QStringList {"http://h3.other.example.net/tiles/h121.jpeg?g=90"});
        // An address is joined from three parts looked up by type: start, server digit, middle,
        // quadkey, end. The host sits in the middle part, right after the digit.
        QCOMPARE(source.urlStart.value(Map_Lorn_Provider::ROAD), QStringLiteral("http://r"));
        QCOMPARE(source.urlMiddle.value(Map_Lorn_Provider::ROAD), QStringLiteral(".other.example.net/tiles/r"));
        QCOMPARE(source.urlEnd.value(Map_Lorn_Provider::ROAD), QStringLiteral(".png?g=90"));
    }

    // Type names are matched with their case, so "road" is as unknown as "SATELLITE". Values that
    // are not finite have no tile either. The expected text tells the two reasons apart.
    void badInputGivesNoTileAndALogLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<TileCoordinate>("coordinate");
        QTest::addColumn<QString>("logged");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("unknown type") << "SATELLITE" << TileCoordinate {2, 5, 3} << "unknown tile type";
        QTest::newRow("type in lower case") << "road" << TileCoordinate {2, 5, 3} << "unknown tile type";
        QTest::newRow("row not a number") << Map_Lorn_Provider::HYBRID << TileCoordinate {nan, 5, 3} << "no tile at";
        QTest::newRow("infinite column") << Map_Lorn_Provider::HYBRID << TileCoordinate {2, inf, 3} << "no tile at";
        QTest::newRow("infinite zoom") << Map_Lorn_Provider::HYBRID << TileCoordinate {2, 5, inf} << "no tile at";
    }

    void badInputGivesNoTileAndALogLine()
    {
        QFETCH(QString, type);
        QFETCH(TileCoordinate, coordinate);
        QFETCH(QString, logged);
        // The capture starts before the source is made, so that nothing logged along the way is
        // missed.
        DebugLogCapture log;
        Map_Lorn_Provider source(tileHost);
        source.isOnline = true;
        source.type = type;
        QCOMPARE(source.tileUrls(coordinate), QStringList());
        QVERIFY2(log.contains(logged), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }

    void hugeCoordinatesGiveWholeQuadkeys()
    {
        const Map_Lorn_Provider source(tileHost);
        // 1e300 is far beyond any integer type, yet the key must still have one digit for each
        // level.
        QCOMPARE(source.getZoomString(TileCoordinate {1e300, -1e300, 12}).size(), 12);
        // Key length stops at 32 digits however high the zoom is, and a negative zoom gives an
        // empty key.
        QCOMPARE(source.getZoomString(TileCoordinate {0, 0, 40}).size(), 32);
        QCOMPARE(source.getZoomString(TileCoordinate {0, 0, -3}), QString());
    }

    void projection_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("zoom");
        QTest::newRow("initial centre at 3") << 46.0 << 2.0 << 3.0;
        QTest::newRow("Marseille at 12") << 43.2965 << 5.3698 << 12.0;
        QTest::newRow("Buenos Aires at 2") << -34.6037 << -58.3816 << 2.0;
    }

    void projection()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, zoom);
        const Map_Lorn_Provider source(tileHost);
        const TileCoordinate c = source.locationCoordinate(MapLocation {latitude, longitude}, zoom);
        QCOMPARE(c.zoom, zoom);
        // Column grows eastward from -180 degrees, row southward from the north edge.
        QVERIFY(qFuzzyCompare(c.column, (longitude + 180.0) / 360.0 * std::exp2(zoom)));
        // Both arguments are truth values: a place is north of the equator exactly when its row is
        // in the upper half. Buenos Aires at zoom 2 must therefore have a row of 2 or more.
        QCOMPARE(c.row<std::exp2(zoom) / 2.0, latitude> 0.0);
        // The way back must return the starting place to within a billionth of a degree, which
        // catches an error made in one direction only.
        const MapLocation back = source.coordinateLocation(c);
        QVERIFY(std::fabs(back.latitude - latitude) < 1e-9);
        QVERIFY(std::fabs(back.longitude - longitude) < 1e-9);
    }

    // The projection must not depend on the tile type or on being online, or the map would shift
    // when either changes.
    void projectionTextSameForEverySource()
    {
        const Map_Lorn_Provider first(tileHost);
        Map_Lorn_Provider second(tileHost);
        second.isOnline = true;
        second.type = Map_Lorn_Provider::ROAD;
        QVERIFY(!first.projectionText().isEmpty());
        QCOMPARE(second.projectionText(), first.projectionText());
    }
};

VANTREL_TEST_MAIN(TestMapLornProvider)
#include "tst_map_lorn_provider.moc"
