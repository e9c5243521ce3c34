#include "link/PortFactory.h"

#include "link/Port.h"
#include "link/SerialPort.h"
#include "sim/SimPort.h"
#include "sim/VirtualModule.h"

namespace kavdex {

std::unique_ptr<Port> makePort(const QString &name, TickClock &clock)
{
    if (name == QLatin1String(kVirtualPortName))
        return std::make_unique<SimPort>(inProcessModule(), clock);
    return std::make_unique<SerialPort>(name, clock);
}

std::shared_ptr<VirtualModule> inProcessModule()
{
    static const auto module = std::make_shared<VirtualModule>();
    return module;
}

}  // namespace kavdex
