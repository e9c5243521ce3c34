#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kavdex {

class Port;
class TickClock;

using PortMaker = std::function<std::unique_ptr<Port>(TickClock &clock)>;

// The port for a name: the port registered under that name (the programs register the
// virtual module as "sim"), a serial port for anything else. The port is not open yet.
[[nodiscard]] std::unique_ptr<Port> makePort(const QString &name, TickClock &clock);

// Makes every later makePort(name, ...) return maker's port instead of a serial port.
void registerPort(const QString &name, PortMaker maker);

}  // namespace kavdex
