/*
 * Keeps one virtual module in a function-local static, created on the first call, and registers
 * the "sim" port factory so that every SimPort it creates shares that module; sample
 * configurations are applied to a copy of its memories, which is then set back.
 */
#include "sim/InProcessModule.h"

#include "link/PortFactory.h"
#include "sim/SimPort.h"
#include "sim/VirtualModule.h"

namespace kavdex {

std::shared_ptr<VirtualModule> inProcessModule()
{
    static const auto module = std::make_shared<VirtualModule>();
    return module;
}

void useSampleConfigurationOf(EditorFamily family)
{
    ModuleMemories memories = inProcessModule()->memories();
    memories.useSampleConfiguration(family);
    inProcessModule()->setMemories(memories);
}

void registerVirtualPort()
{
    registerPort(QString::fromLatin1(kVirtualPortName),
                 [](TickClock &clock) { return std::make_unique<SimPort>(inProcessModule(), clock); });
}

}  // namespace kavdex
