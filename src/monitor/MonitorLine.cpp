/*
 * Wraps one serial port for the monitor: open sets the reset line (RTS) to idle and DTR on, read
 * and write act only while the port is open, and restart sends the stop command, pulses reset and
 * reopens the port.
 */
#include "monitor/MonitorLine.h"

#include "base/TickClock.h"
#include "link/Port.h"
#include "monitor/MonitorCore.h"

namespace kavdex {

MonitorLine::MonitorLine(std::unique_ptr<Port> port, TickClock &clock, bool reverseReset)
    : port_(std::move(port)), clock_(clock), reverseReset_(reverseReset)
{
}

MonitorLine::~MonitorLine() = default;

bool MonitorLine::open(QString *error)
{
    if (!port_->isOpen()) {
        QString reason;
        if (!port_->open(&reason)) {
            *error = QStringLiteral("Błąd otwarcia portu ") + port_->name();
            return false;
        }
    }
    port_->setRts(reverseReset_);
    port_->setDtr(true);
    return true;
}

void MonitorLine::close()
{
    if (port_->isOpen())
        port_->close();
}

bool MonitorLine::isOpen() const
{
    return port_->isOpen();
}

QByteArray MonitorLine::read()
{
    if (!port_->isOpen())
        return {};
    QByteArray bytes = port_->read(kReadLimitBytes);
    // An empty first read waits up to 100 ms once and then reads again.
    if (bytes.isEmpty() && port_->waitForReadyRead(kReadWaitMs))
        bytes = port_->read(kReadLimitBytes);
    return bytes;
}

bool MonitorLine::write(QByteArrayView bytes)
{
    return port_->isOpen() && port_->write(bytes);
}

void MonitorLine::holdInReset()
{
    if (port_->isOpen())
        port_->setRts(!reverseReset_);
}

bool MonitorLine::restart(QString *error)
{
    // The three commands are followed by 58, 58 and 1000 ms of waiting; write failures here are
    // ignored.
    const int waits[MonitorCore::kRestartRepeats] = {kRestartGapMs, kRestartGapMs, kRestartSettleMs};
    for (const int wait : waits) {
        (void)write(MonitorCore::restartCommand());
        clock_.sleepMs(wait);
    }
    holdInReset();
    clock_.sleepMs(kResetPulseMs);
    // RTS returns to idle after 500 ms at its active level, before the port is closed and opened
    // again.
    if (port_->isOpen())
        port_->setRts(reverseReset_);
    close();
    return open(error);
}

}  // namespace kavdex
