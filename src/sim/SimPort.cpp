/*
 * Connects the Port interface to a shared VirtualModule, passing the injected TickClock's time
 * into every call. Opening attaches to the module and drops the reset line, closing detaches it,
 * and reads and writes reach the module only while the port is open. Waiting sleeps on the clock
 * until the module's next scheduled output or the limit, whichever comes first, so a manual clock
 * moves a session on without real time.
 */
#include "sim/SimPort.h"

#include "base/TickClock.h"
#include "link/OpenFailure.h"
#include "sim/VirtualModule.h"

namespace kavdex {

SimPort::SimPort(std::shared_ptr<VirtualModule> module, TickClock &clock, QString name)
    : module_(std::move(module)), clock_(clock), name_(std::move(name))
{
}

SimPort::~SimPort()
{
    close();
}

bool SimPort::open(QString *error)
{
    if (open_)
        return true;
    // Attach fails while another port holds the module, and the port reports this as an in-use
    // failure under its own name.
    if (!module_->attach(clock_.nowMs())) {
        if (error != nullptr)
            *error = openFailureMessage({OpenFailure::InUse, name_, {}, {}, {}});
        return false;
    }
    open_ = true;
    // As on a real line, RTS is off once the port is open.
    module_->setResetLine(false, clock_.nowMs());
    return true;
}

void SimPort::close()
{
    if (!open_)
        return;
    open_ = false;
    module_->detach();
}

bool SimPort::write(QByteArrayView bytes)
{
    if (!open_)
        return false;
    return module_->feed(bytes, clock_.nowMs());
}

QByteArray SimPort::read(qsizetype maxBytes)
{
    if (!open_ || maxBytes <= 0 || module_->lineHungUp())
        return {};
    return module_->takeOutput(clock_.nowMs(), maxBytes);
}

bool SimPort::waitForReadyRead(int limitMs)
{
    if (!open_)
        return false;
    const qint64 now = clock_.nowMs();
    // A hung-up line never delivers anything, so the whole limit is slept away and the wait fails.
    if (module_->lineHungUp()) {
        clock_.sleepMs(limitMs);
        return false;
    }
    if (module_->hasOutput(now))
        return true;
    const auto next = module_->nextOutputMs();
    // The sleep ends at the next due output when that falls within the limit. For example, at now
    // 1000 with limit 50, a next output at 1030 sleeps 30, while one at 1080, or none at all,
    // sleeps the full 50.
    const qint64 wait = next && *next - now <= limitMs ? *next - now : limitMs;
    clock_.sleepMs(wait);
    return module_->hasOutput(clock_.nowMs());
}

void SimPort::purge()
{
    if (open_)
        module_->discardOutput(clock_.nowMs());
}

bool SimPort::setRts(bool on)
{
    if (!open_)
        return false;
    module_->setResetLine(on, clock_.nowMs());
    return true;
}

// DTR has no effect on the module; the call only reports whether the port is open.
bool SimPort::setDtr(bool /*on*/)
{
    return open_;
}

bool SimPort::lineLost() const
{
    return open_ && module_->lineHungUp();
}

}  // namespace kavdex
