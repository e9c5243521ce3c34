#include "link/SessionRunner.h"

#include "base/TickClock.h"
#include "link/DebugEcho.h"
#include "link/Port.h"
#include "link/PortFactory.h"

namespace kavdex {

SessionRunner::SessionRunner(PasswordProvider &passwords, SessionMemory &memory, QObject *parent)
    : QObject(parent),
      passwords_(passwords),
      memory_(memory),
      clockFactory_([] { return std::make_unique<SteadyClock>(); })
{
}

SessionRunner::~SessionRunner() { cancelAndWait(); }

bool SessionRunner::start(const QString &portName, LinkAction action)
{
    if (isRunning())
        return false;
    delete worker_;
    cancel_ = false;
    worker_ = QThread::create([this, portName, action] { run(portName, action); });
    worker_->start();
    return true;
}

bool SessionRunner::isRunning() const { return worker_ != nullptr && worker_->isRunning(); }

void SessionRunner::cancelAndWait()
{
    cancel_ = true;
    if (worker_ != nullptr) {
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
}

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

void SessionRunner::run(const QString &portName, LinkAction action)
{
    const std::unique_ptr<TickClock> clock = clockFactory_();
    const std::unique_ptr<Port> port = makePort(portName, *clock);
    CommSession session(*port, *clock, *this, *this, passwords_, memory_);
    session.setJob(job_);
    session.primitives().setCancelFlag(&cancel_);
    session.primitives().setReverseReset(reverseReset_);
    session.primitives().setDebugEcho(debugEcho_);
    session.setJob(job_);
    {
        const std::lock_guard lock(sessionMutex_);
        session_ = &session;
    }
    session.talkToDevice(action);
    const std::lock_guard lock(sessionMutex_);
    debugEcho_ = session.primitives().debugEcho();
    session_ = nullptr;
}

void SessionRunner::addLine(const QString &line) { Q_EMIT lineAdded(line); }

void SessionRunner::clearLog() { Q_EMIT logCleared(); }

void SessionRunner::setProgress(int position, int maximum) { Q_EMIT progressChanged(position, maximum); }

void SessionRunner::sessionFinished(const SessionOutcome &outcome)
{
    Q_EMIT finished(outcome.result, outcome.completed);
}

}  // namespace kavdex
