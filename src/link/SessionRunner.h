#pragma once

#include "base/WorkerThread.h"
#include "link/CommSession.h"
#include "link/LinkAction.h"
#include "link/SessionLog.h"
#include "link/SessionView.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace kavdex {

class Port;
class TickClock;
struct TransferJob;

// Runs one device session at a time on its worker thread and reports its log, progress and end
// as queued signals, so that a window can show it and stay responsive. A modem session leaves its
// port open on that thread for the next SMS; any other session, closeKeptLine() and the
// runner's end close it.
//
// What the worker writes that the starting window owns, without a lock:
// - the TransferJob given to setJob: the bytes behind its image and phoneBase spans (the main
//   window's configuration image and phone base, or the CLI's buffers), its counters (replaced
//   by a counter read) and its firmware source (the file name, forgotten when loading fails);
//   stopRequested, bytesDone and bytesTotal are atomics and may be read or set at any time;
// - the SessionMemory given to the constructor: the event ring's write index and the last
//   module's identification.
// This is safe because nothing else touches them while a session runs: the communication window
// is modal and cannot be closed before the session has ended, the windows that own the job
// wait in DoAction until it returns, and the worker's last write happens before the
// finished() signal that lets them go on. finished() is emitted on the runner's own thread once
// the job lock shows that the worker has completed that session's job, an order that
// ThreadSanitizer can see as well. The password question is the one call the other way: the
// worker blocks while the provider asks on the window's thread.
class SessionRunner final : public QObject, private SessionLog, private SessionView {
    Q_OBJECT
public:
    // The clock is made on the worker thread for each session; the default is the steady clock.
    using ClockFactory = std::function<std::unique_ptr<TickClock>()>;

    SessionRunner(PasswordProvider &passwords, SessionMemory &memory, QObject *parent = nullptr);
    ~SessionRunner() override;

    void setClockFactory(ClockFactory factory) { clockFactory_ = std::move(factory); }
    void setReverseReset(bool on) { reverseReset_ = on; }
    // The buffers and values the next sessions transfer; owned by the starting window.
    void setJob(TransferJob *job) { job_ = job; }
    [[nodiscard]] bool debugEcho() const { return debugEcho_.load(); }

    // Starts talkToDevice(action) on the named port; false while a session still runs.
    bool start(const QString &portName, LinkAction action);
    [[nodiscard]] bool isRunning() const;
    // Ends every wait of the running session at once and waits for it to end.
    void cancelAndWait();
    // Opens the named port on the worker and keeps it for the next modem session, as the SMS
    // manager does before it offers a send; an open kept line of that name is kept as it is.
    // False with the reason while a session runs or when the port does not open.
    bool openLine(const QString &portName, QString *error);
    // Closes the port a modem session left open; waits for it. Nothing while a session runs.
    void closeKeptLine();
    [[nodiscard]] bool lineKept() const { return lineKept_.load(); }

    // The session log's key handler: the back quote flips the debug echo, also mid-session.
    bool handleLogKey(int key);

Q_SIGNALS:
    void lineAdded(const QString &line);
    void logCleared();
    void progressChanged(int position, int maximum);
    void finished(int result, bool completed);
    // The worker's side of finished(): only the runner itself listens, on its own thread.
    void sessionEnded(int result, bool completed);

private:
    void addLine(const QString &line) override;
    void clearLog() override;
    void setProgress(int position, int maximum) override;
    void sessionFinished(const SessionOutcome &outcome) override;
    void deliverFinished(int result, bool completed);
    struct Job {
        enum class Kind { Session, Open, Close };
        QString portName;
        LinkAction action = LinkAction::AskFirmware;
        Kind kind = Kind::Session;
    };
    void workerLoop();
    void run(const Job &job);
    void submit(Job job);
    void waitIdle();
    void dropKeptLine();
    void keepLineOpen(const QString &portName);

    PasswordProvider &passwords_;
    SessionMemory &memory_;
    ClockFactory clockFactory_;
    bool reverseReset_ = false;
    TransferJob *job_ = nullptr;
    std::atomic<bool> debugEcho_ = false;
    std::atomic<bool> cancel_ = false;
    std::mutex sessionMutex_;
    CommSession *session_ = nullptr;  // while one runs, guarded by sessionMutex_
    std::unique_ptr<WorkerThread> worker_;

    // The job handed to the worker, and whether one is in hand.
    mutable std::mutex jobMutex_;
    std::condition_variable jobChanged_;
    std::optional<Job> pending_;
    bool busy_ = false;
    quint64 sessionsEnded_ = 0;      // session jobs the worker has completed
    quint64 sessionsDelivered_ = 0;  // their finished() signals emitted, on the runner's thread
    bool quit_ = false;
    // Made, used and closed on the worker thread only, as a serial port must be.
    std::unique_ptr<TickClock> keptClock_;
    std::unique_ptr<Port> keptPort_;
    std::atomic<bool> lineKept_ = false;
    QString openError_;  // why the last openLine failed; written by the worker before it goes idle
};

}  // namespace kavdex
