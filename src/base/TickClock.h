#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace kavdex {

// Device-link time limits are counted in ticks of 100 ms.
inline constexpr int kTickMs = 100;

// The time source of every time-based piece of logic, so that tests can run
// time forward instead of waiting for it.
class TickClock {
public:
    virtual ~TickClock() = default;
    [[nodiscard]] virtual qint64 nowMs() const = 0;
    // Lets the given time pass (a real clock sleeps, a manual clock jumps).
    virtual void sleepMs(qint64 ms) = 0;
};

class SteadyClock final : public TickClock {
public:
    SteadyClock();
    [[nodiscard]] qint64 nowMs() const override;
    void sleepMs(qint64 ms) override;

private:
    QElapsedTimer timer_;
};

// Time moves only when somebody sleeps or advances it.
class ManualClock final : public TickClock {
public:
    [[nodiscard]] qint64 nowMs() const override { return now_; }
    void sleepMs(qint64 ms) override { now_ += ms > 0 ? ms : 0; }
    void advanceMs(qint64 ms) { sleepMs(ms); }

private:
    qint64 now_ = 0;
};

}  // namespace kavdex
