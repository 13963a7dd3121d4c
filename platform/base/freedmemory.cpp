/*
 * Returns freed heap pages to the system, at once or through a queued call that merges repeated
 * requests.
 */
#include "freedmemory.h"

#include <QCoreApplication>
#include <QMetaObject>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

namespace {
bool pending = false;
} // namespace

void release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseSoon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || pending)
        return;
    pending = true;
    QMetaObject::invokeMethod(
        app,
        [] {
            // Cleared first, so that a later request queues a new call.
            pending = false;
            release();
        },
        Qt::QueuedConnection);
}

} // namespace FreedMemory
