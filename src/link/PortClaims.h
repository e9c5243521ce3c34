#pragma once

#include <QString>

namespace kavdex {

// Which window of this program holds the device on a port name. A window that keeps a port
// open for a while (the module terminal, the monitor, the line capture) claims it first, so a
// second window refuses with a message naming the first instead of a bare "port busy".
// Safe to use from any thread.
class PortClaims {
public:
    // Empty when the port is now the holder's (or already was); else the message for the user.
    [[nodiscard]] static QString claim(const QString &portName, const QString &holder);
    static void release(const QString &portName, const QString &holder);
    // The window that holds the port, empty when none.
    [[nodiscard]] static QString holder(const QString &portName);
};

}  // namespace kavdex
