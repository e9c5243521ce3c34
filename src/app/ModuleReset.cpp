/*
 * Runs the reset sequence through the Port and TickClock it is given, so every pause goes through
 * clock.sleepMs; the log callback is optional and may be empty.
 */
#include "app/ModuleReset.h"

#include "link/Port.h"
#include "base/TickClock.h"

#include <array>

namespace kavdex {

namespace {

constexpr const char *kModemOff = "AT+CFUN=0\r\n";
constexpr std::array<int, 3> kPausesMs{58, 58, 1000};
constexpr int kPulseMs = 500;

}  // namespace

bool resetModule(Port &port, TickClock &clock, bool reverseReset, const std::function<void(const QString &)> &log)
{
    if (!port.isOpen()) {
        QString error;
        if (!port.open(&error))
            return false;
    }
    // Each off command is followed by its pause, the last one being 1000 ms. A failed write ends
    // the sequence before RTS is touched.
    for (const int pause : kPausesMs) {
        if (!port.write(kModemOff))
            return false;
        clock.sleepMs(pause);
    }
    if (log)
        log(QString::fromLatin1(kResetLogLine));
    // With reverseReset false, RTS is raised for the pulse and dropped after it; with true the
    // levels are swapped.
    port.setRts(!reverseReset);
    clock.sleepMs(kPulseMs);
    port.setRts(reverseReset);
    return true;
}

}  // namespace kavdex
