/*
 * Builds the window's root item and takes the application from start-up to a bound 3D menu. The
 * constructor makes the stage, the QML engine and the overlay, then runs Initialise, which hides
 * the pages and starts loading the scene. From there signals drive the work: the scene's loaded
 * signal runs completeEvent, which checks the scene's names, binds the floors and camera and
 * starts the intro, while Content.xml arrives separately in XMLLoaded. bComplete turns true only
 * once the scene objects are bound.
 */
#include "Main.h"

#include "ContentReader.h"
#include "GUI.h"
#include "Page_Events.h"
#include "accelerometer.h"
#include "debuglog.h"
#include "displayevents.h"
#include "displaylist.h"
#include "imageloader.h"
#include "sensorbackend.h"
#include "sound.h"
#include "soundchannel.h"
#include "stage.h"
#include "textfield.h"
#include "textloader.h"
#include "videoplane.h"
#include "videoplaneprovider.h"

#include <QInputDevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {

const char SceneFile[] = "ressources/turbine_mix_36.glb";

// The floors in the order start-up binds them: ground floor, then floors 1 to 3.
const char *const FloorNodes[] = {"etage_4", "etage_1", "etage_2", "etage_3"};

bool hasTouchScreen()
{
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace

// A null window is accepted: the item then has no visual parent, no stage and no video plane
// provider, while the overlay and the scene are still made.
Main::Main(QQuickWindow *window)
    : QQuickItem(window ? window->contentItem() : nullptr)
    , m_window(window)
{
    setObjectName(QStringLiteral("main"));
    LoaderBGProduit = new ImageLoader(this);
    LoaderLogoProduit = new ImageLoader(this);
    sonClic = new Sound(this);
    soundChannelClic = new SoundChannel(this);
    sonHelico = new Sound(this);
    sonHelico->load(QStringLiteral("ressources/sons/helico.mp3"));
    if (window) {
        window->setColor(Qt::black);
        // The first layout needs the window's size; without a window manager nothing else gives it one.
        const QScreen *screen = window->screen();
        // A window that already has a size keeps it. With a touch screen it takes the screen's
        // full geometry, elsewhere only the part the desktop leaves available.
        if (screen && window->size().isEmpty())
            window->setGeometry(hasTouchScreen() ? screen->geometry() : screen->availableGeometry());
        // Created after this item, so that it lies over the whole window and sees every pointer event.
        m_stage = new Stage(window->contentItem());
        m_stage->setOverlayRoot(this);
        // The scene is created later, in Initialise3D, so the pointer is tested at each press;
        // until then the fallback answers false.
        m_stage->setSceneFallback([this](PointerEvent &e) { return scene && scene->handlePress(e.stagePosition()); });
        connect(m_stage, &Stage::resized, this, &Main::onWindowResize);
    }
    // The pages lay themselves out from the stage's size as they are made.
    m_engine = new QQmlEngine(this);
    // Initialise looks up pages inside the overlay, so the engine and then the overlay must exist
    // before it runs.
    gui = GUI::create(m_engine);
    Initialise();
}

Main::~Main()
{
    // The stage hangs under the window's content item, not under this object. Its fallback
    // captures this object and reads the scene, so it is cleared before either goes.
    if (m_stage)
        m_stage->setSceneFallback({});
    // The overlay's artwork lives in this object's engine: it goes first.
    delete gui;
    // overlayChild tests this pointer, so a call during the rest of the teardown finds no overlay
    // instead of a deleted one.
    gui = nullptr;
    delete scene;
    scene = nullptr;
}

void Main::showFullWindow()
{
    if (!m_window)
        return;
    const bool touch = hasTouchScreen();
    if (touch)
        m_window->showFullScreen();
    else
        m_window->showMaximized();
}

void Main::Initialise()
{
    if (gui)
        DisplayList::addChild(this, gui);

    // FadeIn acts only on a hidden item, so a page left visible here would never fade in. A name
    // the overlay lacks is skipped.
    const char *const hidden[] = {"helper",
                                  "page_produit_instance",
                                  "page_menu_instance",
                                  "page_config_instance",
                                  "page_geoloc_instance",
                                  "pageservices_instance",
                                  "page_service_image",
                                  "page_event_instance",
                                  "page_marketing_instance"};
    for (const char *name : hidden) {
        if (QQuickItem *item = overlayChild(QLatin1String(name)))
            item->setVisible(false);
    }
    // Hidden for the same reason: onValidateConfig fades the bubble in.
    if (QQuickItem *bulle = overlayChild(QStringLiteral("page_config_instance"), QStringLiteral("bulle_moteur")))
        bulle->setVisible(false);

    wireButtons();
    preloadConfigurator();
    sonClic->load(QStringLiteral("ressources/sons/clic.mp3"));

    // Made before the scene starts loading, because completeEvent goes straight on to PlayVideo.
    videoStream = VideoStream::create(this);
    connect(videoStream, &VideoStream::statusChanged, this, &Main::onVideoStatus);
    if (m_window) {
        m_videoPlaneProvider = new VideoPlaneProvider(m_window, this);
        connect(m_videoPlaneProvider, &VideoPlaneProvider::availabilityChanged, this, &Main::attachVideoPlane);
    }

    Initialise3D();

    PageEvent = new Page_Events(this);
    PageEvent->loadRSS();

    SensorBackend *sensors = SensorBackend::instance();
    // After this block accl is set only for a supported sensor, and isCompatibleAccelerometre
    // agrees with it; an unsupported one is deleted and the pointer cleared.
    if (sensors && sensors->hasAccelerometer()) {
        accl = sensors->createAccelerometer(this);
        if (accl && accl->isSupported()) {
            isCompatibleAccelerometre = true;
            m_acclLink = connect(accl, &Accelerometer::readingChanged, this, &Main::updateAccelerometre);
            accl->setRequestedInterval(30);
        } else {
            delete accl;
            accl = nullptr;
        }
    }

    onWindowResize();
}

void Main::Initialise3D()
{
    scene = new Scene(m_window.data());
    // The video plane, made first, stays lowest: the scene's view goes just above it.
    if (VideoPlane *plane = VideoPlaneProvider::firstVideoPlane(m_window); plane && scene->viewItem())
        scene->viewItem()->stackAfter(plane);
    // The viewport has the 4:3 shape of the 1024 x 768 design space, at twice its size on each
    // side.
    scene->setCameraViewport(QRectF(0, 0, 2048, 1536));
    // The signals are connected before load is called, so that even a result reported at once is
    // received.
    connect(scene, &Scene::loaded, this, &Main::completeEvent);
    m_frameLink = connect(scene, &Scene::frame, this, &Main::updateEvent);
    connect(scene, &Scene::unreadable, this, &Main::onErrorEvent);
    scene->load(QLatin1String(SceneFile));
}

void Main::completeEvent()
{
    // A repeated loaded signal does nothing once start-up has succeeded. After a failed name check
    // the flag is still false, so a later signal would run the check again.
    if (bComplete)
        return;
    const QStringList missing = missingSceneNames();
    if (!missing.isEmpty()) {
        // Every later step of the menu needs these objects: start-up stops on the start screen.
        qCDebug(lcVantrel).noquote() << "the 3D scene lacks" << missing.join(QLatin1String(", "));
        showDebugText(QStringLiteral("error : missing in the 3D scene: ") + missing.join(QLatin1String(", ")));
        return;
    }

    // The content is requested only now because XMLLoaded binds each blade to a scene node. If the
    // file cannot be read, the error is logged and the record lists stay empty.
    myXMLLoader = new TextLoader(this);
    connect(myXMLLoader, &TextLoader::loaded, this,
            [this](const QByteArray &, const QString &text) { XMLLoaded(text); });
    connect(myXMLLoader, &TextLoader::failed, this,
            [](const QString &error) { qCDebug(lcVantrel).noquote() << "Content.xml not read:" << error; });
    myXMLLoader->load(QStringLiteral("ressources/Content.xml"));

    if (m_stage) {
        DisplayEvents::addListener(m_stage, PointerEvent::Press, this, &Main::onMouseDown);
        DisplayEvents::addListener(m_stage, PointerEvent::Release, this, &Main::onMouseUp);
        DisplayEvents::addListener(m_stage, PointerEvent::Move, this, &Main::onMouseMove);
    }

    // Qt Quick 3D is right-handed and its camera looks down its own -Z axis: looking at the pivot from
    // 33 units away puts the camera at +33 on the pivot's Z axis (-33 in a left-handed engine).
    m_cameraPivot = scene->findNode(QStringLiteral("CameraPivot"));
    scene->camera().setParentNode(m_cameraPivot, QVector3D(0, 0, 33), QVector3D(0, 0, 0));
    // The pivot, 33 units from the camera, lies between the near plane at 1 and the far plane at
    // 100.
    scene->setFarPlane(100);
    scene->setNearPlane(1);
    scene->setFieldOfView(22);
    const qreal w = m_stage ? m_stage->width() : width();
    const qreal h = m_stage ? m_stage->height() : height();
    // Wide windows get a larger field of view: 1920 x 1080 gives about 1.78 and so 25 degrees,
    // 1024 x 768 gives about 1.33 and keeps 22. The height test avoids a division by zero.
    if (h > 0 && w / h > 1.5) {
        isEcranLarge = true;
        scene->setFieldOfView(25);
    }

    mouse = scene->picker();

    addClicEvent(scene->findNode(QStringLiteral("background")));
    // This order must match FloorNodes, since both are read with the same index: etage_4 becomes
    // Etage_RDC and etage_1 becomes Etage_1.
    Helice *floors[] = {&Etage_RDC, &Etage_1, &Etage_2, &Etage_3};
    for (int i = 0; i < 4; ++i) {
        const SceneNode node = scene->findNode(QLatin1String(FloorNodes[i]));
        floors[i]->setModele(node);
        addClicEvent(node);
    }

    pivot_helper = scene->findNode(QStringLiteral("Helper"));
    // The hint passes over the blades: it must never hide one from the picker.
    pivot_helper.setTakesPointer(false);
    mat_helper = scene->findMaterial(QStringLiteral("helperMat"));

    // Set only after the floors, the hint and its material are bound; both the missing-name return
    // above and onErrorEvent leave it false.
    bComplete = true;
    if (gui)
        gui->stop();
    pause3D();
    PlayVideo();
    onWindowResize();
}

void Main::onErrorEvent(const QString &errorText)
{
    qCDebug(lcVantrel).noquote() << "the 3D scene cannot be read:" << errorText;
    showDebugText(QStringLiteral("error : ") + errorText);
}

// Looks up each node completeEvent relies on, and the hint's material, and returns the absent
// names in that order. An empty list lets start-up go on.
QStringList Main::missingSceneNames() const
{
    QStringList names = {QStringLiteral("CameraPivot"), QStringLiteral("background")};
    for (const char *floor : FloorNodes)
        names.append(QLatin1String(floor));
    names.append(QStringLiteral("Helper"));

    QStringList missing;
    for (const QString &name : qAsConst(names)) {
        if (scene->findNode(name).isNull())
            missing.append(name);
    }
    if (scene->findMaterial(QStringLiteral("helperMat")).isNull())
        missing.append(QStringLiteral("helperMat"));
    return missing;
}

// Writes through the TextField when the item has one, otherwise through its "text" property.
// Without a debugText item the message appears only in the log.
void Main::showDebugText(const QString &text)
{
    QQuickItem *debugText = overlayChild(QStringLiteral("debugText"));
    if (!debugText)
        return;
    if (TextField *field = TextField::of(debugText))
        field->setText(text);
    else
        debugText->setProperty("text", text);
}

// Registers both handlers on the node and its descendants, onClickEvent first, as the two must run
// in that order. A null node is ignored.
void Main::addClicEvent(const SceneNode &node)
{
    if (!scene || node.isNull())
        return;
    const QList<SceneNode> nodes = node.subtree();
    for (const SceneNode &each : nodes) {
        scene->addPressHandler(each, this, &Main::onClickEvent);
        scene->addPressHandler(each, this, &Main::ClicDownEtage);
    }
}

void Main::XMLLoaded(const QString &text)
{
    // The document is read once per run.
    if (myXMLLoader)
        disconnect(myXMLLoader, nullptr, this, nullptr);
    // The callback returns false for a name the scene does not have, which tells the reader that
    // the blade could not be attached.
    ContentLists lists = ContentReader::read(text, [this](const QString &name) {
        const SceneNode node = scene ? scene->findNode(name) : SceneNode();
        if (node.isNull())
            return false;
        // A blade under a floor already holds both; a node keeps each handler once.
        scene->addPressHandler(node, this, &Main::onClickEvent);
        scene->addPressHandler(node, this, &Main::ClicDownEtage);
        return true;
    });
    // The three lists are replaced together, so a document that does not parse leaves all of them
    // empty.
    Pale_Services_Array = std::move(lists.Pale_Services_Array);
    Pale_Services_Image_Array = std::move(lists.Pale_Services_Image_Array);
    Pale_Array = std::move(lists.Pale_Array);
}

QQuickItem *Main::overlayChild(const QString &name) const
{
    return gui ? DisplayList::child(gui, name) : nullptr;
}

// Searches in two steps, the page first and then the name inside it; null when either is absent.
QQuickItem *Main::overlayChild(const QString &page, const QString &name) const
{
    QQuickItem *parent = overlayChild(page);
    return parent ? DisplayList::child(parent, name) : nullptr;
}
