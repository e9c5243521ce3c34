#pragma once

#include <QString>

namespace kavdex {

inline constexpr char kProcDir[] = "/proc";
inline constexpr char kLockDir[] = "/var/lock";

// The program that holds a serial device open, as Linux can tell it: "ModemManager (PID 812)".
// The device's UUCP lock file names its owner first; otherwise every process's open files are
// looked through (those of other users only where the system lets us). Empty when nobody can
// be named. The directories can be replaced for tests.
[[nodiscard]] QString portHolder(const QString &device, const QString &procDir = QString::fromLatin1(kProcDir),
                                 const QString &lockDir = QString::fromLatin1(kLockDir));

}  // namespace kavdex
