#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTime>

namespace kavdex {

// The session log's echo of the line traffic, one log line per write and per byte read:
// "mm-ss.zzz %S 0x52 R" and "mm-ss.zzz %R 0x02 \x02".
[[nodiscard]] QString writeEchoLine(QTime at, QByteArrayView written);
[[nodiscard]] QString readEchoLine(QTime at, char byte);

// The key in the session log that switches the echo on and off (the back quote).
inline constexpr int kDebugEchoKey = 96;

}  // namespace kavdex
