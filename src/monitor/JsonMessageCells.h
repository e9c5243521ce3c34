#pragma once

#include <QString>

namespace kavdex {

class JsonPayload;
class MonitorDisplay;

// The grid blocks of the JSON message types whose payload is one hex text. Each writes
// its own cells; a payload shorter than the type's bytes shows -1 where a byte is missing.
void showSystemTime(MonitorDisplay &display, const JsonPayload &m);                     // type 1
void showGsmTask(MonitorDisplay &display, const JsonPayload &f, const JsonPayload &m);  // type 2
void showHttpClient(MonitorDisplay &display, const JsonPayload &m);                     // type 7
void showMainState(MonitorDisplay &display, const JsonPayload &m);                      // type 13
// Type 16; answers the position "latitude,longitude".
[[nodiscard]] QString showGps(MonitorDisplay &display, const JsonPayload &m);
void showNfcReader(MonitorDisplay &display, const JsonPayload &m);    // type 20
void showModuleClock(MonitorDisplay &display, const JsonPayload &m);  // type 21
void showLogPointers(MonitorDisplay &display, const JsonPayload &m);  // type 23

}  // namespace kavdex
