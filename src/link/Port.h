#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace kavdex {

class TickClock;

// One serial line to a module: the real serial port, or the in-process virtual module
// (port name "sim"). Used from one thread at a time; blocking calls take their limit
// in milliseconds.
class Port {
public:
    virtual ~Port() = default;

    [[nodiscard]] virtual QString name() const = 0;
    // Opens exclusively at 115200 8N1, no flow control, DTR and RTS off.
    // On failure returns false and a message that tells the user what to do.
    [[nodiscard]] virtual bool open(QString *error) = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;

    // Writes all bytes within 100 ms per byte plus 1000 ms; false on a port error.
    [[nodiscard]] virtual bool write(QByteArrayView bytes) = 0;
    // Non-blocking: returns at once with at most maxBytes of what has arrived.
    [[nodiscard]] virtual QByteArray read(qsizetype maxBytes) = 0;
    // Blocks until something can be read or the limit passes.
    virtual bool waitForReadyRead(int limitMs) = 0;

    // Waits until written bytes have left, then discards both directions' buffers.
    virtual void purge() = 0;
    // False where the line cannot be driven (a pseudo-terminal has no RTS).
    virtual bool setRts(bool on) = 0;
    virtual bool setDtr(bool on) = 0;

    // The line went away under the open port (an unplugged adapter, a pseudo-terminal that hung
    // up): nothing more will come, and waiting longer is pointless.
    [[nodiscard]] virtual bool lineLost() const { return false; }

    // The latency the driver works with since the open, in words, for the debug echo;
    // empty where there is no driver to ask.
    [[nodiscard]] virtual QString latencyText() const { return {}; }
};

inline constexpr const char *kVirtualPortName = "sim";
// The one line speed of every module, 8N1.
inline constexpr int kBaudRate = 115200;

}  // namespace kavdex
