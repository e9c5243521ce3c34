/*
 * Implements the session's blocking byte I/O over a Port, with deadlines taken from a TickClock so
 * that limits in ticks become milliseconds. Every timed read goes through waitForByte. Before each
 * single-byte read it checks the stop flag, which throws SessionStopped, then the deadline and the
 * cancel flag, and afterwards it sleeps on the port for at most one tick. While the debug echo is
 * on, writes and reads are echoed to the session log, and they are always traced to the lcLink
 * category. pulseReset and handleLogKey change the line and echo state that the reads and writes
 * consult.
 */
#include "link/LinkPrimitives.h"

#include "base/TickClock.h"
#include "link/DebugEcho.h"
#include "link/LinkLogging.h"
#include "link/Port.h"
#include "link/PortError.h"
#include "link/SessionLog.h"

#include <algorithm>

namespace kavdex {

namespace {

// Pauses inside the reset pulse.
constexpr int kResetStepMs = 10;

}  // namespace

LinkPrimitives::LinkPrimitives(Port &port, TickClock &clock, SessionLog &log) : port_(port), clock_(clock), log_(log) {}

bool LinkPrimitives::cancelled() const
{
    // A null flag means no cancellation is possible, so waits run to their limit.
    return cancel_ != nullptr && cancel_->load();
}

void LinkPrimitives::throwIfStopped() const
{
    if (stop_ != nullptr && stop_->load())
        throw SessionStopped{};
}

void LinkPrimitives::ComWriteStr(QByteArrayView text)
{
    if (debugEcho())
        log_.addLine(writeEchoLine(QTime::currentTime(), text));
    qCDebug(lcLink).noquote() << writeEchoLine(QTime::currentTime(), text);
    // The echo lines are produced before the port write, so a refused write still shows in the log
    // before PortError is thrown.
    if (!port_.write(text))
        throw PortError(QStringLiteral("Błąd zapisu do portu %1").arg(port_.name()));
}

int LinkPrimitives::ComReadStr1(QByteArray &out)
{
    out = port_.read(1);
    if (out.isEmpty())
        return 0;
    // At most one byte was asked for, so the echo logs only the front byte.
    if (debugEcho())
        log_.addLine(readEchoLine(QTime::currentTime(), out.front()));
    qCDebug(lcLink).noquote() << readEchoLine(QTime::currentTime(), out.front());
    return static_cast<int>(out.size());
}

std::optional<quint8> LinkPrimitives::readOne()
{
    QByteArray byte;
    if (ComReadStr1(byte) == 0)
        return std::nullopt;
    return static_cast<quint8>(byte.front());
}

qint64 LinkPrimitives::deadlineAfter(int ticks) const
{
    // The deadline is the clock's milliseconds plus ticks times kTickMs; at 100 ms per tick,
    // readCom2's 8 ticks started at 5000 ms end at 5800 ms.
    return clock_.nowMs() + static_cast<qint64>(ticks) * kTickMs;
}

std::optional<quint8> LinkPrimitives::waitForByte(qint64 deadlineMs)
{
    // The limit is checked before every read, so that a line that never falls silent
    // cannot hold the wait beyond it.
    for (;;) {
        throwIfStopped();
        const qint64 remaining = deadlineMs - clock_.nowMs();
        // Cancellation ends the wait like an expired limit, returning nothing instead of throwing.
        if (remaining <= 0 || cancelled())
            return std::nullopt;
        if (const auto byte = readOne())
            return byte;
        // The line is checked only after an empty read, so bytes already buffered are still taken
        // after the line drops.
        if (port_.lineLost())
            throw PortError(QStringLiteral("Połączenie z portem %1 zostało zerwane").arg(port_.name()));
        // Sleeping at most one tick keeps the stop and cancel flags noticed within a tick, and the
        // min also keeps the int cast in range.
        port_.waitForReadyRead(static_cast<int>(std::min<qint64>(remaining, kTickMs)));
    }
}

std::optional<quint8> LinkPrimitives::readCom()
{
    return waitForByte(deadlineAfter(kReadComTicks));
}

std::optional<quint8> LinkPrimitives::readCom2()
{
    return waitForByte(deadlineAfter(kReadCom2Ticks));
}

bool LinkPrimitives::waitFor(quint8 wanted, int limitTicks)
{
    // Zero selects the 100-tick default; every byte read, the wanted one included, stays in
    // received_ for the caller to parse.
    const qint64 deadline = deadlineAfter(limitTicks == 0 ? kDefaultWaitTicks : limitTicks);
    while (const auto byte = waitForByte(deadline)) {
        received_.append(static_cast<char>(*byte));
        if (*byte == wanted)
            return true;
    }
    return false;
}

void LinkPrimitives::purge()
{
    port_.purge();
}

void LinkPrimitives::pulseReset()
{
    log_.DisplayInfo(QStringLiteral("INFO"), QStringLiteral("Reset activated !"));
    // A pseudo-terminal has no RTS line: the "Z" CR alone then resets the module.
    port_.setRts(!reverseReset());
    // Each step of the pulse is 10 ms apart: RTS set, the reset command written, the line purged,
    // then RTS returned.
    clock_.sleepMs(kResetStepMs);
    ComWriteStr(kResetCommand);
    clock_.sleepMs(kResetStepMs);
    purge();
    clock_.sleepMs(kResetStepMs);
    // RTS goes back to its resting level, and the purge after it drops whatever the module sent
    // while restarting.
    port_.setRts(reverseReset());
    purge();
}

bool LinkPrimitives::handleLogKey(int key)
{
    if (key != kDebugEchoKey)
        return false;
    // The new state takes effect on the next byte that ComWriteStr or ComReadStr1 handles.
    const bool on = !debugEcho_.load();
    debugEcho_.store(on);
    log_.addLine(on ? QStringLiteral("DEBUG ON") : QStringLiteral("DEBUG OFF"));
    return true;
}

}  // namespace kavdex
