#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace kavdex {

// What a running module reports on its own, to be watched by the monitor.
enum class StatusFault {
    None,
    WrongPin,    // the configuration's PIN does not fit the SIM card
    BlockedSim,  // the SIM card asks for its PUK
};

// The firmware's status output on a schedule: the reset reason and SIM state at start, a
// status snapshot (or, in the QEB family, a round of JSON messages) every few seconds, GPS
// sentences, and now and then a live event, a call and an SMS. Times count from the start.
class StatusScript {
public:
    static constexpr qint64 kSnapshotPeriodMs = 3000;
    static constexpr qint64 kGpsPeriodMs = 5000;
    static constexpr qint64 kRoundPeriodMs = 30000;

    StatusScript(bool qeb, StatusFault fault);

    // The time of the next line and the line with its CR LF; lines come in time order.
    [[nodiscard]] qint64 nextMs() const;
    [[nodiscard]] QByteArray takeNext();

private:
    struct Stream {
        qint64 next;
        qint64 period;  // 0: once
        int kind;
        int count = 0;
    };
    [[nodiscard]] QByteArray make(Stream &stream) const;

    StatusFault fault_;
    std::vector<Stream> streams_;
};

// What the firmware answers to a command line from the monitor.
[[nodiscard]] QByteArray firmwareAnswer(const QByteArray &command);

}  // namespace kavdex
