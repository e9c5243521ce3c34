#pragma once

#include <atomic>

namespace kavdex {

// While it lives, Ctrl+C (SIGINT, or the console's Ctrl+C and Ctrl+Break on Windows) sets
// the flag so that the running transfer stops between two pages; a second Ctrl+C ends the
// program at once.
class StopOnInterrupt {
public:
    explicit StopOnInterrupt(std::atomic<bool> *flag);
    ~StopOnInterrupt();
    StopOnInterrupt(const StopOnInterrupt &) = delete;
    StopOnInterrupt &operator=(const StopOnInterrupt &) = delete;

private:
    bool installed_ = false;
};

}  // namespace kavdex
