#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <atomic>
#include <optional>

namespace kavdex {

class Port;
class SessionLog;
class TickClock;

// Bytes of interest to the session and the transfers.
inline constexpr quint8 kStx = 0x02;
inline constexpr quint8 kEtx = 0x03;
inline constexpr quint8 kAck = 0x06;
inline constexpr quint8 kLineFeed = 0x0A;
inline constexpr quint8 kFrameEnd = '>';

inline constexpr int kReadComTicks = 100;
inline constexpr int kReadCom2Ticks = 8;
// waitFor's limit when it is given 0.
inline constexpr int kDefaultWaitTicks = 100;

// Thrown by a wait when the user asked the session to stop: the session then ends at
// once, whichever step was waiting.
struct SessionStopped {};

// The read and write primitives of a device session, with their time limits in 100 ms
// ticks counted from the moment a primitive starts. They block the calling thread (the
// session's worker) until their limit; the port must be open.
class LinkPrimitives {
public:
    LinkPrimitives(Port &port, TickClock &clock, SessionLog &log);

    [[nodiscard]] Port &port() const { return port_; }
    [[nodiscard]] TickClock &clock() const { return clock_; }
    [[nodiscard]] SessionLog &log() const { return log_; }

    // When set and true, every wait ends at once as if its limit had passed.
    void setCancelFlag(const std::atomic<bool> *cancel) { cancel_ = cancel; }
    [[nodiscard]] bool cancelled() const;
    // The user's stop ("Przerwij", Ctrl+C): while it is set every wait throws SessionStopped
    // within one tick.
    void setStopFlag(const std::atomic<bool> *stop) { stop_ = stop; }
    // For the steps that pause instead of waiting for a byte.
    void throwIfStopped() const;

    // Writes all bytes; throws PortError when the port refuses them.
    void ComWriteStr(QByteArrayView text);
    // One non-blocking read of at most one byte into out; returns the count (0 or 1).
    int ComReadStr1(QByteArray &out);
    // Waits up to 100 ticks for one byte.
    [[nodiscard]] std::optional<quint8> readCom();
    // Waits up to 8 ticks for one byte.
    [[nodiscard]] std::optional<quint8> readCom2();
    // Reads until the wanted byte arrives or the limit (0 means 100 ticks) passes; every
    // byte read is appended to received(). True when it stopped on the wanted byte.
    bool waitFor(quint8 wanted, int limitTicks);
    // Waits until the written bytes have left, then discards what is waiting in both directions.
    void purge();
    // Resets the module by an RTS pulse during which "Z" CR is sent as well.
    void pulseReset();

    // The raw text received by waitFor since the caller last cleared it.
    [[nodiscard]] const QByteArray &received() const { return received_; }
    void clearReceived() { received_.clear(); }

    [[nodiscard]] bool debugEcho() const { return debugEcho_.load(); }
    void setDebugEcho(bool on) { debugEcho_.store(on); }
    // A key pressed in the session log: the back quote flips the echo and logs
    // "DEBUG ON" or "DEBUG OFF". Returns true when the key was taken.
    bool handleLogKey(int key);

    [[nodiscard]] bool reverseReset() const { return reverseReset_.load(); }
    void setReverseReset(bool on) { reverseReset_.store(on); }

private:
    [[nodiscard]] std::optional<quint8> readOne();
    [[nodiscard]] std::optional<quint8> waitForByte(qint64 deadlineMs);
    [[nodiscard]] qint64 deadlineAfter(int ticks) const;

    Port &port_;
    TickClock &clock_;
    SessionLog &log_;
    const std::atomic<bool> *cancel_ = nullptr;
    const std::atomic<bool> *stop_ = nullptr;
    QByteArray received_;
    std::atomic<bool> debugEcho_ = false;
    std::atomic<bool> reverseReset_ = false;
};

}  // namespace kavdex
