/*
 * Captures nest by count: the first one installs captureHandler(), the last one destroyed puts the
 * previous handler back, and all share one list of lines guarded by captureMutex.
 */
#include "debuglog.h"

#include <QMutex>

Q_LOGGING_CATEGORY(lcVantrel, "vantrel")

namespace {

QMutex captureMutex;
QStringList capturedLines;
int captureDepth = 0;
QtMessageHandler previousHandler = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, lcVantrel().categoryName()) == 0) {
        QMutexLocker lock(&captureMutex);
        capturedLines.append(message);
    }
    // The lock covers only the list; the previous handler runs outside it and gets messages of
    // other categories too.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

DebugLogCapture::DebugLogCapture()
{
    QMutexLocker lock(&captureMutex);
    // Only the outermost capture empties the list, so a nested one also sees lines recorded before
    // it began.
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
    // Searches a copy taken under the lock, so logging can go on meanwhile.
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
