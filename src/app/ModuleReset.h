#pragma once

#include <QString>

#include <functional>

namespace kavdex {

class Port;
class TickClock;

inline constexpr const char *kResetLogLine = "============================ RESET ACTIVATED =========================";

// The service page's "Reset": the modem is switched off by command three
// times, then the module is reset by an RTS pulse of 500 ms (inverted with the
// reverse-reset flag). The port is opened when it is closed. Returns false
// when the port fails; the action then ends without a message.
bool resetModule(Port &port, TickClock &clock, bool reverseReset, const std::function<void(const QString &)> &log);

}  // namespace kavdex
