#pragma once

#include <QByteArray>
#include <QString>

namespace kavdex {

inline constexpr char kSysfsTtyDir[] = "/sys/class/tty";

// What the driver of an open serial port was asked for, so that a close can put it back.
struct LatencySetting {
    bool lowLatencyFlagSet = false;  // ASYNC_LOW_LATENCY was off and we switched it on
    QString timerPath;               // the adapter's latency_timer that we changed, if any
    QByteArray previousTimer;        // its value before
    QString inForce;                 // the latency now in force, in words, for the debug echo
};

// The byte-stream protocols make one round trip per byte, and a USB adapter's default 16 ms
// timer turns a configuration read into minutes. So the driver behind the descriptor is asked
// for low latency (Linux: the ASYNC_LOW_LATENCY flag through TIOCSSERIAL) and, where the
// adapter's latency_timer under sysfsTtyDir is writable, for 1 ms. Whatever the driver refuses
// (a pseudo-terminal refuses everything) stays as it was. Elsewhere than on Linux nothing is asked.
[[nodiscard]] LatencySetting requestLowLatency(int fd, const QString &device,
                                               const QString &sysfsTtyDir = QString::fromLatin1(kSysfsTtyDir));
// Puts back what requestLowLatency changed.
void restoreLatency(int fd, const LatencySetting &setting);

}  // namespace kavdex
