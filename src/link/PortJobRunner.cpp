/*
 * Runs one port job at a time on a worker thread. start makes the clock and the port on the
 * worker, runs the job and closes the port. It then queues a call back to the runner's thread,
 * which drops the worker and emits finished with the job's text. isRunning stays true until that
 * queued call has run, and wait blocks by destroying the worker.
 */
#include "link/PortJobRunner.h"

#include "base/TickClock.h"
#include "link/Port.h"
#include "link/PortFactory.h"

namespace kavdex {

PortJobRunner::PortJobRunner(QObject *parent) : QObject(parent) {}

PortJobRunner::~PortJobRunner()
{
    wait();
}

bool PortJobRunner::start(const QString &portName, Job job)
{
    if (worker_ != nullptr)
        return false;
    // Copied here, so a later setClockFactory does not reach a job that has already started.
    ClockFactory makeClock = clockFactory_;
    worker_ = std::make_unique<WorkerThread>([this, portName, job = std::move(job), makeClock = std::move(makeClock)] {
        const std::unique_ptr<TickClock> clock = makeClock ? makeClock() : std::make_unique<SteadyClock>();
        const std::unique_ptr<Port> port = makePort(portName, *clock);
        const QString error = job(*port, *clock);
        if (port->isOpen())
            port->close();
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                // Cleared before the signal, so a slot connected to finished can start the next
                // job.
                worker_.reset();
                Q_EMIT finished(error);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void PortJobRunner::wait()
{
    if (worker_ == nullptr)
        return;
    worker_.reset();
}

QString openForJob(Port &port)
{
    QString error;
    // A port that is already open counts as success, and open() is not called again.
    if (port.isOpen() || port.open(&error))
        return {};
    return error.isEmpty() ? QStringLiteral("Nie można otworzyć portu: ") + port.name() : error;
}

}  // namespace kavdex
