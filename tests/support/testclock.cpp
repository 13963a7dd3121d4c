#include "testclock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>

namespace {

TestClock *clockInstance = nullptr;

class EndlessAnimation : public QAbstractAnimation
{
public:
    using QAbstractAnimation::QAbstractAnimation;
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { }
};

} // namespace

TestClock *TestClock::instance()
{
    return clockInstance;
}

void TestClock::install()
{
    if (clockInstance)
        return;
    clockInstance = new TestClock;
    // The static install() hides the driver's own, which must be named to be called.
    clockInstance->QAnimationDriver::install();
    clockInstance->m_keepAlive = new EndlessAnimation(QCoreApplication::instance());
    clockInstance->m_keepAlive->start();
}

void TestClock::start()
{
    m_elapsed = 0;
    QAnimationDriver::start();
}

void TestClock::step(int ms)
{
    // A newly started animation reaches the driver through two rounds of posted events.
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
