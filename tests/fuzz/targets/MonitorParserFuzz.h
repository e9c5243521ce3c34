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
    explicit MonitorRun(bool qeb) : core(opened(qeb)) {}

    // Opening fills hundreds of display items; a copy of the opened monitor shares them until
    // a line changes one, which makes a fresh monitor per input several times cheaper.
    static const MonitorCore &opened(bool qeb)
    {
        static ManualClock clock;
        const auto make = [](bool family4) {
            MonitorCore core(
                clock, [] { return QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45)); }, family4);
            core.show();
            core.clearDisplay();
            return core;
        };
        static const MonitorCore standard = make(false);
        static const MonitorCore qebFamily = make(true);
        return qeb ? qebFamily : standard;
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

    MonitorCore core;
};

}  // namespace kavdex::fuzz
