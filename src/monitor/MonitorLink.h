#pragma once

#include "base/WorkerThread.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kavdex {

class TickClock;

// The monitor's serial line on a worker thread: it opens the port, reads everything the
// module sends and hands it over as queued signals, and runs the monitor's commands with
// their pauses, so that the window never waits for the line.
class MonitorLink final : public QObject {
    Q_OBJECT
public:
    // The clock is made on the worker thread for each run; the default is the steady clock.
    using ClockFactory = std::function<std::unique_ptr<TickClock>()>;

    // Bytes to write, then a pause before whatever comes next.
    struct Write {
        QByteArray bytes;
        int pauseAfterMs = 0;
    };

    explicit MonitorLink(QObject *parent = nullptr);
    ~MonitorLink() override;

    void setClockFactory(ClockFactory factory) { clockFactory_ = std::move(factory); }

    // Opens the named port on the worker; opened() tells how it went.
    void start(const QString &portName, bool reverseReset);
    // Closes the port and waits for the worker; with holdInReset the module's reset line is
    // left active first.
    void stop(bool holdInReset = false);
    [[nodiscard]] bool isRunning() const;

    void send(std::vector<Write> writes);
    // The module's restart: "AT+CFUN=0" three times, an RTS pulse, the port opened again.
    void restart();

Q_SIGNALS:
    void opened(bool ok, const QString &error);
    void bytesReceived(const QByteArray &bytes);
    void writeFailed();

private:
    struct Job {
        enum class Kind { Write, Restart } kind;
        std::vector<Write> writes;
    };

    void run(const QString &portName, bool reverseReset);
    void post(Job job);

    ClockFactory clockFactory_;
    std::unique_ptr<WorkerThread> worker_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> holdInReset_ = false;
    mutable std::mutex jobsMutex_;
    std::deque<Job> jobs_;
};

}  // namespace kavdex
