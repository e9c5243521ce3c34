/*
 * The worker starts during construction and is waited for in join(), which the destructor calls
 * too.
 */
#include "base/WorkerThread.h"

#include <QThread>

namespace kavdex {

WorkerThread::WorkerThread(std::function<void()> work)
    : thread_(QThread::create([this, work = std::move(work)] {
          work();
          ended_.store(true, std::memory_order_release);
      }))
{
    thread_->start();
}

WorkerThread::~WorkerThread()
{
    join();
}

void WorkerThread::join()
{
    thread_->wait();
    (void)ended_.load(std::memory_order_acquire);
}

bool WorkerThread::isRunning() const
{
    // True until the function has returned, so it turns false before the thread itself has exited.
    return !ended_.load(std::memory_order_acquire);
}

}  // namespace kavdex
