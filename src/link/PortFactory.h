#pragma once

#include <QString>

#include <memory>

namespace kavdex {

class Port;
class TickClock;
class VirtualModule;

// The port for a name: the virtual module for "sim", a serial port for anything else.
// The port is not open yet.
[[nodiscard]] std::unique_ptr<Port> makePort(const QString &name, TickClock &clock);

// The one virtual module behind every "sim" port of this process, so that what one
// session writes into it the next one reads back.
[[nodiscard]] std::shared_ptr<VirtualModule> inProcessModule();

}  // namespace kavdex
