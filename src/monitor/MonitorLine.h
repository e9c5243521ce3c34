#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace kavdex {

class Port;
class TickClock;

// The monitor's own hold on the serial line. RTS is the module's reset line: its idle
// level is the reverse-reset setting, its active level the other one. Blocking: used on
// the monitor's worker thread and by the command line.
class MonitorLine {
public:
    static constexpr int kReadLimitBytes = 1000;
    static constexpr int kReadWaitMs = 100;
    static constexpr int kRestartGapMs = 58;
    static constexpr int kRestartSettleMs = 1000;
    static constexpr int kResetPulseMs = 500;

    MonitorLine(std::unique_ptr<Port> port, TickClock &clock, bool reverseReset);
    ~MonitorLine();

    // Opens the port, RTS idle, DTR on. On failure the message the window shows.
    [[nodiscard]] bool open(QString *error);
    void close();
    [[nodiscard]] bool isOpen() const;
    // What has arrived, waiting up to kReadWaitMs for it; a read error gives nothing.
    [[nodiscard]] QByteArray read();
    bool write(QByteArrayView bytes);
    // RTS to its active level: the module stays in reset while the line stays open.
    void holdInReset();
    // Three "AT+CFUN=0" and an RTS pulse, then the port is opened again.
    [[nodiscard]] bool restart(QString *error);

private:
    std::unique_ptr<Port> port_;
    TickClock &clock_;
    bool reverseReset_;
};

}  // namespace kavdex
