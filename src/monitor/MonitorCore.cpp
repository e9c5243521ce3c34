/*
 * Turns bytes from the module's port into lines, sends each line either to the JSON parser or to
 * the log and the AT parser, and keeps the display model and two timers current. receive feeds
 * data in, and poll, called often by the owner, runs the no-data timer (each second, started by
 * the first clearDisplay) and the activity timer (every 250 ms). Every receive resets the no-data
 * count; after 120 seconds without bytes the display is cleared and an alarm is queued.
 */
#include "monitor/MonitorCore.h"

#include "base/TickClock.h"

namespace kavdex {

namespace {

const QString kResetMark = QStringLiteral("======================= RESET =====================");
const QString kWaitingText = QStringLiteral("Oczekiwanie na dane");
const QString kNoDataAlarmText =
    QStringLiteral("Przez 120 sekund nie nadeszły żadne dane z urządzenia. Sprawdź zasilanie i podłączenie do PC.");
const QString kUnknown = QStringLiteral("?");
const QString kNoData = QStringLiteral("Brak danych");
const QString kNoCount = QStringLiteral("-");

// Labels that the clear-display step sets to "?" with an empty hint.
constexpr const char *kClearedLabels[] = {
    "testPeriod",
    "DateTimeLabel",
    "WorkingTimeLabel",
    "centralkaLabel",
    "csq",
    "sim",
    "creg",
    "gprs",
    "apn",
    "server",
    "ac",
    "acSkuteczne",
    "accu",
    "analog3",
    "analog4",
    "temperature",
    "LabelTLevel1",
    "labelTLevel2",
};

constexpr int kActivitySteps = 30;
constexpr int kActivityWidth = 30;

// Wraps into 0..255 also for negative input: -2 gives ((-2 % 256) + 256) % 256 = 254.
int modulo256(int value)
{
    return ((value % 256) + 256) % 256;
}

bool isJsonLine(const QString &text)
{
    // Only lines that start with {"D": and end with } count as JSON; such lines bypass the log and
    // the AT parser.
    return text.startsWith(QLatin1String("{\"D\":")) && text.endsWith(QLatin1Char('}'));
}

}  // namespace

MonitorCore::MonitorCore(const TickClock &clock, LocalTime localTime, bool qebFamily)
    : clock_(clock), localTime_(std::move(localTime)), qeb_(qebFamily)
{
    // The first activity tick comes one period after construction, and the grid is shown only for
    // the QEB family.
    nextActivityMs_ = clock_.nowMs() + kActivityPeriodMs;
    display_.setGridShown(qeb_);
}

void MonitorCore::show()
{
    collected_.clear();
    at_.resetSmsText();
    pinError_ = 0;
    ring_.clear();
    if (qeb_) {
        display_.syncClockEnabled = true;
        for (int column = 0; column < kGridColumns; ++column) {
            for (int row = 0; row < kGridRows; ++row)
                display_.setCell(column, row, QString());
        }
    }
}

void MonitorCore::clearDisplay()
{
    if (!noDataRunning_) {
        noDataRunning_ = true;
        nextNoDataMs_ = clock_.nowMs() + kNoDataPeriodMs;
    }
    terminal_.logLines += kResetMark;
    noDataSeconds_ = 0;

    display_.receivedText = kUnknown;
    for (const char *label : kClearedLabels)
        display_.set(QLatin1String(label), kUnknown, QString());
    display_.setTone(QStringLiteral("sim"), MonitorTone::Black);
    display_.setTone(QStringLiteral("creg"), MonitorTone::Black);
    display_.set(QStringLiteral("clipNumber"), QString());
    display_.set(QStringLiteral("csqGauge"), QStringLiteral("0"));
    display_.set(QStringLiteral("historyUsage"), QStringLiteral("0"));

    display_.notConfiguredBannerVisible = false;
    display_.waitingBannerVisible = true;
    display_.waitingBannerText = kWaitingText;

    for (int input = 1; input <= kMonitorInputs; ++input) {
        for (const char *icon : {"state", "arm", "icon3"})
            display_.set(inputItem(input, icon), QStringLiteral("0"), kNoData);
        display_.set(inputItem(input, "count"), kNoCount);
    }
    for (int output = 1; output <= kMonitorOutputs; ++output) {
        display_.set(outputItem(output, "state"), QStringLiteral("0"), kNoData);
        display_.set(outputItem(output, "count"), kNoCount);
    }
    if (!qeb_)
        display_.syncClockEnabled = false;
}

bool MonitorCore::receive(QByteArrayView bytes)
{
    noDataSeconds_ = 0;
    display_.waitingBannerVisible = false;
    // The no-data count and the waiting banner are reset even when a PIN fault makes these bytes
    // be dropped.
    if (pinError_ != 0)
        return false;
    ring_.append(bytes);
    received_ += bytes.size();
    for (const ReceivedLine &line : ring_.takeLines(terminal_.showAll)) {
        handleLine(line);
        if (lineObserver_)
            lineObserver_(line.text);
    }
    dataArrived_ = true;
    return true;
}

void MonitorCore::handleLine(const ReceivedLine &line)
{
    if (isJsonLine(line.text)) {
        json_.parse(*this, line.text);
        return;
    }
    // Other lines are logged as time, the line's terminator number and the text, and only then
    // parsed as AT output.
    logPut(localTime_().toString(QStringLiteral("hh:mm:ss ")) + QString::number(line.terminator) + QLatin1Char(' '),
           line.text);
    at_.parse(*this, line.text);
}

void MonitorCore::logPut(const QString &prefix, const QString &text)
{
    if (terminal_.showGps && text.startsWith(QLatin1Char('$'))) {
        terminal_.addGpsLine(text);
        return;
    }
    log_.put(prefix + text);
}

void MonitorCore::appendCollected(const QString &line)
{
    collected_ += line;
    if (collected_.size() > kCollectedTextLimit) {
        // Whole lines go, oldest first, so that a post never starts mid-line.
        const qsizetype cut = collected_.indexOf(QLatin1Char('\n'), collected_.size() - kCollectedTextLimit);
        collected_.remove(0, cut < 0 ? collected_.size() : cut + 1);
    }
}

qint64 MonitorCore::nowMs() const
{
    return clock_.nowMs();
}

void MonitorCore::resetReceivedBytes()
{
    received_ = 0;
    display_.receivedText = QStringLiteral(" Odebrano: 0");
}

void MonitorCore::poll()
{
    const qint64 now = clock_.nowMs();
    // Both loops catch up on every period missed since the last poll, advancing by whole periods
    // so the ticks do not drift.
    while (noDataRunning_ && now >= nextNoDataMs_) {
        nextNoDataMs_ += kNoDataPeriodMs;
        noDataTick();
    }
    while (now >= nextActivityMs_) {
        nextActivityMs_ += kActivityPeriodMs;
        activityTick();
    }
    display_.receivedText = QStringLiteral(" Odebrano: ") + QString::number(received_);
}

void MonitorCore::noDataTick()
{
    display_.waitingBannerText =
        QStringLiteral("Oczekiwanie na dane (") + QString::number(noDataSeconds_) + QStringLiteral("sek.)");
    ++noDataSeconds_;
    if (noDataSeconds_ > kWaitingBannerAfterS) {
        display_.waitingBannerVisible = true;
        display_.notConfiguredBannerVisible = false;
    }
    if (noDataSeconds_ > kNoDataAlarmAfterS) {
        // Past 120 seconds the display is cleared, the alarm queued, and count and timer restart
        // from now, which also ends the catch-up loop in poll.
        clearDisplay();
        display_.raiseNoDataAlarm(kNoDataAlarmText);
        noDataSeconds_ = 0;
        nextNoDataMs_ = clock_.nowMs() + kNoDataPeriodMs;
    }
    // The banner moves from green to red as seconds pass: at 10 s red 20 and green 230, at 120 s
    // red 240 and green 10.
    display_.waitingBannerRed = modulo256(2 * noDataSeconds_);
    display_.waitingBannerGreen = modulo256(250 - 2 * noDataSeconds_);
}

void MonitorCore::activityTick()
{
    // The arrows only move when bytes came since the previous tick.
    if (!dataArrived_)
        return;
    dataArrived_ = false;
    const QString arrows = activityStep_ == 0   ? QStringLiteral(">")
                           : activityStep_ == 1 ? QStringLiteral(">>")
                                                : QStringLiteral(">>>");
    display_.activityText =
        QStringLiteral("Dane ") + (QString(activityStep_ + 1, QLatin1Char(' ')) + arrows).left(kActivityWidth);
    activityStep_ = activityStep_ >= kActivitySteps ? 0 : activityStep_ + 1;
}

QByteArray MonitorCore::restartCommand()
{
    return QByteArrayLiteral("AT+CFUN=0\r\n");
}

QString MonitorCore::clockCommand(const QDateTime &localTime)
{
    // Qt counts Monday as 1 and Sunday as 7, so % 7 + 1 makes Sunday 1 and Saturday 7.
    const int weekday = localTime.date().dayOfWeek() % 7 + 1;  // 1 = Sunday
    // At 14:05:09 the command starts "AT+RTC=090514", then 0, the weekday digit and the date as
    // day, month and two-digit year.
    return QStringLiteral("AT+RTC=") + localTime.toString(QStringLiteral("ssmmHH")) + QLatin1Char('0')
           + QString::number(weekday) + localTime.toString(QStringLiteral("ddMMyy"));
}

QString MonitorCore::selfTestCommand()
{
    return QStringLiteral("AT+SELFTEST");
}

QString MonitorCore::addTagsCommand()
{
    return QStringLiteral("AT+TAG=1");
}

}  // namespace kavdex
