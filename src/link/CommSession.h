#pragma once

#include "link/DeviceInfo.h"
#include "link/LinkAction.h"
#include "link/LinkOperations.h"
#include "link/LinkPrimitives.h"
#include "link/SessionContext.h"

#include <QString>

namespace kavdex {

class PasswordProvider;
class Port;
class SessionLog;
class SessionView;
class TickClock;

inline constexpr int kSessionAttempts = 10;

// What the communication window keeps from one session to the next.
struct SessionMemory {
    // The event ring's write index that a byte-stream module reports when it leaves its loader.
    int eventWriteIndex = 0;
    // The identification of the last session's module: the history shows its firmware and serial number.
    DeviceInfo device;
};

// One device session (talkToDevice): reset, identification, platform check, leaving the loader,
// log-in, the operation and the final reset, with up to ten attempts. Runs on the calling thread
// and blocks until the session ends.
class CommSession {
public:
    CommSession(Port &port, TickClock &clock, SessionLog &log, SessionView &view, PasswordProvider &passwords,
                SessionMemory &memory);

    [[nodiscard]] LinkPrimitives &primitives() { return link_; }
    // The buffers and values the transfers work on; the caller keeps it alive for the session.
    void setJob(TransferJob *job);

    // Returns the session's result: 1 success, 0 failure.
    int talkToDevice(LinkAction action);

    [[nodiscard]] const DeviceInfo &device() const { return context_.device; }
    [[nodiscard]] int attemptsMade() const { return attemptsMade_; }

private:
    void runAttempt();
    void runSteps();
    [[nodiscard]] bool openPort();
    [[nodiscard]] bool resetIntoLoader();
    [[nodiscard]] bool identify();
    void logIdentification();
    void leaveLoader();
    void askPassword();
    void restartIntoFirmware();
    void runOperation();
    void endAttempt();
    void finish(qint64 startMs);

    void stopHere() { context_.stop = true; }
    void stopSession()
    {
        context_.stop = true;
        attemptsLeft_ = 0;
    }
    [[nodiscard]] OperationResult perform(LinkOperation operation);
    void apply(OperationResult result);

    Port &port_;
    TickClock &clock_;
    SessionView &view_;
    PasswordProvider &passwords_;
    SessionMemory &memory_;
    LinkPrimitives link_;
    SessionContext context_;
    int attemptsLeft_ = 0;
    int attemptsMade_ = 0;
};

}  // namespace kavdex
