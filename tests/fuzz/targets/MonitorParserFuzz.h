#pragma once

#include "base/TickClock.h"
#include "fuzz/FuzzSupport.h"
#include "monitor/MonitorCore.h"
#include "monitor/ReceiveRing.h"

#include <QDateTime>

namespace kavdex::fuzz {

// A monitor that has just been opened, on a fixed clock and local time, and the lines of an
// input as the receive ring makes them from the port's bytes. Each input gets a fresh monitor
// and feeds its lines in order, so state carried from line to line is exercised.
struct MonitorRun {
    explicit MonitorRun(bool qeb)
        : core(
            clock, [] { return QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45)); }, qeb)
    {
        core.show();
        core.clearDisplay();
    }

    template <typename Parse>
    void eachLine(QByteArrayView bytes, Parse parse)
    {
        // One ring for the process: its 100000-byte buffer would otherwise be cleared per input.
        static ReceiveRing ring;
        ring.clear();
        ring.append(bytes);
        ring.append("\n");
        for (const ReceivedLine &line : ring.takeLines(false)) {
            core.setPinErrorState(0);
            parse(line.text);
            (void)core.display().takeHappenings();
            (void)core.log().takeUnread();
        }
    }

    ManualClock clock;
    MonitorCore core;
};

}  // namespace kavdex::fuzz
