#pragma once

#include "monitor/AtStatusParser.h"
#include "monitor/HealthHistory.h"
#include "monitor/JsonStatusParser.h"
#include "monitor/LogRing.h"
#include "monitor/MonitorDisplay.h"
#include "monitor/ReceiveRing.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>

namespace kavdex {

class TickClock;

// What the monitor does with the module's status output, without a window or a port:
// lines from bytes, the log, both parsers, the display model and the timers. The window,
// the command line and the tests drive it the same way.
class MonitorCore {
public:
    using LocalTime = std::function<QDateTime()>;

    // Timer periods of the monitor.
    static constexpr qint64 kNoDataPeriodMs = 1000;
    static constexpr qint64 kActivityPeriodMs = 250;
    static constexpr int kWaitingBannerAfterS = 15;
    static constexpr int kNoDataAlarmAfterS = 120;
    // Text collected for the server waits for a post; without one it keeps this much.
    static constexpr qsizetype kCollectedTextLimit = 1 << 20;

    MonitorCore(const TickClock &clock, LocalTime localTime, bool qebFamily);

    // The monitor opens: upload and SMS states cleared, no PIN error.
    void show();
    void clearDisplay();
    // Bytes from the port. False when the monitor must close now because the module
    // reported a PIN fault before these bytes came.
    [[nodiscard]] bool receive(QByteArrayView bytes);
    // Runs every timer period that has passed on the clock.
    void poll();

    void logPut(const QString &prefix, const QString &text);
    // Told the visible text of every line once both parsers are done with it.
    void setLineObserver(std::function<void(const QString &)> observer) { lineObserver_ = std::move(observer); }
    void appendCollected(const QString &line);

    [[nodiscard]] MonitorDisplay &display() { return display_; }
    [[nodiscard]] const MonitorDisplay &display() const { return display_; }
    [[nodiscard]] TerminalFeed &terminal() { return terminal_; }
    [[nodiscard]] LogRing &log() { return log_; }
    [[nodiscard]] HealthHistory &health() { return health_; }
    [[nodiscard]] qint64 nowMs() const;
    [[nodiscard]] const JsonStatusParser &json() const { return json_; }

    [[nodiscard]] bool qebFamily() const { return qeb_; }
    [[nodiscard]] QDateTime localTime() const { return localTime_(); }
    [[nodiscard]] int pinErrorState() const { return pinError_; }
    void setPinErrorState(int state) { pinError_ = state; }
    [[nodiscard]] qint64 receivedBytes() const { return received_; }
    void resetReceivedBytes();
    [[nodiscard]] int noDataSeconds() const { return noDataSeconds_; }
    [[nodiscard]] const QString &collectedText() const { return collected_; }
    void takeCollectedText() { collected_.clear(); }

    // Commands the monitor writes to the module.
    static constexpr int kRestartRepeats = 3;
    [[nodiscard]] static QByteArray restartCommand();
    [[nodiscard]] static QString clockCommand(const QDateTime &localTime);
    [[nodiscard]] static QString selfTestCommand();
    [[nodiscard]] static QString addTagsCommand();

private:
    void handleLine(const ReceivedLine &line);
    void noDataTick();
    void activityTick();

    const TickClock &clock_;
    LocalTime localTime_;
    std::function<void(const QString &)> lineObserver_;
    bool qeb_;
    ReceiveRing ring_;
    LogRing log_;
    HealthHistory health_;
    MonitorDisplay display_;
    TerminalFeed terminal_;
    AtStatusParser at_;
    JsonStatusParser json_;
    int pinError_ = 0;
    qint64 received_ = 0;
    QString collected_;
    bool noDataRunning_ = false;
    int noDataSeconds_ = 0;
    qint64 nextNoDataMs_ = 0;
    qint64 nextActivityMs_ = 0;
    bool dataArrived_ = false;
    int activityStep_ = 0;
};

}  // namespace kavdex
