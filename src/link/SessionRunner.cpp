/*
 * Runs jobs on one worker thread, handed over through a single pending slot guarded by jobMutex_.
 * A caller submits a session, open or close job and sets busy_. start returns at once, while
 * openLine and closeKeptLine block in waitIdle until the worker clears busy_. The worker's log,
 * progress and end go out as signals. The end passes through sessionEnded to the runner's own
 * thread, where deliverFinished waits until the worker has counted that session as ended. A port
 * and clock left open by a modem session or openLine stay with the worker between jobs.
 */
#include "link/SessionRunner.h"

#include "base/TickClock.h"
#include "link/DebugEcho.h"
#include "link/Port.h"
#include "link/PortFactory.h"

namespace kavdex {

SessionRunner::SessionRunner(PasswordProvider &passwords, SessionMemory &memory, QObject *parent)
    : QObject(parent), passwords_(passwords), memory_(memory),
      clockFactory_([] { return std::make_unique<SteadyClock>(); })
{
    // Queued, so deliverFinished runs on the runner's thread, and its wait there never blocks the
    // worker.
    connect(this, &SessionRunner::sessionEnded, this, &SessionRunner::deliverFinished, Qt::QueuedConnection);
    // The thread starts running workerLoop at once; the loop sleeps until a job is pending.
    worker_ = std::make_unique<WorkerThread>([this] { workerLoop(); });
}

SessionRunner::~SessionRunner()
{
    // Cancel first, so the running session's waits end and join does not wait for the session to
    // finish on its own.
    cancel_ = true;
    {
        const std::lock_guard lock(jobMutex_);
        quit_ = true;
    }
    jobChanged_.notify_all();
    worker_->join();
}

bool SessionRunner::start(const QString &portName, LinkAction action)
{
    {
        const std::lock_guard lock(jobMutex_);
        if (busy_)
            return false;
    }
    // Cleared before the job goes in, so an earlier cancelAndWait does not end the new session.
    cancel_ = false;
    submit({portName, action, Job::Kind::Session});
    return true;
}

bool SessionRunner::isRunning() const
{
    const std::lock_guard lock(jobMutex_);
    return busy_;
}

void SessionRunner::cancelAndWait()
{
    cancel_ = true;
    // Returns at once when nothing runs.
    waitIdle();
}

void SessionRunner::closeKeptLine()
{
    {
        const std::lock_guard lock(jobMutex_);
        if (busy_ || !lineKept_)
            return;
    }
    // The worker only drops the kept line for a Close job; it does not read the job's port or
    // action.
    submit({{}, LinkAction::AskFirmware, Job::Kind::Close});
    waitIdle();
}

bool SessionRunner::openLine(const QString &portName, QString *error)
{
    {
        const std::lock_guard lock(jobMutex_);
        if (busy_) {
            *error = QStringLiteral("Trwa sesja z urządzeniem");
            return false;
        }
    }
    submit({portName, LinkAction::ModemMode, Job::Kind::Open});
    waitIdle();
    *error = openError_;
    // Both values are written by the worker before it clears busy_ under the lock, so they are
    // complete once waitIdle returns.
    return lineKept_;
}

void SessionRunner::submit(Job job)
{
    {
        const std::lock_guard lock(jobMutex_);
        // One slot: a job not yet taken would be replaced, which is why the public callers check
        // busy_ first.
        pending_ = std::move(job);
        busy_ = true;
    }
    jobChanged_.notify_all();
}

void SessionRunner::waitIdle()
{
    std::unique_lock lock(jobMutex_);
    jobChanged_.wait(lock, [this] { return !busy_; });
}

void SessionRunner::workerLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(jobMutex_);
            // Quit wins even when a job is pending.
            jobChanged_.wait(lock, [this] { return quit_ || pending_.has_value(); });
            if (quit_)
                break;
            job = std::move(*pending_);
            pending_.reset();
        }
        switch (job.kind) {
        case Job::Kind::Session:
            run(job);
            break;
        case Job::Kind::Open:
            keepLineOpen(job.portName);
            break;
        case Job::Kind::Close:
            dropKeptLine();
            break;
        }
        {
            const std::lock_guard lock(jobMutex_);
            busy_ = false;
            // sessionsEnded_ changes under the same lock as busy_ and only for session jobs, which
            // are the ends deliverFinished counts.
            if (job.kind == Job::Kind::Session)
                ++sessionsEnded_;
        }
        jobChanged_.notify_all();
    }
    // The kept port is closed on the thread that opened it.
    dropKeptLine();
}

void SessionRunner::dropKeptLine()
{
    if (keptPort_)
        keptPort_->close();
    keptPort_.reset();
    keptClock_.reset();
    lineKept_ = false;
}

void SessionRunner::keepLineOpen(const QString &portName)
{
    openError_.clear();
    // An open port of the same name is kept; openError_ stays empty and lineKept_ stays true, so
    // openLine reports success.
    if (keptPort_ && keptPort_->name() == portName && keptPort_->isOpen())
        return;
    dropKeptLine();
    std::unique_ptr<TickClock> clock = clockFactory_();
    std::unique_ptr<Port> port = makePort(portName, *clock);
    // On failure openError_ holds the reason and lineKept_ stays false, because dropKeptLine has
    // already run.
    if (!port->open(&openError_))
        return;
    keptClock_ = std::move(clock);
    keptPort_ = std::move(port);
    lineKept_ = true;
}

// Only the debug echo key is handled. During a session the session's primitives flip it and the
// runner copies the result. Otherwise the runner flips its own flag and logs ON or OFF. The lock
// keeps session_ from ending meanwhile.
bool SessionRunner::handleLogKey(int key)
{
    if (key != kDebugEchoKey)
        return false;
    const std::lock_guard lock(sessionMutex_);
    if (session_ != nullptr) {
        session_->primitives().handleLogKey(key);
        debugEcho_ = session_->primitives().debugEcho();
    } else {
        debugEcho_ = !debugEcho_;
        addLine(debugEcho_ ? QStringLiteral("DEBUG ON") : QStringLiteral("DEBUG OFF"));
    }
    return true;
}

void SessionRunner::run(const Job &job)
{
    // Only the next SMS on the same port may use the line a modem session left open.
    if (keptPort_ && (job.action != LinkAction::ModemMode || keptPort_->name() != job.portName))
        dropKeptLine();
    // A kept clock and port are taken over; otherwise new ones are made on this thread for this
    // session.
    std::unique_ptr<TickClock> clock = keptClock_ ? std::move(keptClock_) : clockFactory_();
    std::unique_ptr<Port> port = keptPort_ ? std::move(keptPort_) : makePort(job.portName, *clock);
    lineKept_ = false;
    {
        // The runner serves as both the session's log and its view, so every line and progress
        // step leaves as a signal.
        CommSession session(*port, *clock, *this, *this, passwords_, memory_);
        session.setJob(job_);
        session.primitives().setCancelFlag(&cancel_);
        session.primitives().setReverseReset(reverseReset_);
        session.primitives().setDebugEcho(debugEcho_);
        {
            const std::lock_guard lock(sessionMutex_);
            // Published under the lock so handleLogKey can reach the running session.
            session_ = &session;
        }
        session.talkToDevice(job.action);
        const std::lock_guard lock(sessionMutex_);
        // The echo state the session ended with carries over to the next one.
        debugEcho_ = session.primitives().debugEcho();
        session_ = nullptr;
    }
    // Only a modem session whose port is still open keeps it; otherwise the port and clock are
    // destroyed when run returns.
    if (job.action == LinkAction::ModemMode && port->isOpen()) {
        keptClock_ = std::move(clock);
        keptPort_ = std::move(port);
        lineKept_ = true;
    }
}

void SessionRunner::addLine(const QString &line)
{
    Q_EMIT lineAdded(line);
}

void SessionRunner::clearLog()
{
    Q_EMIT logCleared();
}

void SessionRunner::setProgress(int position, int maximum)
{
    Q_EMIT progressChanged(position, maximum);
}

void SessionRunner::sessionFinished(const SessionOutcome &outcome)
{
    Q_EMIT sessionEnded(outcome.result, outcome.completed);
}

void SessionRunner::deliverFinished(int result, bool completed)
{
    // The worker is at most closing the port now. Once it has completed this session's job,
    // everything it wrote into the job's buffers is ordered before the windows that read them;
    // a later session never holds this up, as the ends are counted in order.
    {
        std::unique_lock lock(jobMutex_);
        // Waits until the worker has counted more ended sessions than have been delivered. With 2
        // ended and 1 delivered, the second signal goes out at once.
        jobChanged_.wait(lock, [this] { return sessionsEnded_ > sessionsDelivered_; });
        ++sessionsDelivered_;
    }
    Q_EMIT finished(result, completed);
}

}  // namespace kavdex
