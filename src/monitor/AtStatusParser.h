#pragma once

#include <QString>

namespace kavdex {

class MonitorCore;
class StatusFields;

// Reads the AT-style lines of the module: the modem's answers and the module's own
// "AT+ORVR=" (reset reason), "AT+ORVH=" (live event) and "AT+ORVS=" (status snapshot).
// Any text is a valid line: what does not read shows "?" and the rest goes on.
class AtStatusParser {
public:
    void parse(MonitorCore &core, const QString &line);
    void resetSmsText() { smsText_ = false; }

private:
    void resetReason(MonitorCore &core, const QString &line);
    void liveEvent(MonitorCore &core, const QString &line);
    void statusSnapshot(MonitorCore &core, const QString &line);
    void showVoltagesAndGsm(MonitorCore &core, const StatusFields &fields);
    void showInputsAndOutputs(MonitorCore &core, const StatusFields &fields);
    void showCountersAndNumber(MonitorCore &core, const StatusFields &fields);

    bool smsText_ = false;
    int previousInputs_ = 0;
    bool panelEnabled_ = false;
    QString lastCaller_;
};

}  // namespace kavdex
