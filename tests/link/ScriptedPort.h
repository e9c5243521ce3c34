/*
 * A Port whose input is scheduled on a ManualClock. arriveAt files bytes under the millisecond
 * they become readable. collect moves every entry the clock has reached into buffer_, and read and
 * purge take from that buffer. waitForReadyRead moves the clock forward, either to the next
 * arrival or by its whole limit. write, purge and setRts each add an event stamped with the
 * current time, so tests can check both order and timing.
 */
#pragma once

#include "base/TickClock.h"
#include "link/Port.h"

#include <QStringList>

#include <map>
#include <optional>

namespace kavdex::test {

// A port whose incoming bytes arrive at given moments of a manual clock, and which
// records what the program does to the line ("rts 1 @0", "write Z\r @10", "purge @20").
class ScriptedPort final : public Port {
public:
    explicit ScriptedPort(ManualClock &clock) : clock_(clock) {}

    // Several arrivals at the same millisecond are joined in call order.
    void arriveAt(qint64 ms, const QByteArray &bytes) { incoming_[ms].append(bytes); }
    void setRtsSupported(bool supported) { rtsSupported_ = supported; }
    // A failing write returns false and records neither an event nor bytes.
    void setWritesFail(bool fail) { writesFail_ = fail; }
    // A line that never falls silent: every read finds this byte and takes readCostMs.
    void streamEndlessly(char byte, qint64 readCostMs)
    {
        endless_ = byte;
        readCostMs_ = readCostMs;
    }

    [[nodiscard]] const QStringList &events() const { return events_; }
    [[nodiscard]] const QByteArray &written() const { return written_; }
    [[nodiscard]] int waits() const { return waits_; }

    [[nodiscard]] QString name() const override { return QStringLiteral("scripted"); }
    [[nodiscard]] bool open(QString *) override { return open_ = true; }
    void close() override { open_ = false; }
    [[nodiscard]] bool isOpen() const override { return open_; }

    [[nodiscard]] bool write(QByteArrayView bytes) override
    {
        if (writesFail_)
            return false;
        written_.append(bytes);
        record(QStringLiteral("write ") + QString::fromLatin1(bytes));
        return true;
    }
    [[nodiscard]] QByteArray read(qsizetype maxBytes) override
    {
        // In endless mode the schedule is ignored. Every read returns maxBytes copies of the byte
        // and advances the clock by readCostMs.
        if (endless_) {
            clock_.sleepMs(readCostMs_);
            return QByteArray(maxBytes, *endless_);
        }
        collect();
        const QByteArray out = buffer_.left(maxBytes);
        buffer_.remove(0, out.size());
        return out;
    }
    bool waitForReadyRead(int limitMs) override
    {
        ++waits_;
        collect();
        if (!buffer_.isEmpty())
            return true;
        // The map is ordered by time, so begin() is the earliest arrival still pending.
        const auto next = incoming_.begin();
        const qint64 now = clock_.nowMs();
        // With now at 0 and the next arrival at 30, a 100 ms wait sleeps 30 and returns true. With
        // the arrival at 250 it sleeps the full 100 and returns false.
        clock_.sleepMs(next != incoming_.end() && next->first - now <= limitMs ? next->first - now : limitMs);
        collect();
        return !buffer_.isEmpty();
    }
    void purge() override
    {
        // Collecting first makes the purge also drop bytes already due; only future arrivals
        // survive it.
        collect();
        buffer_.clear();
        record(QStringLiteral("purge"));
    }
    bool setRts(bool on) override
    {
        record(QStringLiteral("rts %1").arg(on ? 1 : 0));
        // The attempt is recorded even when RTS is reported unsupported.
        return rtsSupported_;
    }
    bool setDtr(bool) override { return true; }

private:
    void collect()
    {
        // Stops at the first entry not yet due, because later keys are later still.
        while (!incoming_.empty() && incoming_.begin()->first <= clock_.nowMs()) {
            buffer_.append(incoming_.begin()->second);
            incoming_.erase(incoming_.begin());
        }
    }
    void record(const QString &event) { events_ << event + QStringLiteral(" @") + QString::number(clock_.nowMs()); }

    ManualClock &clock_;
    std::map<qint64, QByteArray> incoming_;
    QByteArray buffer_;
    QByteArray written_;
    QStringList events_;
    bool open_ = false;
    bool rtsSupported_ = true;
    bool writesFail_ = false;
    std::optional<char> endless_;
    qint64 readCostMs_ = 0;
    int waits_ = 0;
};

}  // namespace kavdex::test
