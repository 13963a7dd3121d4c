/*
 * Taps Qt's message handler to keep copies of log lines for tests. The first living capture clears
 * the shared lists and installs the handler, and the last one to go restores the previous handler.
 * Captures that overlap share one record, so clear() on one empties it for all.
 */
#include "debuglogcapture.h"

#include "debuglog.h"

#include <QMutex>

namespace {

QMutex captureMutex;
QStringList capturedLines;
QStringList capturedWarnings;
int captureDepth = 0;
QtMessageHandler previousHandler = nullptr;

// The application's category and every one below it.
bool isOurs(const char *category)
{
    // Qt may pass a null category, which is treated as an empty name.
    const QByteArray name(category ? category : "");
    const QByteArray ours(lcVantrel().categoryName());
    return name == ours || name.startsWith(ours + '.');
}

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&captureMutex);
        if (isOurs(context.category))
            capturedLines.append(message);
        if (type != QtDebugMsg && type != QtInfoMsg)
            capturedWarnings.append(message);
    }
    // Called after the lock is released, since the mutex is not recursive and the handler may log
    // or read the capture itself.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

DebugLogCapture::DebugLogCapture()
{
    QMutexLocker lock(&captureMutex);
    if (captureDepth++ == 0) {
        capturedLines.clear();
        capturedWarnings.clear();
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
    // lines() takes the lock and returns a copy, so the search must not hold the lock itself.
    const QStringList all = lines();
    for (const QString &line : all) {
        if (line.contains(text))
            return true;
    }
    return false;
}

QStringList DebugLogCapture::warnings() const
{
    QMutexLocker lock(&captureMutex);
    return capturedWarnings;
}

void DebugLogCapture::clear()
{
    QMutexLocker lock(&captureMutex);
    capturedLines.clear();
    capturedWarnings.clear();
}
