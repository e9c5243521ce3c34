#pragma once

#include "base/TickClock.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorLine.h"

#include <functional>

namespace kavdex {

class StatusFloodPort;

// How a long monitor run went.
struct SoakFigures {
    qint64 simulatedMs = 0;
    qint64 bytesIn = 0;
    qint64 linesIn = 0;       // lines the module completed on the line
    qint64 linesOut = 0;      // lines the monitor handed on exactly as they were sent
    qint64 tornLines = 0;     // lines the monitor handed on different from what was sent
    qint64 midLineReads = 0;  // reads that cut a line, each a chance to tear it
    qint64 linesLogged = 0;   // lines the monitor put into its log
    qint64 logTaken = 0;      // log lines the window took for its memo
};

// The monitor on a flood of the virtual module's status output, on a manual clock: the
// reads of the monitor's line, the monitor's receive step, and every 100 ms what the
// window takes from the model, as the program runs them, only without waiting.
class StatusSoak {
public:
    static constexpr qint64 kDisplayPeriodMs = 100;
    using Checkpoint = std::function<void(const SoakFigures &)>;

    StatusSoak(bool qeb, quint32 seed);
    ~StatusSoak();

    // Runs until the clock has reached untilMs; checkpoint is called every periodMs.
    void run(qint64 untilMs, qint64 periodMs = 0, const Checkpoint &checkpoint = {});
    [[nodiscard]] SoakFigures figures();
    [[nodiscard]] MonitorCore &core() { return core_; }

private:
    void lineOut(const QString &text);
    void displayTick();

    ManualClock clock_;
    StatusFloodPort *port_;  // owned by line_
    MonitorLine line_;
    MonitorCore core_;
    qint64 linesOut_ = 0;
    qint64 torn_ = 0;
    qint64 logTaken_ = 0;
    qint64 nextDisplayMs_ = kDisplayPeriodMs;
};

}  // namespace kavdex
