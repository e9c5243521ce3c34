#pragma once

#include "base/WorkerThread.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace kavdex {

class Port;
class TickClock;

// Short port work of a window (the service page's reset pulse, its echo) on a worker thread,
// so the window never sleeps or blocks on the line. The job opens its own port of the given
// name and closes it at the end; its result comes back by value in finished().
class PortJobRunner final : public QObject {
    Q_OBJECT
public:
    // Returns an empty text on success, else what went wrong (the port layer's reason).
    using Job = std::function<QString(Port &port, TickClock &clock)>;
    using ClockFactory = std::function<std::unique_ptr<TickClock>()>;

    explicit PortJobRunner(QObject *parent = nullptr);
    ~PortJobRunner() override;

    // The clock is made on the worker for each job; the default is the steady clock.
    void setClockFactory(ClockFactory factory) { clockFactory_ = std::move(factory); }

    // False (and nothing runs) while an earlier job still runs.
    bool start(const QString &portName, Job job);
    [[nodiscard]] bool isRunning() const { return worker_ != nullptr; }
    // Waits for the running job to end.
    void wait();

Q_SIGNALS:
    void finished(const QString &error);

private:
    ClockFactory clockFactory_;
    std::unique_ptr<WorkerThread> worker_;
};

// Opens the port unless it is open; the port layer's reason when it cannot.
[[nodiscard]] QString openForJob(Port &port);

}  // namespace kavdex
