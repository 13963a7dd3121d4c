/*
 * Suspends and restarts the per-frame and accelerometer updates of the 3D menu, goes back to the
 * menu from a page, and refits the view after a window resize. The two signal connections double
 * as the running state: pausing drops and empties them, and resuming makes only those that are
 * empty.
 */
#include "Main.h"

#include "GUI.h"
#include "accelerometer.h"
#include "debuglog.h"
#include "displaylist.h"
#include "freedmemory.h"
#include "sound.h"
#include "soundchannel.h"

void Main::pause3D()
{
    Etage_RDC.Move(0);
    Etage_1.Move(0);
    Etage_2.Move(0);
    Etage_3.Move(0);
    disconnect(m_frameLink);
    // resume3D connects only while this handle is empty, so repeated resumes never make
    // updateEvent run twice for one frame.
    m_frameLink = {};
    if (isCompatibleAccelerometre) {
        disconnect(m_acclLink);
        m_acclLink = {};
    }
}

void Main::resume3D()
{
    Etage_RDC.Move(0);
    Etage_1.Move(0);
    Etage_2.Move(0);
    Etage_3.Move(0);
    if (scene && !m_frameLink)
        m_frameLink = connect(scene, &Scene::frame, this, &Main::updateEvent);
    if (isCompatibleAccelerometre && accl && !m_acclLink)
        m_acclLink = connect(accl, &Accelerometer::readingChanged, this, &Main::updateAccelerometre);
    // A tilt left by a drag over a page levels from here.
    askNextMenuFrame();
}

void Main::onBackToMenu()
{
    PlayClic();
    resume3D();
    if (soundChannelHelico)
        soundChannelHelico->stop();
    // What the page let go of, once its deferred deletions have run.
    FreedMemory::releaseSoon();
    qCDebug(lcVantrel).noquote() << "4: back to menu";
}

void Main::onWindowResize()
{
    const qreal w = m_stage ? m_stage->width() : 0;
    const qreal h = m_stage ? m_stage->height() : 0;
    if (isVideoPlaying) {
        parkView();
        if (videoPlane)
            resizeVideoPlane();
    } else {
        fitViews();
    }
    QQuickItem *noir = overlayChild(QStringLiteral("noir_instance"));
    if (noir && noir->isVisible()) {
        DisplayList::setDisplayWidth(noir, w);
        DisplayList::setDisplayHeight(noir, h);
    }
    if (gui)
        gui->onWindowResize();
}

void Main::PlayClic()
{
    // A click still sounding is cut off first, so quick taps restart the sound instead of piling
    // it up.
    if (soundChannelClic)
        soundChannelClic->stop();
    soundChannelClic = sonClic->play(1.0);
}
