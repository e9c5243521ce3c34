/*
 * The real clock: milliseconds counted from construction, and real sleeping only for positive
 * durations.
 */
#include "base/TickClock.h"

#include <QThread>

namespace kavdex {

SteadyClock::SteadyClock()
{
    timer_.start();
}

qint64 SteadyClock::nowMs() const
{
    return timer_.elapsed();
}

void SteadyClock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace kavdex
