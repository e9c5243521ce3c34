#pragma once

#include "base/WorkerThread.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kavdex {

class Port;
class TickClock;

// What a stream's preparation works with on the worker thread.
struct PortStreamContext {
    Port &port;
    TickClock &clock;
    std::function<void(const QString &)> note;  // a line for the window's log
    const std::atomic<bool> &stopping;

    // Lets time pass in short steps; false as soon as the stream is asked to stop.
    [[nodiscard]] bool wait(qint64 ms) const;
};

// A window's own port, open for as long as the window wants it, on a worker thread: the
// worker opens the port, runs the window's preparation (line levels, a reset pulse), then
// hands every received chunk to the window and writes what the window queues. The window's
// thread never waits on the line. The port name is claimed for the window while it runs.
class PortStream final : public QObject {
    Q_OBJECT
public:
    // Returns an empty text on success, else what went wrong.
    using Prepare = std::function<QString(const PortStreamContext &context)>;
    using ClockFactory = std::function<std::unique_ptr<TickClock>()>;

    static constexpr int kPollMs = 20;

    // `holder` names the window in the message of a refused claim.
    explicit PortStream(QString holder, QObject *parent = nullptr);
    ~PortStream() override;

    // The clock is made on the worker for each run; the default is the steady clock.
    void setClockFactory(ClockFactory factory) { clockFactory_ = std::move(factory); }

    // Empty when the worker starts; else why not (another window holds the port, or this
    // stream runs already), and nothing starts.
    [[nodiscard]] QString start(const QString &portName, Prepare prepare = {});
    // Queues bytes for the port; with purgeFirst both buffers are cleared before they go.
    void write(const QByteArray &bytes, bool purgeFirst = false);
    // Ends the run: the worker closes the port and is joined; the claim is released.
    void stop();
    [[nodiscard]] bool isRunning() const { return worker_ != nullptr; }
    [[nodiscard]] const QString &portName() const { return portName_; }

Q_SIGNALS:
    // The port is open and prepared; reading runs.
    void opened();
    // Opening, preparing or writing failed; the port is closed again.
    void failed(const QString &error);
    void received(const QByteArray &bytes);
    void note(const QString &line);

private:
    struct Outgoing {
        QByteArray bytes;
        bool purgeFirst = false;
    };

    void run(const QString &portName, const Prepare &prepare, int runId);
    // Runs on the window's thread, unless the run it belongs to has ended.
    void post(int runId, std::function<void()> call);
    std::vector<Outgoing> takeOutgoing();

    QString holder_;
    QString portName_;
    ClockFactory clockFactory_;
    std::unique_ptr<WorkerThread> worker_;
    std::atomic<bool> stopping_ = false;
    int runId_ = 0;
    std::mutex outgoingMutex_;
    std::vector<Outgoing> outgoing_;
};

}  // namespace kavdex
