/*
 * Runs a MonitorLine and MonitorCore over a StatusFloodPort on the soak's own ManualClock. The run
 * loop reads the line, hands the bytes to the monitor, and on every kDisplayPeriodMs tick drains
 * what a window would take. Each line the monitor hands on is compared with the oldest line the
 * port recorded, and is counted as exact or torn. figures joins these counts with the port's own.
 */
#include "sim/StatusSoak.h"

#include "sim/StatusFlood.h"

namespace kavdex {

namespace {

QDateTime soakLocalTime()
{
    return QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45));
}

// The raw pointer goes out through port before ownership passes to the MonitorLine, so the soak
// can still reach the port's counters.
std::unique_ptr<StatusFloodPort> makeFloodPort(bool qeb, TickClock &clock, quint32 seed, StatusFloodPort **port)
{
    auto made = std::make_unique<StatusFloodPort>(qeb, clock, seed);
    *port = made.get();
    return made;
}

}  // namespace

// Members are built in declaration order: clock_ exists before the port and the monitor take it by
// reference, and port_ is set while line_ is being built.
StatusSoak::StatusSoak(bool qeb, quint32 seed)
    : line_(makeFloodPort(qeb, clock_, seed, &port_), clock_, false), core_(clock_, soakLocalTime, qeb)
{
    core_.setLineObserver([this](const QString &text) { lineOut(text); });
    QString error;
    (void)line_.open(&error);
    core_.show();
    core_.clearDisplay();
}

StatusSoak::~StatusSoak() = default;

void StatusSoak::run(qint64 untilMs, qint64 periodMs, const Checkpoint &checkpoint)
{
    qint64 nextCheckpointMs = clock_.nowMs() + periodMs;
    while (clock_.nowMs() < untilMs) {
        const QByteArray bytes = line_.read();
        if (!bytes.isEmpty())
            (void)core_.receive(bytes);
        // Every tick that fell due during the read runs now, so ticks stay on the 100 ms grid. For
        // example, a clock that jumps from 95 to 310 ms runs the ticks for 100, 200 and 300 one
        // after another.
        while (clock_.nowMs() >= nextDisplayMs_) {
            displayTick();
            nextDisplayMs_ += kDisplayPeriodMs;
        }
        if (checkpoint && periodMs > 0 && clock_.nowMs() >= nextCheckpointMs) {
            checkpoint(figures());
            nextCheckpointMs += periodMs;
        }
    }
    // One last tick drains what the monitor produced near the end so that the figures count it.
    displayTick();
}

void StatusSoak::lineOut(const QString &text)
{
    // Every byte of the script is printable ASCII, so a whole line reads back unchanged.
    if (port_->takeSentLine() == text.toLatin1())
        ++linesOut_;
    else
        ++torn_;
}

void StatusSoak::displayTick()
{
    core_.poll();
    // Everything a window would consume is discarded; only the number of log lines taken is kept.
    core_.takeCollectedText();
    logTaken_ += core_.log().takeUnread().size();
    (void)core_.display().takeChanges();
    (void)core_.display().takeHappenings();
    core_.terminal().logLines.clear();
}

SoakFigures StatusSoak::figures()
{
    SoakFigures f;
    f.simulatedMs = clock_.nowMs();
    f.bytesIn = port_->bytesSent();
    f.linesIn = port_->linesSent();
    f.linesOut = linesOut_;
    f.tornLines = torn_;
    f.midLineReads = port_->midLineReads();
    f.linesLogged = core_.log().loggedCount();
    f.logTaken = logTaken_;
    return f;
}

}  // namespace kavdex
