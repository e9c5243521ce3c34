#pragma once

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace kavdex {

// One function on a thread of its own, started at once and joined by join() or the destructor.
// The thread ends by publishing that it has ended, and the join reads that back: QThread's own
// join is signalled inside Qt, where ThreadSanitizer cannot see it, and without an edge it can
// see, the owner's clean-up after the join would look unordered with the worker's last writes.
// It is a QThread so that a serial port opened on it gets the event dispatcher it needs.
class WorkerThread {
public:
    explicit WorkerThread(std::function<void()> work);
    ~WorkerThread();
    WorkerThread(const WorkerThread &) = delete;
    WorkerThread &operator=(const WorkerThread &) = delete;

    // Waits until the function has returned.
    void join();
    [[nodiscard]] bool isRunning() const;

private:
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> ended_ = false;
};

}  // namespace kavdex
