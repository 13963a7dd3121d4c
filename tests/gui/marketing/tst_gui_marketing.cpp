/*
 * Loads the marketing page into a real window and checks its texts, pictures and layout. init()
 * draws three engines in plain colours into a temporary application folder and then opens the
 * page, so a test can tell from the colour of one pixel which request ended up on screen. Pictures
 * load asynchronously, so the tests wait with QTRY macros, either for an engine to show or for
 * both loaders to be idle, before they judge the result. Positions are compared in window pixels,
 * after the stretch that onWindowResize() applies.
 */
#include "GUI_PageMarketing.h"
#include "apppaths.h"
#include "bitmap.h"
#include "debuglogcapture.h"
#include "displayevents.h"
#include "displaylist.h"
#include "glowfilter.h"
#include "imageloader.h"
#include "nearcompare.h"
#include "pointerinput.h"
#include "stage.h"
#include "testmain.h"
#include "testwindow.h"
#include "textfield.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

using namespace DisplayList;

namespace {

// The application's own pictures have these sizes too, which realEnginesFit() checks, so what the
// layout tests find with drawn files holds for the real ones.
const QSize EngineSize(1200, 620);
const QSize LogoSize(600, 210);

// An engine of the fixture folder: its family, its files and the colours they are drawn in.
struct Engine
{
    QString family;
    QString image;
    QString logo;
    QColor imageColour;
    QColor logoColour;
};

// The six colours all differ, so no picture can be mistaken for that of another engine, nor a logo
// for a picture.
const Engine Belmo {"belmo", "maxi_belmo_q7x.png", "logo_belmo_w.png", Qt::red, Qt::green};
const Engine Esmar {"esmar", "maxi_esmar_j4.png", "logo_esmar_w.png", Qt::blue, Qt::yellow};
const Engine Zelva {"zelva", "maxi_zelva_v8_t2.png", "logo_zelva_w44_w.png", Qt::cyan, Qt::magenta};

// One pixel is enough because the fixture pictures have a single colour. With no bitmap or no
// image the result is an invalid QColor, which equals none of the engines' colours, so shows() is
// false before the first load.
QColor colourOf(const Bitmap *bitmap)
{
    return bitmap && bitmap->hasImage() ? bitmap->image().pixelColor(0, 0) : QColor();
}

// The box of an item as the visitor sees it, in window pixels.
QRectF sceneBox(const QQuickItem *item)
{
    // displayBounds() gives the box in the parent's coordinates, so the mapping starts from the
    // parent. Starting from the item would apply its own position and scale twice. The item must
    // have a parent.
    return item->parentItem()->mapRectToScene(displayBounds(item));
}

} // namespace

// The marketing page on its real artwork: the mission title and text, the engine picture and logo
// loaded independently with only the latest request shown, the backdrop, close and the layout.
class TestGuiMarketing : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestWindow> m_window;
    // Belongs to the artwork loaded in m_window and must not be used once the window is reset.
    GUI_PageMarketing *m_page = nullptr;

    QQuickItem *item(const char *name) const { return child(m_page, QLatin1String(name)); }
    QString infosText() const { return m_page->infos->text(); }
    QString title() const { return m_page->Titre_Mission->text(); }
    // loaderImage reads the engine picture and loader the logo, so the page is idle only when both
    // are done.
    bool loading() const { return m_page->loaderImage->isLoading() || m_page->loader->isLoading(); }

    // A failed QVERIFY in a helper returns from the helper only: the test is marked as failed, but
    // the caller runs on.
    void writePicture(const QString &family, const QString &file, const QSize &size, const QColor &colour)
    {
        const QString folder = m_dir->filePath(QStringLiteral("ressources/moteurs/") + family);
        // mkpath() also succeeds when the folder already exists, which the second file of a family
        // needs.
        QVERIFY(QDir().mkpath(folder));
        // A new QImage has undefined pixels until it is filled. The files are PNG, which keeps
        // colours exactly, so the pixel read back can be compared for equality.
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(colour);
        QVERIFY(picture.save(folder + QLatin1Char('/') + file));
    }

    void writeEngine(const Engine &engine)
    {
        writePicture(engine.family, engine.image, EngineSize, engine.imageColour);
        writePicture(engine.family, engine.logo, LogoSize, engine.logoColour);
    }

    void setMoteur(const Engine &engine) { m_page->setMoteur(engine.family, engine.image, engine.logo); }

    // True only when both holders carry this engine: one engine's picture beside another's logo
    // does not count.
    bool shows(const Engine &engine) const
    {
        return colourOf(m_page->moteurPicture()) == engine.imageColour
            && colourOf(m_page->logoPicture()) == engine.logoColour;
    }

    // Counts the direct children that are bitmaps. This reveals an old picture left in the holder
    // with the new one, which moteurPicture() alone would not show.
    static int bitmapsIn(const QQuickItem *holder)
    {
        int count = 0;
        for (QQuickItem *inside : holder->childItems())
            count += qobject_cast<Bitmap *>(inside) ? 1 : 0;
        return count;
    }

    void resize(int width, int height)
    {
        m_window->resizeTo(width, height);
        // The window system may apply a new size later, so the stage is waited for. Called too
        // early, onWindowResize() would lay the page out for the old size.
        QTRY_COMPARE(m_window->stage()->width(), qreal(width));
        QTRY_COMPARE(m_window->stage()->height(), qreal(height));
        m_page->onWindowResize();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The folder is set and filled before the page is loaded, so a request finds its files
        // from the start.
        AppPaths::setAppDir(m_dir->path());
        writeEngine(Belmo);
        writeEngine(Esmar);
        writeEngine(Zelva);
        m_window = std::make_unique<TestWindow>(1024, 768);
        QVERIFY(m_window->showAndWait());
        QQuickItem *root
            = m_window->loadArtwork(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Gui/artwork/PageMarketing.qml")));
        m_page = qobject_cast<GUI_PageMarketing *>(root);
        QVERIFY2(m_page, qPrintable(m_window->errors()));
        // Pending events run first, so that the stage has its size when the first layout is made;
        // the next check confirms it.
        QCoreApplication::processEvents();
        QCOMPARE(m_window->stage()->width(), 1024.0);
        m_page->onWindowResize();
    }

    void cleanup()
    {
        // The page goes with its window, and the window goes before the folder it reads from,
        // since QTemporaryDir deletes its files when destroyed.
        m_page = nullptr;
        m_window.reset();
        AppPaths::setAppDir(QString());
        m_dir.reset();
    }

    void setUpWiresThePage()
    {
        for (const char *name : {"Titre_Mission", "infos", "infos_gris", "moteur_holder", "logo_holder", "bg", "ecran",
                                 "close_instance", "take_off_instance"})
            QVERIFY2(item(name), name);
        QVERIFY(m_page->Titre_Mission && m_page->infos);
        // Names and texts are two lists paired by position, so the order matters as much as the
        // count: moving one name alone would give missions the wrong text.
        QCOMPARE(m_page->num_mission,
                 QStringList({"army", "ems", "offshore", "police", "sar", "tourism", "utility", "vip"}));
        QCOMPARE(m_page->infos_mission.size(), 8);
        QCOMPARE(item("bg")->opacity(), 0.8);
        QCOMPARE(item("ecran")->opacity(), 0.8);
        QVERIFY(DisplayEvents::buttonMode(item("close_instance")));
        // sonClic starts unset and no test here sets it, so the close button has to work without
        // it.
        QVERIFY(!m_page->sonClic);

        GlowFilter *glow = GlowFilter::on(item("moteur_holder"));
        QVERIFY(glow);
        QCOMPARE(glow->color(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(glow->opacity(), 0.75);
        QCOMPARE(glow->blurX(), 15.0);
        QCOMPARE(glow->blurY(), 15.0);
        QCOMPARE(glow->quality(), GlowFilter::Medium);
        QVERIFY(!GlowFilter::on(item("logo_holder")));
        QVERIFY(!m_page->moteurPicture() && !m_page->logoPicture());
    }

    void missionTexts_data()
    {
        QTest::addColumn<QString>("mission");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("namesTheMaker");
        // Two line breaks around a single space, not two breaks in a row. Only "sar" is written
        // with one plain break.
        const QString emptyLine = QStringLiteral("\n \n");
        QTest::newRow("army") << "army" << emptyLine << true;
        QTest::newRow("ems") << "ems" << emptyLine << false;
        QTest::newRow("offshore") << "offshore" << emptyLine << true;
        QTest::newRow("police") << "police" << emptyLine << true;
        QTest::newRow("sar") << "sar" << QStringLiteral("\n") << true;
        QTest::newRow("tourism") << "tourism" << emptyLine << false;
        QTest::newRow("utility") << "utility" << emptyLine << false;
        QTest::newRow("vip") << "vip" << emptyLine << true;
    }

    void missionTexts()
    {
        QFETCH(QString, mission);
        QFETCH(QString, separator);
        QFETCH(bool, namesTheMaker);
        m_page->setMission(mission);
        QCOMPARE(title(), QStringLiteral("YOUR MISSION : ") + mission.toUpper());
        const QString text = infosText();
        // This compares with the page's own list, so it proves the pairing and not the wording,
        // which missionsAreTold() samples. A row must name a listed mission: indexOf() gives -1
        // for others, which at() does not accept.
        QCOMPARE(text, m_page->infos_mission.at(m_page->num_mission.indexOf(mission)));
        QVERIFY2(text.size() >= 353 && text.size() <= 456, qPrintable(QString::number(text.size())));
        QVERIFY(!m_page->infos->isHtml());

        // Two paragraphs, with exactly the separator the mission's text is written with.
        const QStringList paragraphs = text.split(separator);
        // Exactly two parts prove the separator: a text written with the spaced empty line would
        // give three parts if split at each plain break, and a text with one break would stay
        // whole if split at the spaced empty line.
        QCOMPARE(paragraphs.size(), 2);
        for (const QString &paragraph : paragraphs) {
            QVERIFY(paragraph.size() > 100);
            QVERIFY(!paragraph.contains(QLatin1Char('\n')));
        }
        QCOMPARE(text.contains(QLatin1String("Vantrel")), namesTheMaker);
        if (!namesTheMaker)
            QVERIFY(text.contains(QLatin1String("Our engines")));
    }

    void missionsAreTold_data()
    {
        // The phrase ties a text to its mission by content, so a text stored under the wrong name
        // can be noticed.
        QTest::addColumn<QString>("mission");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("mustContain");
        QTest::newRow("sar") << "sar"
                             << "YOUR MISSION : SAR"
                             << "rescue";
        QTest::newRow("offshore") << "offshore"
                                  << "YOUR MISSION : OFFSHORE"
                                  << "oil and gas";
        QTest::newRow("ems") << "ems"
                             << "YOUR MISSION : EMS"
                             << "one-engine-inoperative";
        QTest::newRow("vip") << "vip"
                             << "YOUR MISSION : VIP"
                             << "return on investment";
    }

    void missionsAreTold()
    {
        QFETCH(QString, mission);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, mustContain);
        m_page->setMission(mission);
        QCOMPARE(title(), expectedTitle);
        QVERIFY(infosText().contains(mustContain));
    }

    void unknownMissionLeavesTheTextEmpty_data()
    {
        QTest::addColumn<QString>("mission");
        QTest::addColumn<QString>("expectedTitle");
        // The title puts whatever name it gets in capitals, while the text is looked up by the
        // exact lower-case name. "Vip" therefore gets the same title as "vip" but no text.
        QTest::newRow("capital letter") << "Vip"
                                        << "YOUR MISSION : VIP";
        QTest::newRow("all capitals") << "SAR"
                                      << "YOUR MISSION : SAR";
        QTest::newRow("not a mission") << "racing"
                                       << "YOUR MISSION : RACING";
        QTest::newRow("empty") << ""
                               << "YOUR MISSION : ";
    }

    void unknownMissionLeavesTheTextEmpty()
    {
        QFETCH(QString, mission);
        QFETCH(QString, expectedTitle);
        // A known mission comes first, so that the empty text afterwards proves the old one was
        // removed and not merely never set.
        m_page->setMission(QStringLiteral("vip"));
        QVERIFY(!infosText().isEmpty());
        DebugLogCapture log;
        m_page->setMission(mission);
        QCOMPARE(title(), expectedTitle);
        QCOMPARE(infosText(), QString());
        QVERIFY(log.contains(QStringLiteral("no text for the mission")));
    }

    void engineShownAtItsOwnSize()
    {
        setMoteur(Belmo);
        // Loading finishes in the event loop, which QTRY_VERIFY keeps running until both colours
        // are right or its time is up.
        QTRY_VERIFY(shows(Belmo));
        Bitmap *picture = m_page->moteurPicture();
        Bitmap *logo = m_page->logoPicture();
        QCOMPARE(picture->parentItem(), item("moteur_holder"));
        QCOMPARE(logo->parentItem(), item("logo_holder"));
        QVERIFY(picture->smooth() && logo->smooth());
        // The bitmap keeps the size of its file at scale 1, so fitting it to the artwork is left
        // to the holder and the items above it.
        QCOMPARE(QSizeF(picture->width(), picture->height()), QSizeF(EngineSize));
        QCOMPARE(QSizeF(logo->width(), logo->height()), QSizeF(LogoSize));
        COMPARE_NEAR(scaleX(picture), 1.0);
        COMPARE_NEAR(scaleY(logo), 1.0);

        // A second engine replaces the first in each holder.
        setMoteur(Esmar);
        QTRY_VERIFY(shows(Esmar));
        QCOMPARE(bitmapsIn(item("moteur_holder")), 1);
        QCOMPARE(bitmapsIn(item("logo_holder")), 1);
    }

    void engineFitsItsPlaceInTheArtwork()
    {
        // The real pictures' sizes: the engine and its logo lie inside the panel, clear of the
        // text panel, the title and both buttons.
        setMoteur(Zelva);
        QTRY_VERIFY(shows(Zelva));
        const QRectF panel = sceneBox(item("ecran"));
        const QRectF picture = sceneBox(m_page->moteurPicture()->parentItem());
        const QRectF logo = sceneBox(item("logo_holder"));
        for (const QRectF &box : {picture, logo}) {
            // Boxes may touch: contains() accepts a shared edge, and intersects() is false for
            // boxes that have only an edge in common.
            QVERIFY(panel.contains(box));
            for (const char *other : {"infos_gris", "Titre_Mission", "take_off_instance", "close_instance"})
                QVERIFY2(!box.intersects(sceneBox(item(other))), other);
        }
        QVERIFY(!picture.intersects(logo));
        // Lower bounds, 358.4 and 153.6 pixels in a window 1024 wide, because a picture shrunk to
        // almost nothing would pass the checks above.
        QVERIFY(picture.width() > 0.35 * 1024);
        QVERIFY(logo.width() > 0.15 * 1024);
    }

    void realEnginesFit_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("logo");
        QTest::newRow("belmo") << "belmo"
                               << "maxi_belmo_q7x.png"
                               << "logo_belmo_w.png";
        QTest::newRow("cadro") << "cadro"
                               << "maxi_cadro_r5.png"
                               << "logo_cadro_w.png";
        QTest::newRow("dunet") << "dunet"
                               << "maxi_dunet.png"
                               << "logo_dunet_w.png";
        QTest::newRow("esmar 1") << "esmar"
                                 << "maxi_esmar_1.png"
                                 << "logo_esmar_w.png";
        QTest::newRow("esmar j4") << "esmar"
                                  << "maxi_esmar_j4.png"
                                  << "logo_esmar_w.png";
        QTest::newRow("zelva") << "zelva"
                               << "maxi_zelva_v8_t2.png"
                               << "logo_zelva_w44_w.png";
    }

    void realEnginesFit()
    {
        // The application's own pictures of the engines it recommends.
        QFETCH(QString, family);
        QFETCH(QString, image);
        QFETCH(QString, logo);
        // Changing the folder after the page was opened is enough, because the files are looked
        // for when setMoteur() is called.
        AppPaths::setAppDir(QStringLiteral(VANTREL_SOURCE_DIR));
        m_page->setMoteur(family, image, logo);
        // The colours of these pictures are not known here, so the wait is for idle loaders and
        // not for shows().
        QTRY_VERIFY(!loading());
        QVERIFY(m_page->moteurPicture() && m_page->logoPicture());
        // Checks the sizes that the drawn fixture pictures assume. A picture of another size would
        // leave the other layout tests measuring the wrong box.
        QCOMPARE(m_page->moteurPicture()->image().size(), EngineSize);
        QCOMPARE(m_page->logoPicture()->image().size(), LogoSize);
        const QRectF panel = sceneBox(item("ecran"));
        QVERIFY(panel.contains(sceneBox(m_page->moteurPicture())));
        QVERIFY(panel.contains(sceneBox(m_page->logoPicture())));
    }

    void picturesArriveIndependently()
    {
        // The picture comes before the logo has: it shows at once, without waiting for it.
        bool logoWasMissing = false;
        // Qt runs slots in the order they were connected. The lambda is connected once the page is
        // built, so it expects the page to have placed the picture already, while the logo is
        // still loading.
        connect(m_page->loaderImage, &ImageLoader::loaded, this, [&] {
            logoWasMissing = m_page->moteurPicture() && !m_page->logoPicture() && m_page->loader->isLoading();
        });
        setMoteur(Belmo);
        QTRY_VERIFY(shows(Belmo));
        QVERIFY(logoWasMissing);

        // A logo comes while the picture fails: the logo is the new engine's, the picture the old one's.
        DebugLogCapture log;
        // Only the picture's file is absent. The two halves are replaced separately, so Esmar's
        // logo ends up beside Belmo's picture.
        m_page->setMoteur(Esmar.family, QStringLiteral("absent.png"), Esmar.logo);
        QTRY_VERIFY(!loading());
        QCOMPARE(colourOf(m_page->logoPicture()), Esmar.logoColour);
        QCOMPARE(colourOf(m_page->moteurPicture()), Belmo.imageColour);
        QVERIFY(log.contains(QStringLiteral("engine picture not loaded")));
    }

    void quickRequestsShowTheLatest_data()
    {
        QTest::addColumn<bool>("firstShownBefore");
        QTest::newRow("first time") << false;
        QTest::newRow("over an engine shown") << true;
    }

    void quickRequestsShowTheLatest()
    {
        QFETCH(bool, firstShownBefore);
        if (firstShownBefore) {
            setMoteur(Zelva);
            QTRY_VERIFY(shows(Zelva));
        }
        setMoteur(Belmo);
        // The second request follows before the event loop runs again, so the results of the first
        // have not been delivered yet.
        setMoteur(Esmar);
        // Waits for idle loaders and not for shows(Esmar), which could be true for a moment before
        // a late Belmo picture took its place.
        QTRY_VERIFY(!loading());
        QVERIFY(shows(Esmar));
        QCOMPARE(bitmapsIn(item("moteur_holder")), 1);
        QCOMPARE(bitmapsIn(item("logo_holder")), 1);
    }

    void lateArrivalOfAnEarlierRequestIsNotShown()
    {
        // The earlier engine's picture is read only after the later request failed: neither holder
        // shows it, and with nothing before they stay empty.
        setMoteur(Belmo);
        // This family has no folder, so both files of the later request fail. The files of the
        // earlier one are good, yet a request that has been replaced must not fill the gap.
        m_page->setMoteur(QStringLiteral("absent"), Esmar.image, Esmar.logo);
        QTRY_VERIFY(!loading());
        // One more round of events lets a late Belmo result arrive before the holders are checked.
        QCoreApplication::processEvents();
        QVERIFY(!m_page->moteurPicture());
        QVERIFY(!m_page->logoPicture());
        QCOMPARE(bitmapsIn(item("moteur_holder")), 0);
    }

    void badPicturesKeepThePrevious_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("logo");
        QTest::newRow("missing files") << "esmar"
                                       << "absent.png"
                                       << "absent_logo.png";
        // The file names are right and only the folder is wrong, so a picture must not be found by
        // its name alone.
        QTest::newRow("missing family") << "nowhere" << Esmar.image << Esmar.logo;
        QTest::newRow("no file named") << "esmar"
                                       << ""
                                       << "";
        // These files exist and can be opened, but hold no image, so the load fails at decoding
        // and not at opening.
        QTest::newRow("not pictures") << "corrupt"
                                      << "maxi.png"
                                      << "logo.png";
    }

    void badPicturesKeepThePrevious()
    {
        QFETCH(QString, family);
        QFETCH(QString, image);
        QFETCH(QString, logo);
        QDir().mkpath(m_dir->filePath(QStringLiteral("ressources/moteurs/corrupt")));
        for (const char *file : {"maxi.png", "logo.png"}) {
            // The file is closed when the variable leaves the loop body, which writes the text out
            // before the page reads it.
            QFile bad(m_dir->filePath(QStringLiteral("ressources/moteurs/corrupt/") + QLatin1String(file)));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("not a picture at all");
        }
        setMoteur(Belmo);
        QTRY_VERIFY(shows(Belmo));
        // The capture starts once Belmo is shown, so the messages found come from the failing
        // request. Picture and logo report separately, and both messages are required.
        DebugLogCapture log;
        m_page->setMoteur(family, image, logo);
        QTRY_VERIFY(!loading());
        QVERIFY(shows(Belmo));
        QVERIFY(log.contains(QStringLiteral("engine picture not loaded")));
        QVERIFY(log.contains(QStringLiteral("engine logo not loaded")));
    }

    void closeHidesAndKeepsTheContent()
    {
        m_page->setMission(QStringLiteral("police"));
        setMoteur(Esmar);
        QTRY_VERIFY(shows(Esmar));
        const QString text = infosText();

        // The take-off button is the controller's: the page does nothing on it.
        PointerInput::click(m_window.get(), sceneBox(item("take_off_instance")).center());
        QVERIFY(m_page->isVisible());
        QVERIFY(item("bg")->isVisible() && item("moteur_holder")->isVisible());

        // The click goes through the window at the button's centre, so an item lying over the
        // button and taking the click would make the next check fail.
        PointerInput::click(m_window.get(), sceneBox(item("close_instance")).center());
        QVERIFY(!m_page->isVisible());
        // The page is shown again with no new setMission() or setMoteur(), so hiding it must have
        // dropped neither texts nor pictures.
        m_page->setVisible(true);
        QCOMPARE(title(), QStringLiteral("YOUR MISSION : POLICE"));
        QCOMPARE(infosText(), text);
        QVERIFY(shows(Esmar));
    }

    void buttonsAreReachable()
    {
        for (const char *name : {"close_instance", "take_off_instance"}) {
            QQuickItem *button = item(name);
            // itemAt() gives the topmost item at that point. It may be a part inside the button,
            // but an item in front of the button is neither the button nor inside it and fails the
            // check.
            QQuickItem *hit = m_window->stage()->itemAt(sceneBox(button).center());
            QVERIFY2(hit && (hit == button || button->isAncestorOf(hit)), name);
        }
    }

    void stretchedToTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // This row has factors of 1 and checks that a layout repeated at the same size moves
        // nothing. The last two rows leave the 4:3 shape so that the factors differ: 800 x 1000
        // gives about 0.78 across and 1.30 down.
        QTest::newRow("1024 x 768") << 1024 << 768;
        QTest::newRow("2048 x 1536") << 2048 << 1536;
        QTest::newRow("wide 1920 x 1080") << 1920 << 1080;
        QTest::newRow("tall 800 x 1000") << 800 << 1000;
    }

    void stretchedToTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        m_page->setMission(QStringLiteral("vip"));
        setMoteur(Belmo);
        QTRY_VERIFY(shows(Belmo));
        // Measured in the 1024 x 768 window that init() opens; the factors fx and fy below count
        // from that size.
        const QRectF pictureBefore = sceneBox(m_page->moteurPicture());
        const QRectF textBefore = sceneBox(item("infos"));
        const QRectF titleBefore = sceneBox(item("Titre_Mission"));

        resize(width, height);
        COMPARE_NEAR(displayWidth(m_page), qreal(width));
        COMPARE_NEAR(displayHeight(m_page), qreal(height));
        COMPARE_NEAR(sceneBox(item("bg")).width(), qreal(width));
        COMPARE_NEAR(sceneBox(item("bg")).height(), qreal(height));

        // Everything follows the window along each axis on its own, the pictures and texts too.
        const qreal fx = width / 1024.0;
        const qreal fy = height / 768.0;
        const QRectF picture = sceneBox(m_page->moteurPicture());
        COMPARE_NEAR(picture.width(), pictureBefore.width() * fx);
        COMPARE_NEAR(picture.height(), pictureBefore.height() * fy);
        COMPARE_NEAR(picture.x(), pictureBefore.x() * fx);
        COMPARE_NEAR(picture.y(), pictureBefore.y() * fy);
        for (const auto &[name, before] : {std::pair {"infos", textBefore}, std::pair {"Titre_Mission", titleBefore}}) {
            const QRectF box = sceneBox(item(name));
            COMPARE_NEAR(box.width(), before.width() * fx);
            COMPARE_NEAR(box.height(), before.height() * fy);
        }
        // The picture is still drawn at its own size inside its holder.
        QCOMPARE(QSizeF(m_page->moteurPicture()->width(), m_page->moteurPicture()->height()), QSizeF(EngineSize));
    }

    void pictureArrivingAfterAResizeFollowsThePage()
    {
        resize(1600, 600);
        // Requested only after the resize, so the picture has to take on the page's present
        // stretch and not the one it was opened with.
        setMoteur(Belmo);
        QTRY_VERIFY(shows(Belmo));
        const QRectF holder = sceneBox(item("ecran"));
        // 944 is the panel's width in a window 1024 wide, so at 1600 it becomes 1475.
        COMPARE_NEAR(holder.width(), 944 * 1600 / 1024.0);
        const QRectF picture = sceneBox(m_page->moteurPicture());
        // The stretch is 1600 / 1024 = 1.5625 across and 600 / 768 = 0.78125 down, so the 1200 x
        // 620 picture appears at a ratio of about 3.87, twice its own 1.94. Using the ratio leaves
        // out the scale of the holder, as long as that is equal on both axes.
        COMPARE_NEAR(picture.width() / picture.height(), (1200.0 * 1600 / 1024) / (620.0 * 600 / 768));
    }
};

VANTREL_TEST_MAIN(TestGuiMarketing)

#include "tst_gui_marketing.moc"
