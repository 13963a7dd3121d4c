#include "debuglog.h"

#include <QMutex>

Q_LOGGING_CATEGORY(lcVantrel, "vantrel")
Q_LOGGING_CATEGORY(lcBrowser, "vantrel.browser")
Q_LOGGING_CATEGORY(lcDisplay, "vantrel.display")
Q_LOGGING_CATEGORY(lcLoading, "vantrel.loading")
Q_LOGGING_CATEGORY(lcMap, "vantrel.map")
Q_LOGGING_CATEGORY(lcMedia, "vantrel.media")
Q_LOGGING_CATEGORY(lcScene3d, "vantrel.scene3d")
Q_LOGGING_CATEGORY(lcSensors, "vantrel.sensors")
Q_LOGGING_CATEGORY(lcTween, "vantrel.tween")

namespace {

QMutex captureMutex;
QStringList capturedLines;
int captureDepth = 0;
QtMessageHandler previousHandler = nullptr;

// The application's category and every one below it.
bool isOurs(const char *category)
{
    const QByteArray name(category ? category : "");
    const QByteArray ours(lcVantrel().categoryName());
    return name == ours || name.startsWith(ours + '.');
}

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isOurs(context.category)) {
        QMutexLocker lock(&captureMutex);
        capturedLines.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

DebugLogCapture::DebugLogCapture()
{
    QMutexLocker lock(&captureMutex);
    if (captureDepth++ == 0) {
        capturedLines.clear();
        previousHandler = qInstallMessageHandler(captureHandler);
    }
}

DebugLogCapture::~DebugLogCapture()
{
    QMutexLocker lock(&captureMutex);
    if (--captureDepth == 0)
        qInstallMessageHandler(previousHandler);
}

QStringList DebugLogCapture::lines() const
{
    QMutexLocker lock(&captureMutex);
    return capturedLines;
}

bool DebugLogCapture::contains(const QString &text) const
{
    const QStringList all = lines();
    for (const QString &line : all) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void DebugLogCapture::clear()
{
    QMutexLocker lock(&captureMutex);
    capturedLines.clear();
}
