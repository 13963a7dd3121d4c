/*
 * Taps and drags sent to a 1024 x 768 window check how the pins, the mini popup and the large
 * popup act on one another. A tap on a pin fills the single mini popup and sets poi_selected; a
 * tap on that mini popup opens the large one for the same pin. Because all pins share both popups,
 * the tests look at what carries over from one tap to the next: text, place, visibility and
 * whether the mini popup still answers. The helpers work on the fixture's current map, so
 * showAll() has to run before them.
 */
#include "Map_Marker.h"
#include "TweenLornMap.h"
#include "bitmap.h"
#include "displaylist.h"
#include "geoloc_popup.h"
#include "nearcompare.h"
#include "pointerinput.h"
#include "stage.h"
#include "stationmapfixture.h"
#include "testmain.h"
#include "textfield.h"

using namespace DisplayList;

// The station pins and the two popups they share, driven by taps in the window.
class TestStationMapPopups : public QObject, public StationMapFixture
{
    Q_OBJECT

private:
    // Stations are put on show through the handler for the icon called icone_all, and
    // onWindowResize() runs before a test reads any position. Tests with their own stations call
    // writeStations() first, because the map is created here.
    StationMap *showAll()
    {
        StationMap *map = createMap();
        map->onClicIcone(QStringLiteral("icone_all"));
        map->onWindowResize();
        return map;
    }

    // The middle of the needle: the mini popup, once open, covers the pin's head.
    void tapPin(const QString &titre) { tap(pinPoint(pin(titre))); }
    // Aims at where the popup stands at the moment of the call, so a pin has to be tapped first to
    // open and place it.
    void tapMiniPopup() { tap(centreOf(m_map->minipopup)); }
    QString miniTitre() const { return TextField::of(child(m_map->minipopup, QStringLiteral("titre")))->text(); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void pinOpensMiniPopupOverItsTop()
    {
        StationMap *map = showAll();
        Map_Marker *east = pin("East Works");
        tapPin("East Works");
        QVERIFY(map->minipopup->isVisible());
        QVERIFY(!map->popup->isVisible());
        QCOMPARE(miniTitre(), QStringLiteral("East Works"));
        QCOMPARE(map->poi_selected, east);
        const qreal miniWidth = displayWidth(map->minipopup);
        const qreal miniHeight = displayHeight(map->minipopup);
        // A pin's x and y count from the middle of the window, the popup's from its top left
        // corner, hence the added 512 and 384. For a pin at x = 100 and a popup 200 wide, the
        // popup's x is 100 + 512 - 100 = 512.
        COMPARE_NEAR(map->minipopup->x(), east->x() + 1024 / 2.0 - miniWidth / 2);
        // The pin's position is the middle of the needle's picture. Half the picture's height
        // leads up to its top edge, and half the popup's height more puts the popup's middle on
        // that edge.
        COMPARE_NEAR(map->minipopup->y(), east->y() + 768 / 2.0 - displayHeight(east->epingle) / 2 - miniHeight / 2);
        // Centred on the pin, its middle on the top edge of the picture.
        const QRectF picture = east->epingle->mapRectToScene(QRectF(QPointF(), east->epingle->size()));
        // Checks the same placing in scene coordinates, without the window's size in the sum, so a
        // wrong origin or scale shows up even if the arithmetic above agrees with itself.
        const QRectF mini = map->mapRectToScene(displayBounds(map->minipopup));
        COMPARE_NEAR(mini.center().x(), picture.center().x());
        COMPARE_NEAR(mini.center().y(), picture.top());
    }

    void miniPopupOpensThePinTappedLast_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("A then B") << QStringList{"East Works", "West Rep"} << "West Rep";
        // Coming back to a pin shown before must fill the popup again; a pin remembered as already
        // handled would fail here while the first row still passed.
        QTest::newRow("A, B, A again") << QStringList{"East Works", "West Rep", "East Works"} << "East Works";
    }

    void miniPopupOpensThePinTappedLast()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, shown);
        StationMap *map = showAll();
        for (const QString &titre : std::as_const(taps))
            tapPin(titre);
        QCOMPARE(miniTitre(), shown);
        tapMiniPopup();
        QVERIFY(map->popup->isVisible());
        QCOMPARE(map->popup->text(), pin(shown)->text);
        // Placed for that pin: beside the mini popup, which stands over it.
        const Map_Marker *marker = pin(shown);
        // The sign of the pin's x picks the side. Right of the centre, the popup goes to the left
        // by its own width, so that its right edge touches the mini popup; at zero or less it
        // starts at the mini popup's right edge.
        const qreal expectedLeft = marker->x() > 0 ? map->minipopup->x() - displayWidth(map->popup)
                                                    : map->minipopup->x() + displayWidth(map->minipopup);
        COMPARE_NEAR(map->popup->x(), expectedLeft);
        QCOMPARE(map->minipopup->isVisible(), true);
    }

    void popupTextHasTightLines()
    {
        StationMap *map = showAll();
        tapPin("South Sales");
        tapMiniPopup();
        TextField *field = TextField::of(child(map->popup, QStringLiteral("textField1")));
        QCOMPARE(field->text(), QStringLiteral("Sells in the south."));
        // The leading is optional, so a format that leaves it unset differs from -5 and fails as
        // well.
        QCOMPARE(field->format().leading, std::optional<qreal>(-5));
    }

    // An address longer than a line breaks inside the card instead of running over its edge.
    void popupTextStaysInsideTheCard()
    {
        StationMap *map = showAll();
        map->popup->setText(QStringLiteral("Contact: field.service.europe.and.africa@vantrel.example"));
        QQuickItem *field = child(map->popup, QStringLiteral("textField1"));
        // The text has one space, after the colon, and a break there would already give two lines.
        // The width check below is what shows that the long address itself stays within the field.
        QVERIFY(field->property("lineCount").toInt() >= 2);
        QVERIFY2(field->property("contentWidth").toReal() <= field->width(),
                 qPrintable(QString::number(field->property("contentWidth").toReal())));
    }

    void secondReleaseOnMiniPopupDoesNothingUntilAPinTap()
    {
        StationMap *map = showAll();
        tapPin("West Rep");
        tapMiniPopup();
        QVERIFY(map->popup->isVisible());
        // Closing hides the large popup alone. The mini popup stays on screen but no longer
        // reacts, so its being visible does not tell whether a tap on it will open anything.
        tap(centreOf(child(map->popup, QStringLiteral("close_instance"))));
        QVERIFY(!map->popup->isVisible());
        QVERIFY(map->minipopup->isVisible());
        tapMiniPopup();
        QVERIFY(!map->popup->isVisible());
        // The same pin is enough to make the mini popup answer again; no other pin has to be
        // chosen in between.
        tapPin("West Rep");
        tapMiniPopup();
        QVERIFY(map->popup->isVisible());
    }

    void pinTapHidesThePopup()
    {
        StationMap *map = showAll();
        tapPin("West Rep");
        tapMiniPopup();
        QVERIFY(map->popup->isVisible());
        // Tapped while the large popup still shows West Rep: the old pin's text must not stay
        // beside a mini popup that has moved on to another.
        tapPin("South Sales");
        QVERIFY(!map->popup->isVisible());
        QCOMPARE(miniTitre(), QStringLiteral("South Sales"));
    }

    void popupPlace_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<bool>("onTheLeft");
        QTest::addColumn<bool>("heldAtAFifth");
        QTest::newRow("right of the centre") << "East Works" << true << false;
        // The boundary row: x = 0 does not count as right of the centre, so the popup opens on the
        // right, as it does for a pin on the left.
        QTest::newRow("at the centre") << "Centre Works" << false << false;
        QTest::newRow("left of the centre") << "West Rep" << false << false;
        QTest::newRow("near the top") << "North Rep" << false << true;
    }

    void popupPlace()
    {
        QFETCH(QString, titre);
        QFETCH(bool, onTheLeft);
        QFETCH(bool, heldAtAFifth);
        StationMap *map = showAll();
        // Makes sure that this station really lies on the boundary; a pin slightly to the left
        // would pass the row without testing zero.
        if (titre == QLatin1String("Centre Works"))
            QCOMPARE(pin(titre)->x(), 0.0);
        tapPin(titre);
        tapMiniPopup();
        const QRectF mini = displayBounds(map->minipopup);
        const QRectF popup = displayBounds(map->popup);
        if (onTheLeft)
            COMPARE_NEAR(popup.right(), mini.left());
        else
            COMPARE_NEAR(popup.left(), mini.right());
        if (heldAtAFifth) {
            // The popup's top lies half its height above the mini popup's top, but no higher than
            // a fifth of the window, 768 / 5 = 153.6. With a mini popup at 200 and a popup 300
            // high, 200 - 150 = 50 is held at 153.6. This check proves that the row reaches the
            // limit at all.
            QVERIFY(mini.top() - popup.height() / 2 < 768 / 5.0);
            COMPARE_NEAR(popup.top(), 768 / 5.0);
        } else {
            COMPARE_NEAR(popup.top(), mini.top() - popup.height() / 2);
        }
    }

    void pinsTakeThePointerWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QPointF>("local");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("inUpperBox");
        QTest::addColumn<QString>("opened");
        // Points on a pin's picture (68 x 332 pixels, the needle's tip at its centre), moved by window pixels.
        QTest::newRow("lower pin's head, inside the upper one's box")
            << "Paris" << QPointF(52, 32) << QPointF() << true << "Paris";
        QTest::newRow("lower pin's tip") << "Paris" << QPointF(34, 166) << QPointF() << false << "Paris";
        // An empty title means that no popup may open: y = 300 is 134 pixels below the tip, inside
        // the picture's box but where nothing is drawn.
        QTest::newRow("upper pin's see-through half") << "Brussels" << QPointF(34, 300) << QPointF() << true << "";
        QTest::newRow("a finger beside the upper pin's needle")
            << "Brussels" << QPointF(34, 120) << QPointF(3, 0) << true << "Brussels";
    }

    // Paris lies just below Brussels at 1024 x 768; Brussels, a sales office, is drawn over it.
    void pinsTakeThePointerWhereTheyAreDrawn()
    {
        QFETCH(QString, titre);
        QFETCH(QPointF, local);
        QFETCH(QPointF, offset);
        QFETCH(bool, inUpperBox);
        QFETCH(QString, opened);
        writeStations(R"(<network>
  <station type="maintenance" latitude="48.8566" longitude="2.3522"><titre>Paris</titre><infos>Repairs.</infos></station>
  <station type="sales" latitude="50.8503" longitude="4.3517"><titre>Brussels</titre><infos>Sales.</infos></station>
</network>)");
        StationMap *map = showAll();
        // The offset is added after mapping to the scene, so it stays 3 window pixels whatever the
        // scale of the picture.
        const QPointF point = pin(titre)->epingle->mapToScene(local) + offset;
        const Bitmap *upper = pin(QStringLiteral("Brussels"))->epingle;
        // Confirms the overlap before the tap. If the pins were laid out differently, a row could
        // pass with its point outside the box it is about.
        QCOMPARE(upper->mapRectToScene(upper->boundingRect()).contains(point), inUpperBox);
        tap(point);
        QCOMPARE(map->minipopup->isVisible(), !opened.isEmpty());
        if (!opened.isEmpty())
            QCOMPARE(miniTitre(), opened);
    }

    void locationPinIgnoresReleases_data()
    {
        QTest::addColumn<bool>("fromSensor");
        QTest::newRow("the device's position") << true;
        QTest::newRow("a station titled like it") << false;
    }

    void locationPinIgnoresReleases()
    {
        QFETCH(bool, fromSensor);
        // An ordinary sales station with this title must stay as mute as the device's own pin, so
        // the title alone decides.
        if (!fromSensor)
            writeStations(R"(<s><station type="sales" latitude="46" longitude="2"><titre>you are here</titre></station></s>)");
        StationMap *map = showAll();
        Map_Marker *marker = nullptr;
        if (fromSensor) {
            position()->moveTo(46, 2);
            marker = map->poi_loc;
        } else {
            marker = map->Sales_Pois.first();
        }
        QVERIFY(marker);
        // Shows that the tap will land on the marker; otherwise a tap that missed would leave the
        // popups hidden too and the test would prove nothing.
        QVERIFY(m_window->stage()->itemAt(centreOf(marker->epingle)) == marker->epingle);
        tap(centreOf(marker->epingle));
        QVERIFY(!map->minipopup->isVisible());
        QVERIFY(!map->popup->isVisible());
    }

    void dragHidesPopupsZoomButtonsDoNot()
    {
        StationMap *map = showAll();
        tapPin("West Rep");
        tapMiniPopup();
        const QPointF miniAt = map->minipopup->position();
        const QPointF popupAt = map->popup->position();
        const QPointF pinAt = pinPoint(pin("West Rep"));
        map->zoomPlus();
        step(300);
        QCOMPARE(map->map->zoomLevel(), 4.0);
        QVERIFY(map->minipopup->isVisible());
        QVERIFY(map->popup->isVisible());
        // The popups keep the place they were given at the tap and do not follow the map, so after
        // a zoom they no longer stand over their pin.
        QCOMPARE(map->minipopup->position(), miniAt);
        QCOMPARE(map->popup->position(), popupAt);
        // Without a pin that moved, the two comparisons above would also hold for a zoom that
        // changed nothing on screen.
        QVERIFY(pinPoint(pin("West Rep")) != pinAt);
        PointerInput::drag(m_window.get(), QPointF(200, 650), QPointF(300, 600));
        QVERIFY(!map->minipopup->isVisible());
        QVERIFY(!map->popup->isVisible());
    }

    void panBeforeAnyPinTapLeavesPopupsAlone()
    {
        StationMap *map = showAll();
        // Shown by hand: no pin has been pressed yet.
        map->minipopup->setVisible(true);
        // A drag hides the popups only once a pin has been selected; while poi_selected is null it
        // leaves them as they are.
        PointerInput::drag(m_window.get(), QPointF(200, 650), QPointF(300, 600));
        QVERIFY(map->minipopup->isVisible());
        QVERIFY(!map->poi_selected);
    }
};

VANTREL_TEST_MAIN(TestStationMapPopups)
#include "tst_stationmap_popups.moc"
