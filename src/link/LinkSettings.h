#pragma once

#include <QString>

namespace kavdex {

// The line's fixed speed; only the port name is the user's choice.
inline constexpr qint32 kBaudRate = 115200;

// Status-bar panel 1: "Port: COM3 @115200 bps", with "/R" while the reset pulse is reversed.
[[nodiscard]] QString statusPortText(const QString &portName, qint32 baud, bool reverseReset);

}  // namespace kavdex
