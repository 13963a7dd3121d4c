#pragma once

#include "CUtils.h"
#include "ContentLists.h"
#include "Helice.h"
#include "OptionMenu.h"
#include "scene.h"
#include "stage.h"
#include "videoplane.h"
#include "videostream.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <limits>

class Accelerometer;
class GUI;
class GUI_HotPoint;
class ImageLoader;
class Page_Events;
class Pale;
class PointerEvent;
class Sound;
class SoundChannel;
class StationMap;
class TextField;
class TextLoader;
class VideoPlaneProvider;
class QImage;
class QQmlEngine;

// The application object: the window's root display container, alive for the whole run. It owns the
// 3D rotor menu, the overlay and the content, plays the intro and returns from the pages.
class Main : public QQuickItem
{
    Q_OBJECT

public:
    // Takes the window's content as the root display container, with the stage over everything.
    explicit Main(QQuickWindow *window);
    ~Main() override;

    // Full screen on a device with a touch screen, a maximised window elsewhere.
    void showFullWindow();

    void Initialise();
    void Initialise3D();
    void completeEvent();
    void onErrorEvent(const QString &errorText);

    void PlayVideo();
    void attachVideoPlane(bool available);
    void resizeVideoPlane();
    void onVideoStatus(VideoStream::Status status);
    void afterLaunchVideo();
    // From a release (window-wide or on video_holder) or the end of playback; only the first one after
    // the scene has loaded ends the intro.
    void onFinishVideo();

    void pause3D();
    void resume3D();
    void onBackToMenu();
    // The window's resize, or a caller that wants a full layout now.
    void onWindowResize();
    void PlayClic();

    // The rotor menu's scene press handlers go on the node and all its descendants.
    void addClicEvent(const SceneNode &node);
    // Scene press handlers, in this order: the tap candidate, then the floor under the pointer. Each
    // picks for itself at the pointer's window position.
    void onClickEvent(const PickHit &hit);
    void ClicDownEtage(const PickHit &hit);
    // The floor of the picked object or of its parent; none for anything else. A selected floor stops.
    void SelectEtage(const SceneNode &node);
    // The window's pointer handlers: every press, move and release, over the scene or over a page.
    void onMouseDown(PointerEvent &e);
    void onMouseMove(PointerEvent &e);
    void onMouseUp(PointerEvent &e);
    // Hands the name of a tapped object to the pages: the first rule that matches it acts.
    void routeTap(const QString &name);
    // Whether needle stands at the very start of haystack (case-sensitive); false for a null haystack.
    static bool startsWith(const QString &haystack, const QString &needle);
    // The mission named by a ground-floor blade, in lower case; null when the name names none.
    static QString missionName(const QString &name);
    // Once per displayed frame while the menu runs: the floors' spin, then the camera's levelling.
    void updateEvent();
    void updateAccelerometre(qreal x, qreal y, qreal z);
    void accelRollingAvg(qreal x, qreal y, qreal z);
    // The floor hint on floor n (0 the ground floor, 1 to 3 the others): it fades in and slides along
    // the floor for 2.1 s, turning it, then fades out.
    void TriggerHelper(unsigned n = 2);
    void TranslateHelper(Helice &floor);
    void HelperMovePales(Helice &floor);
    void FadeHelper();
    void XMLLoaded(const QString &text);

    // The news page: its eight rows filled from the feed read so far, the rows that show an item and the
    // channel button wired, then a 1 s fade-in.
    void AffichePageEvent();
    // Release on date<i>, info<i> or lien<i>: the link of item i in the system browser.
    void navigateURL(PointerEvent &e);
    // Release on the channel button: the maker's channel page.
    void navigateURLyoutube();

    // The map page over the paused menu, with a new station map in its holder.
    void afficheGeoloc();
    // Releases on the map page's filter icons, zoom buttons and view switch.
    void onClicIconeGeoloc(PointerEvent &e);
    void onClicGeolocMoins();
    void onClicGeolocPlus();
    void onClicGeolocView();

    // The range or product page of a blade, by its kind.
    void affichePale(const Pale &pale);
    // Opens a range: the carousel, dots, big picture and hot points of its active option, then the hint.
    void afficheMenu(const QList<OptionMenu> &options);
    // Fills the product page and requests its pictures; the page shows once its background has come.
    void afficheProduit(const PageProduit &produit);
    void onCompleteBGProduit(const QImage &image);
    void onErrorBGProduit(const QString &error);
    void onCompleteLogoProduit(const QImage &image);
    // bMenu: the menu page's hot points, else the product page's.
    void supprimeHotPoints(bool bMenu);
    void afficheHotPoints(const PageProduit &produit, bool bMenu);
    // Releases that end a change of the range's selection (arrows, swipe over the carousel).
    void onClicFlecheDroite();
    void onClicFlecheGauche();
    void onClicMiniatures();
    // Press on either arrow: the page has moved its selection; the release that ends this press
    // renews the hot points, wherever it lands (onMouseUp when it lands off the arrow).
    void onPressFleche();
    // The range's hot points become those of option `index`.
    void onClicFleche(unsigned index);
    // Release on a range's hot point: the product page of the active option, that hot point current.
    void SelectHP(PointerEvent &e);
    // The two halves of the pulse of the hint hand at the range's right arrow.
    void HelperMenu();
    void HelperMenuFade();
    // Opens the configurator for a mission (lower case): start weight and class, the mission's pictures,
    // title, helicopter loop, the fade-in and, a second later, the hint at the +500 button.
    void init_PageConfig(const QString &mission);
    // Release on validate: the engine for the class, engine count and weight, shown in the bubble.
    void onValidateConfig();
    // Release on the bubble: the marketing page of the mission and the engine chosen.
    void onClicBulle();
    void onBackMarketing();
    // Release on take-off: the helicopter leaves, and the marketing page fades out after 2 s.
    void onTakeOffMarketing();
    void FinAnimHelico();
    // The two halves of the pulses of the hint hand at the +500 button and over the bubble.
    void HelperConfig();
    void HelperConfigFade();
    void HelperValidate();
    void HelperValidateFade();
    // The entry (1 to 6) of the engine table recommended for a class, engine count and weight in kg.
    static unsigned engineEntryFor(const QString &typeHelico, bool isTwinEngine, qint64 kg);
    // "ressources/missions/<m>/<m>_" followed by the file part.
    static QString missionPicture(const QString &mission, const QString &filePart);
    QQuickItem *resizeClip(QQuickItem *item, double q);
    QQuickItem *reduireTaille(QQuickItem *picture, double q);
    // The fixed caption of a product page by its background path; null for every other page.
    static QString captionFor(const QString &backgroundImage);

    Stage *stage() const { return m_stage; }
    VideoPlaneProvider *videoPlaneProvider() const { return m_videoPlaneProvider; }
    bool isMenuUpdating() const { return bool(m_frameLink); }
    // Whether the next per-frame update would change anything: a floor still spins, or the camera
    // still has to level. Otherwise the menu stands still and needs no frame.
    bool menuWouldChange() const;
    bool isAccelerometerAttached() const { return bool(m_acclLink); }

    Scene *scene = nullptr;
    Helice *Etage_select = nullptr;
    ScenePicker mouse;
    bool bComplete = false;
    QString objetClique;
    SceneNode pivot_helper;
    SceneMaterial mat_helper;
    double foldX = 0;
    double foldY = 0;
    bool bClic = false;
    double fMoveX = std::numeric_limits<double>::quiet_NaN();
    bool bTap = false;
    ImageLoader *LoaderBGProduit = nullptr;
    ImageLoader *LoaderLogoProduit = nullptr;
    QString moteur_famille;
    QString moteur_image;
    QString moteur_logo;
    bool isEcranLarge = false;
    bool isVideoPlaying = true;
    VideoStream *videoStream = nullptr;
    QPointer<VideoPlane> videoPlane;
    TextLoader *myXMLLoader = nullptr;
    QList<OptionMenu> MenuEnCours;
    Page_Events *PageEvent = nullptr;
    StationMap *map = nullptr;
    Accelerometer *accl = nullptr;
    bool isCompatibleAccelerometre = false;
    double rollingX = 0;
    double rollingY = 1;
    double rollingZ = 0;
    static constexpr double FACTOR = 0.25;
    QPointer<SoundChannel> soundChannelHelico;
    QString mission_en_cours = QStringLiteral("vip");
    Helice Etage_RDC;
    Helice Etage_1;
    Helice Etage_2;
    Helice Etage_3;
    GUI *gui = nullptr;
    CUtils u;
    QList<GUI_HotPoint *> HotPointsDisplayed;
    QList<std::shared_ptr<Pale>> Pale_Array;
    QList<PaleService> Pale_Services_Array;
    QList<PaleServiceImage> Pale_Services_Image_Array;
    Sound *sonClic = nullptr;
    QPointer<SoundChannel> soundChannelClic;
    Sound *sonHelico = nullptr;

private:
    void openImagePage(const PaleServiceImage &set, const QString &name);
    void openTextPage(const PaleService &set);
    QQuickItem *overlayChild(const QString &name) const;
    QQuickItem *overlayChild(const QString &page, const QString &name) const;
    void wireButtons();
    void wireMapControls();
    void preloadConfigurator();
    // Requests the mission's pictures into the named holders of the configurator, in that order.
    void loadMissionPictures(const QString &mission, const QStringList &holders);
    // A text of the configurator, directly in the page or inside one of its windows.
    TextField *configText(const QString &window, const QString &name = {}) const;
    void showConfigTitle(bool shown);
    // One pass of a hint pulse: the hand shows at `at`, brightens over 1 s, then `fade` runs.
    void pulseHelper(const QPointF &at, void (Main::*fade)());
    void fadeHelper(void (Main::*again)());
    QStringList missingSceneNames() const;
    void showDebugText(const QString &text);
    void parkView();
    void fitViews();
    PickHit pickAtPointer() const;
    Helice *floorOfName(const QString &name);
    Helice *floorNumber(unsigned n);
    void stopFloorHint();
    // The end of a press begun on a band arrow and released off it.
    void endArrowPress();
    // While the per-frame update is attached and the menu still moves, asks the scene for the next frame.
    void askNextMenuFrame();

    QPointer<QQuickWindow> m_window;
    QQmlEngine *m_engine = nullptr;
    QPointer<Stage> m_stage;
    VideoPlaneProvider *m_videoPlaneProvider = nullptr;
    QMetaObject::Connection m_frameLink;
    QMetaObject::Connection m_acclLink;
    SceneNode m_cameraPivot;
    bool m_arrowHeld = false;
};
