/*
 * Turns a MonitorCore's output into plain text lines instead of widgets, for replaying captured
 * data without a window. feed pushes bytes into the core in fixed chunks, as a serial port would
 * deliver them. The core calls back on each completed line, and printLine then drains the
 * display's queued changes and happenings into text. replayCapture sets up a core the way the
 * window does when shown and returns everything printed.
 */
#include "monitor/MonitorPrintout.h"

#include "base/TickClock.h"
#include "monitor/MonitorCore.h"

namespace kavdex {

MonitorPrintout::MonitorPrintout(MonitorCore &core, std::function<void(const QString &)> print)
    : core_(core), print_(std::move(print))
{
    // The core calls back into this object for every line, so the printout must stay alive as long
    // as the core receives bytes.
    core_.setLineObserver([this](const QString &text) { printLine(text); });
}

bool MonitorPrintout::feed(QByteArrayView bytes)
{
    // Slices the input into kChunkBytes pieces, so 600 bytes go in as 256, 256 and 88. The loop
    // stops at the first piece the core refuses, and any later feed does nothing.
    for (qsizetype at = 0; at < bytes.size() && !closed_; at += kChunkBytes) {
        if (!core_.receive(bytes.sliced(at, qMin(kChunkBytes, bytes.size() - at)))) {
            closed_ = true;
            print_(QStringLiteral("closed"));
        }
    }
    return !closed_;
}

void MonitorPrintout::printLine(const QString &text)
{
    print_(QStringLiteral("< ") + text);
    // takeChanges and takeHappenings empty the display's queues, so each change or happening is
    // printed only once, under the line that caused it.
    for (const auto &[name, value] : core_.display().takeChanges())
        print_(QStringLiteral("  ") + name + QStringLiteral(" = ") + value);
    for (const MonitorHappening &happening : core_.display().takeHappenings()) {
        switch (happening.kind) {
        case MonitorHappening::Kind::HistoryAdded:
            print_(QStringLiteral("  MemoHistory += ") + happening.text);
            break;
        case MonitorHappening::Kind::HistoryCleared:
            print_(QStringLiteral("  MemoHistory cleared"));
            break;
        case MonitorHappening::Kind::Sound:
            print_(QStringLiteral("  play ") + QLatin1String(monitorSoundName(happening.sound)));
            break;
        case MonitorHappening::Kind::NoDataAlarm:
            // No-data alarms are left out of the printout.
            break;
        }
    }
}

QStringList replayCapture(QByteArrayView capture, bool qebFamily, bool showAll, const QDateTime &now)
{
    // A manual clock that only moves when told to, so a replay does not depend on real elapsed
    // time.
    ManualClock clock;
    MonitorCore core(
        clock, [now] { return now; }, qebFamily);
    core.terminal().showAll = showAll;
    core.show();
    core.clearDisplay();
    core.display().settle();
    (void)core.display().takeHappenings();
    QStringList printed;
    // Created after that setup, so the line observer is registered only for the capture itself.
    MonitorPrintout printout(core, [&printed](const QString &line) { printed += line; });
    printout.feed(capture);
    return printed;
}

}  // namespace kavdex
