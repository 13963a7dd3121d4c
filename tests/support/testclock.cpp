#include "testclock.h"

#include <QCoreApplication>

namespace {
TestClock *clockInstance = nullptr;
}

TestClock *TestClock::instance()
{
    return clockInstance;
}

void TestClock::install()
{
    if (clockInstance)
        return;
    clockInstance = new TestClock;
    clockInstance->install();
}

void TestClock::start()
{
    m_elapsed = 0;
    QAnimationDriver::start();
}

void TestClock::step(int ms)
{
    // A newly started animation registers with the driver through posted events.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    int left = ms;
    while (left > 0) {
        const int slice = qMin(left, FrameMs);
        m_elapsed += slice;
        left -= slice;
        advance();
        QCoreApplication::processEvents();
    }
}
