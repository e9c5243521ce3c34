/*
 * Chooses the Port implementation for a name from a process-wide registry of makers; a name
 * without a maker gets a serial port.
 */
#include "link/PortFactory.h"

#include "link/Port.h"
#include "link/SerialPort.h"

#include <QHash>
#include <QMutex>

namespace kavdex {

namespace {

struct PortRegistry {
    QMutex mutex;
    QHash<QString, PortMaker> makers;
};

PortRegistry &registry()
{
    static PortRegistry instance;
    return instance;
}

}  // namespace

std::unique_ptr<Port> makePort(const QString &name, TickClock &clock)
{
    PortMaker maker;
    {
        PortRegistry &ports = registry();
        const QMutexLocker lock(&ports.mutex);
        // The maker is copied out and called after the lock is released, so a maker may itself
        // call makePort or registerPort without blocking on the mutex.
        maker = ports.makers.value(name);
    }
    if (maker)
        return maker(clock);
    return std::make_unique<SerialPort>(name, clock);
}

void registerPort(const QString &name, PortMaker maker)
{
    PortRegistry &ports = registry();
    const QMutexLocker lock(&ports.mutex);
    // insert replaces any earlier maker under the same name.
    ports.makers.insert(name, std::move(maker));
}

}  // namespace kavdex
