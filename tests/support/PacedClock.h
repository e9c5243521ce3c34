#pragma once

#include "base/TickClock.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace kavdex {

// Simulated time for a worker thread, readable from the test's thread: every wait moves it on
// at once and lets a twentieth of the time really pass, so that the window keeps up.
class PacedClock final : public TickClock {
public:
    explicit PacedClock(std::shared_ptr<std::atomic<qint64>> now) : now_(std::move(now)) {}
    [[nodiscard]] qint64 nowMs() const override { return now_->load(); }
    void sleepMs(qint64 ms) override
    {
        if (ms <= 0)
            return;
        QThread::usleep(static_cast<unsigned long>(ms * 50));
        *now_ += ms;
    }

private:
    std::shared_ptr<std::atomic<qint64>> now_;
};

}  // namespace kavdex
