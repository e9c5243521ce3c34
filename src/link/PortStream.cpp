/*
 * Runs a window's long-lived port session on a worker thread. start claims the port name and
 * launches run, which opens and prepares the port, then loops: it writes queued bytes and polls
 * for input. Everything the worker reports goes through post, which queues the call to the
 * window's thread tagged with the run's number. stop bumps that number, so calls left over from an
 * ended run are dropped. Apart from the stop flag, the outgoing queue is the only state both
 * threads touch, and it is guarded by its mutex.
 */
#include "link/PortStream.h"

#include "base/TickClock.h"
#include "link/Port.h"
#include "link/PortClaims.h"
#include "link/PortFactory.h"
#include "link/PortJobRunner.h"

#include <algorithm>

namespace kavdex {

namespace {

// At most 64 KiB is taken per read.
constexpr qsizetype kReadChunk = 1 << 16;
constexpr qint64 kWaitStepMs = 50;

}  // namespace

bool PortStreamContext::wait(qint64 ms) const
{
    // Sleeps in steps of at most kWaitStepMs and checks the stop flag before each step, so
    // wait(120) sleeps 50, 50 and 20 ms unless stopped. The flag is read once more at the end.
    const qint64 end = clock.nowMs() + ms;
    while (clock.nowMs() < end) {
        if (stopping.load())
            return false;
        clock.sleepMs(std::min(kWaitStepMs, end - clock.nowMs()));
    }
    return !stopping.load();
}

PortStream::PortStream(QString holder, QObject *parent) : QObject(parent), holder_(std::move(holder)) {}

PortStream::~PortStream()
{
    stop();
}

QString PortStream::start(const QString &portName, Prepare prepare)
{
    if (worker_ != nullptr)
        return QStringLiteral("Port %1 jest już otwarty w oknie \"%2\".").arg(portName_, holder_);
    if (QString refusal = PortClaims::claim(portName, holder_); !refusal.isEmpty())
        return refusal;
    portName_ = portName;
    stopping_ = false;
    {
        const std::lock_guard lock(outgoingMutex_);
        // Bytes queued after an earlier run stopped are not sent on the new one.
        outgoing_.clear();
    }
    const int runId = ++runId_;
    worker_ = std::make_unique<WorkerThread>(
        [this, portName, prepare = std::move(prepare), runId] { run(portName, prepare, runId); });
    return {};
}

void PortStream::write(const QByteArray &bytes, bool purgeFirst)
{
    const std::lock_guard lock(outgoingMutex_);
    outgoing_.push_back(Outgoing{bytes, purgeFirst});
}

void PortStream::stop()
{
    if (worker_ == nullptr)
        return;
    stopping_ = true;
    // The worker looks at the flag at least every poll and every wait step.
    worker_.reset();
    // Bumped after the join, when this run can post nothing more, so calls it already queued no
    // longer match.
    ++runId_;
    PortClaims::release(portName_, holder_);
}

std::vector<PortStream::Outgoing> PortStream::takeOutgoing()
{
    const std::lock_guard lock(outgoingMutex_);
    // Swapping the queue out keeps the lock short, so write() on the window's thread never waits
    // while bytes go to the line.
    return std::exchange(outgoing_, {});
}

void PortStream::post(int runId, std::function<void()> call)
{
    QMetaObject::invokeMethod(
        this,
        [this, runId, call = std::move(call)] {
            if (runId == runId_)
                call();
        },
        Qt::QueuedConnection);
}

void PortStream::run(const QString &portName, const Prepare &prepare, int runId)
{
    const std::unique_ptr<TickClock> clock = clockFactory_ ? clockFactory_() : std::make_unique<SteadyClock>();
    const std::unique_ptr<Port> port = makePort(portName, *clock);
    const auto note = [this, runId](const QString &line) { post(runId, [this, line] { Q_EMIT this->note(line); }); };
    // The run is over: the window's thread joins the worker and gives the port name back.
    const auto fail = [this, runId](const QString &error) {
        post(runId, [this, error] {
            // The claim is released before failed is emitted, so a slot on failed can start the
            // stream again.
            stop();
            Q_EMIT failed(error);
        });
    };

    QString error = openForJob(*port);
    if (error.isEmpty() && prepare)
        error = prepare(PortStreamContext{*port, *clock, note, stopping_});
    if (!error.isEmpty()) {
        port->close();
        fail(error);
        return;
    }
    // Stopped during preparation: neither opened nor failed is posted.
    if (stopping_)
        return;
    post(runId, [this] { Q_EMIT opened(); });
    while (!stopping_) {
        // Queued writes go out before each poll, in the order they were queued; a failed write
        // ends the run.
        for (const Outgoing &out : takeOutgoing()) {
            if (out.purgeFirst)
                port->purge();
            if (!port->write(out.bytes)) {
                port->close();
                fail(QStringLiteral("Błąd zapisu do portu ") + portName);
                return;
            }
        }
        // The poll is capped at kPollMs, which bounds how long stop() waits for the loop to see
        // the flag.
        if (!port->waitForReadyRead(kPollMs))
            continue;
        // A failed read gives nothing; the chunk is lost, the stream goes on.
        const QByteArray chunk = port->read(kReadChunk);
        if (!chunk.isEmpty())
            post(runId, [this, chunk] { Q_EMIT received(chunk); });
    }
    port->close();
}

}  // namespace kavdex
