#pragma once

#include "base/TickClock.h"
#include "monitor/MonitorCore.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>

namespace kavdex {

// A monitor shown and cleared as the window does it, on a manual clock and a local time
// fixed at Friday 2024-05-17 12:30:45.
class MonitorFixture : public ::testing::Test {
protected:
    explicit MonitorFixture(bool qeb = false)
        : core(
            clock, [this] { return localTime; }, qeb)
    {
        core.show();
        core.clearDisplay();
        core.display().settle();
        (void)core.display().takeHappenings();
        core.terminal().logLines.clear();
    }

    // Bytes as they come from the port; false when the monitor closed.
    bool feed(const QByteArray &bytes) { return core.receive(bytes); }
    // One line with CR LF.
    bool line(const QString &text) { return feed(text.toLatin1() + "\r\n"); }
    [[nodiscard]] QString value(const char *item) const { return core.display().value(QLatin1String(item)); }
    [[nodiscard]] QString hint(const char *item) const { return core.display().hint(QLatin1String(item)); }
    [[nodiscard]] QStringList history()
    {
        QStringList texts;
        for (const MonitorHappening &h : core.display().takeHappenings()) {
            if (h.kind == MonitorHappening::Kind::HistoryAdded)
                texts += h.text;
        }
        return texts;
    }

    ManualClock clock;
    QDateTime localTime{QDate(2024, 5, 17), QTime(12, 30, 45)};
    MonitorCore core;
};

class QebMonitorFixture : public MonitorFixture {
protected:
    QebMonitorFixture() : MonitorFixture(true) {}
};

}  // namespace kavdex
