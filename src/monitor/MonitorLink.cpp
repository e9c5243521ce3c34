/*
 * Runs a MonitorLine on a worker thread: the window posts writes and restarts as jobs under a
 * mutex, and the worker takes them all at once, runs them, then reads for up to 100 ms and emits
 * what arrived. start first stops any earlier worker and drops pending jobs; stop sets flags the
 * worker checks once per loop, then destroys the worker.
 */
#include "monitor/MonitorLink.h"

#include "base/TickClock.h"
#include "link/Port.h"
#include "link/PortFactory.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorLine.h"

namespace kavdex {

MonitorLink::MonitorLink(QObject *parent) : QObject(parent) {}

MonitorLink::~MonitorLink()
{
    stop();
}

void MonitorLink::start(const QString &portName, bool reverseReset)
{
    stop();
    stop_ = false;
    holdInReset_ = false;
    {
        const std::lock_guard lock(jobsMutex_);
        jobs_.clear();
    }
    worker_ = std::make_unique<WorkerThread>([this, portName, reverseReset] { run(portName, reverseReset); });
}

void MonitorLink::stop(bool holdInReset)
{
    if (worker_ == nullptr)
        return;
    // holdInReset_ is stored before stop_, so the worker, which reads stop_ first, sees the right
    // value when it stops.
    holdInReset_ = holdInReset;
    stop_ = true;
    // A read waits at most 100 ms and a restart about two seconds; the worker always ends.
    worker_.reset();
}

bool MonitorLink::isRunning() const
{
    return worker_ != nullptr && worker_->isRunning();
}

void MonitorLink::send(std::vector<Write> writes)
{
    post(Job{Job::Kind::Write, std::move(writes)});
}

void MonitorLink::restart()
{
    post(Job{Job::Kind::Restart, {}});
}

void MonitorLink::post(Job job)
{
    const std::lock_guard lock(jobsMutex_);
    jobs_.push_back(std::move(job));
}

void MonitorLink::run(const QString &portName, bool reverseReset)
{
    const std::unique_ptr<TickClock> clock = clockFactory_ ? clockFactory_() : std::make_unique<SteadyClock>();
    MonitorLine line(makePort(portName, *clock), *clock, reverseReset);
    QString error;
    const bool ok = line.open(&error);
    Q_EMIT opened(ok, error);
    if (!ok)
        return;
    while (!stop_.load()) {
        std::deque<Job> jobs;
        {
            const std::lock_guard lock(jobsMutex_);
            // Swapping under the lock lets writes and their pauses run without holding it, so
            // posting never waits for the line.
            jobs.swap(jobs_);
        }
        for (const Job &job : jobs) {
            if (job.kind == Job::Kind::Restart) {
                // A failed reopen is reported through opened and ends the worker; jobs still in
                // this batch are dropped.
                if (!line.restart(&error)) {
                    Q_EMIT opened(false, error);
                    return;
                }
                continue;
            }
            for (const Write &write : job.writes) {
                if (!line.write(write.bytes))
                    Q_EMIT writeFailed();
                // The pause is kept even when the write failed.
                clock->sleepMs(write.pauseAfterMs);
            }
        }
        const QByteArray bytes = line.read();
        if (!bytes.isEmpty())
            Q_EMIT bytesReceived(bytes);
    }
    if (holdInReset_.load())
        line.holdInReset();
    line.close();
}

}  // namespace kavdex
