/*
 * Checks the arithmetic that map tile sources share: moving a coordinate between zoom levels,
 * projecting latitude and longitude to tile rows and columns and back, and deriving a zoom range
 * and pan bounds from two corner limits. The tests are data-driven: Qt Test runs each slot once
 * per row of its _data partner, and QFETCH reads the row's columns by name and type. The last test
 * goes through a stub source, while the others call the coordinate and projection functions
 * directly. They share no state, so their order does not matter.
 */
#include "sphericalmercator.h"
#include "testmain.h"
#include "tilesource.h"

#include <cmath>

namespace {

// A source whose limits the test chooses, to exercise the helpers every source shares.
class LimitsSource : public TileSource
{
public:
    // Keeps the corners exactly as given, without sorting or rescaling them, so a test can pass
    // them in the wrong order.
    LimitsSource(const TileCoordinate &topLeft, const TileCoordinate &bottomRight)
        : m_topLeft(topLeft)
        , m_bottomRight(bottomRight)
    { }

    QSize tileSize() const override { return QSize(256, 256); }
    TileCoordinate locationCoordinate(const MapLocation &location, double zoom) const override
    {
        return SphericalMercator::toCoordinate(location, zoom);
    }
    MapLocation coordinateLocation(const TileCoordinate &coordinate) const override
    {
        return SphericalMercator::toLocation(coordinate);
    }
    QString projectionText() const override { return SphericalMercator::description(); }
    TileCoordinate topLeftLimit() const override { return m_topLeft; }
    TileCoordinate bottomRightLimit() const override { return m_bottomRight; }
    TileCoordinate sourceCoordinate(const TileCoordinate &coordinate) const override { return coordinate; }
    QStringList tileUrls(const TileCoordinate &) const override { return {}; }
    QString identity() const override { return QStringLiteral("LIMITS"); }

private:
    // The two corners may lie at different zooms; their rows and columns compare only after both
    // are brought to one level.
    TileCoordinate m_topLeft;
    TileCoordinate m_bottomRight;
};

// The tolerance is absolute because several expected values are 0.0, where a relative comparison
// would reject even a tiny rounding error. A NaN on either side compares false and so fails the
// test.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance;
}

// Latitude in degrees at which the square Web Mercator world ends, atan(sinh(pi)); it projects to
// row 0 in the north and to the last row edge in the south.
constexpr double mercatorLimit = 85.05112877980659;

} // namespace

class TestTileSource : public QObject
{
    Q_OBJECT

private slots:
    // Coordinates are row, column, zoom. Row and column scale by 2^(target - zoom): from 3 to 0
    // the factor is 1/8, so 2 and 5 become 0.25 and 0.625.
    void zoomTo_data()
    {
        QTest::addColumn<TileCoordinate>("coordinate");
        QTest::addColumn<double>("targetZoom");
        QTest::addColumn<TileCoordinate>("expected");
        QTest::newRow("down to zoom 0") << TileCoordinate {2, 5, 3} << 0.0 << TileCoordinate {0.25, 0.625, 0};
        QTest::newRow("up two levels") << TileCoordinate {2, 5, 3} << 5.0 << TileCoordinate {8, 20, 5};
        QTest::newRow("same level") << TileCoordinate {2.5, 7.25, 4} << 4.0 << TileCoordinate {2.5, 7.25, 4};
        // The world is 4096 tiles wide at zoom 12, so 4200 / 4096 = 1.025390625. The excess over 1
        // must survive, neither clamped nor wrapped.
        QTest::newRow("past the world at 12")
            << TileCoordinate {4200, 4200, 12} << 0.0 << TileCoordinate {1.025390625, 1.025390625, 0};
        QTest::newRow("fractional level")
            << TileCoordinate {1, 1, 0} << 0.5 << TileCoordinate {std::sqrt(2.0), std::sqrt(2.0), 0.5};
    }

    void zoomTo()
    {
        QFETCH(TileCoordinate, coordinate);
        QFETCH(double, targetZoom);
        QFETCH(TileCoordinate, expected);
        const TileCoordinate result = coordinate.zoomTo(targetZoom);
        QCOMPARE(result.zoom, expected.zoom);
        QVERIFY2(near(result.row, expected.row) && near(result.column, expected.column),
                 qPrintable(QDebug::toString(result)));
    }

    // At zoom z the world spans 2^z tiles, with rows growing southward and columns eastward. For
    // longitude -90 at zoom 1 the column is 2 * (-90 + 180) / 360 = 0.5.
    void projectKnownPlaces_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("row");
        QTest::addColumn<double>("column");
        QTest::newRow("north-west corner") << mercatorLimit << -180.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("south-east corner at 2") << -mercatorLimit << 180.0 << 2.0 << 4.0 << 4.0;
        QTest::newRow("null island at 3") << 0.0 << 0.0 << 3.0 << 4.0 << 4.0;
        QTest::newRow("equator at -90 at 1") << 0.0 << -90.0 << 1.0 << 1.0 << 0.5;
        // (189 + 180) / 360 = 1.025: longitudes past 180 run on into the strip east of the world
        // instead of wrapping to the west.
        QTest::newRow("past the eastern edge") << 0.0 << 189.0 << 0.0 << 0.5 << 1.025;
    }

    void projectKnownPlaces()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, zoom);
        QFETCH(double, row);
        QFETCH(double, column);
        const TileCoordinate c = SphericalMercator::toCoordinate(MapLocation {latitude, longitude}, zoom);
        QCOMPARE(c.zoom, zoom);
        QVERIFY2(near(c.row, row) && near(c.column, column), qPrintable(QDebug::toString(c)));
    }

    void projectionRoundTrip_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Paris at 3") << 48.8566 << 2.3522 << 3.0;
        QTest::newRow("Sydney at 12") << -33.8688 << 151.2093 << 12.0;
        QTest::newRow("Anchorage at 0") << 61.2181 << -149.9003 << 0.0;
        QTest::newRow("near the north limit") << 85.0 << -179.9 << 7.0;
        // Must come back as 185, not as the equivalent -175.
        QTest::newRow("east strip") << -20.0 << 185.0 << 2.0;
    }

    void projectionRoundTrip()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, zoom);
        const TileCoordinate c = SphericalMercator::toCoordinate(MapLocation {latitude, longitude}, zoom);
        const MapLocation back = SphericalMercator::toLocation(c);
        // 1e-9 degrees is about a tenth of a millimetre on the ground. On failure 17 significant
        // digits are printed, enough to identify a double exactly.
        QVERIFY2(near(back.latitude, latitude, 1e-9) && near(back.longitude, longitude, 1e-9),
                 qPrintable(QStringLiteral("%1 %2").arg(back.latitude, 0, 'g', 17).arg(back.longitude, 0, 'g', 17)));
    }

    // The Mercator row grows without bound towards a pole, so latitudes are limited to the range
    // -90 to 90 and the poles themselves must still give a finite row.
    void polesStayFinite_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("pole");
        QTest::newRow("north pole") << 90.0 << 90.0;
        QTest::newRow("beyond the north pole") << 120.0 << 90.0;
        QTest::newRow("beyond the south pole") << -400.0 << -90.0;
    }

    void polesStayFinite()
    {
        QFETCH(double, latitude);
        QFETCH(double, pole);
        const TileCoordinate c = SphericalMercator::toCoordinate(MapLocation {latitude, 10.0}, 3.0);
        // Checked on its own because two infinite rows would compare equal in the next check.
        QVERIFY(std::isfinite(c.row));
        QCOMPARE(c.row, SphericalMercator::toCoordinate(MapLocation {pole, 10.0}, 3.0).row);
        // Outside the world's rows, on the side of its pole.
        QVERIFY(pole > 0 ? c.row < 0.0 : c.row > 8.0);
    }

    // Minimum and maximum are the smaller and larger zoom of the two corners. The bounds are in
    // zoom 0 units, with x taken from columns and y from rows.
    void zoomRangeAndPanBounds_data()
    {
        QTest::addColumn<TileCoordinate>("topLeft");
        QTest::addColumn<TileCoordinate>("bottomRight");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("world plus margin") << TileCoordinate {0, 0, 2} << TileCoordinate {4200, 4200, 12} << 2.0 << 12.0
                                           << QRectF(0, 0, 1.025390625, 1.025390625);
        // The first corner scales by 1/1024 to row 1, column 0.5, the second by 1/8 to row 0.375,
        // column 0.25. Sorted on each axis, that gives x 0.25 to 0.5 and y 0.375 to 1.
        QTest::newRow("limits given deepest first") << TileCoordinate {1024, 512, 10} << TileCoordinate {3, 2, 3} << 3.0
                                                    << 10.0 << QRectF(0.25, 0.375, 0.25, 0.625);
        QTest::newRow("one region") << TileCoordinate {2, 1, 2} << TileCoordinate {12, 16, 4} << 2.0 << 4.0
                                    << QRectF(0.25, 0.5, 0.75, 0.25);
    }

    void zoomRangeAndPanBounds()
    {
        QFETCH(TileCoordinate, topLeft);
        QFETCH(TileCoordinate, bottomRight);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QRectF, bounds);
        const LimitsSource source(topLeft, bottomRight);
        QCOMPARE(source.minimumZoom(), minimum);
        QCOMPARE(source.maximumZoom(), maximum);
        QCOMPARE(source.panBounds(), bounds);
    }
};

VANTREL_TEST_MAIN(TestTileSource)
#include "tst_tilesource.moc"
