/*
 * Drives a MonitorCore over a SimPort to the virtual module on a manual clock, and checks the
 * status output the module produces when left alone after a reset. The tests cover history lines
 * for events, a call and an SMS, answers to the monitor's commands, and silence once the loader is
 * spoken to. They also cover reports resuming after a restart, pin faults that close the monitor,
 * and JSON messages in `qeb` mode. start() wires the module, core and line together and pulses the
 * reset, then run() pumps the bytes read from the line into the core until the simulated clock
 * reaches the target.
 */
#include "base/TickClock.h"
#include "monitor/MonitorCore.h"
#include "monitor/MonitorLine.h"
#include "sim/SimPort.h"
#include "sim/VirtualModule.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

namespace kavdex {
namespace {

// A monitor on the virtual module's line after the module was reset and left alone, as
// after a configuration write.
class StatusOutputTest : public testing::Test {
protected:
    // Must be called before run(), history() or value(), since core and line are null until then;
    // a second call replaces both, which the pin-fault test does once per fault.
    void start(VirtualModuleSettings settings = {}, bool qeb = false)
    {
        module->setSettings(settings);
        // The monitor's wall clock is pinned, so the times it shows do not depend on when the test
        // runs.
        core = std::make_unique<MonitorCore>(
            clock, [] { return QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45)); }, qeb);
        line = std::make_unique<MonitorLine>(std::make_unique<SimPort>(module, clock), clock, false);
        QString error;
        // If the line does not open, the test stops and shows the line's error text.
        ASSERT_TRUE(line->open(&error)) << error.toStdString();
        // The reset line is raised and dropped at the same simulated instant, which resets the
        // module so that it boots and, left alone, begins its status output.
        module->setResetLine(true, clock.nowMs());
        module->setResetLine(false, clock.nowMs());
        core->show();
        // The happenings from showing and clearing the display are taken and dropped, so history()
        // later sees only what the run produced.
        core->clearDisplay();
        (void)core->display().takeHappenings();
    }
    // Runs the monitor's receive loop for that much simulated time; false when it closed.
    bool run(qint64 ms)
    {
        // Nothing in the loop moves the manual clock itself; the loop ends only because reading
        // the line advances it.
        const qint64 end = clock.nowMs() + ms;
        while (clock.nowMs() < end) {
            const QByteArray bytes = line->read();
            // Empty reads are skipped. A false from receive() means the monitor closed, as it does
            // on a pin fault.
            if (!bytes.isEmpty() && !core->receive(bytes))
                return false;
        }
        return true;
    }
    QStringList history()
    {
        QStringList texts;
        // Happenings are taken out, so each call returns only the history lines added since the
        // previous take.
        for (const MonitorHappening &h : core->display().takeHappenings()) {
            if (h.kind == MonitorHappening::Kind::HistoryAdded)
                texts += h.text;
        }
        return texts;
    }
    QString value(const char *item) const { return core->display().value(QLatin1String(item)); }

    ManualClock clock;
    // Shared because the SimPort holds the module while the test goes on setting it up and
    // inspecting it.
    std::shared_ptr<VirtualModule> module = std::make_shared<VirtualModule>();
    std::unique_ptr<MonitorCore> core;
    std::unique_ptr<MonitorLine> line;
};

TEST_F(StatusOutputTest, ALeftAloneModuleReportsSnapshotsEventsACallAndAnSms)
{
    start();
    // At 900 ms the module has not begun reporting; by 12.9 s it has.
    ASSERT_TRUE(run(900));
    EXPECT_FALSE(module->reportingStatus());
    ASSERT_TRUE(run(12000));
    EXPECT_TRUE(module->reportingStatus());
    EXPECT_EQ(value("labelReset"), QStringLiteral("Podłączenie zasilania"));
    EXPECT_EQ(value("sim"), QStringLiteral("OK"));
    EXPECT_TRUE(value("ac").endsWith(QLatin1Char('V')));
    EXPECT_EQ(value("in1.state"), QStringLiteral("2"));
    // The history must include the call, the SMS text and a timestamped AC alarm event.
    const QStringList texts = history();
    EXPECT_TRUE(texts.contains(QStringLiteral("CALL FROM : +48600100200")));
    EXPECT_TRUE(texts.contains(QStringLiteral("SMS TEXT : STATUS")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2024-05-17 12:30:00 AC - ALARM")));
    EXPECT_FALSE(core->terminal().gpsMemo.isEmpty());
}

TEST_F(StatusOutputTest, TheFirmwareAnswersTheMonitorsCommands)
{
    start();
    // The log of the first 1.5 s is dropped, so only the answers to the three commands below are
    // looked at.
    ASSERT_TRUE(run(1500));
    (void)core->log().takeUnread();
    for (const QString &command : {MonitorCore::selfTestCommand(), MonitorCore::addTagsCommand(),
                                   MonitorCore::clockCommand(QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45)))})
        ASSERT_TRUE(line->write((command + QStringLiteral("\r\n")).toLatin1()));
    ASSERT_TRUE(run(100));
    // Only log lines containing " 13 " are kept. One of them must carry the self-test result, and
    // three must end in "13 OK", one for each command sent.
    const QStringList log = core->log().takeUnread().filter(QStringLiteral(" 13 "));
    EXPECT_TRUE(log.filter(QStringLiteral("SELFTEST: OK")).size() == 1) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.filter(QRegularExpression(QStringLiteral("13 OK$"))).size(), 3);
}

TEST_F(StatusOutputTest, ASessionThatSpeaksToTheLoaderGetsNoStatusOutput)
{
    start();
    // A single R written right after the reset, before any status output, keeps the module from
    // reporting for the whole 5 s.
    ASSERT_TRUE(line->write("R"));
    ASSERT_TRUE(run(5000));
    EXPECT_FALSE(module->reportingStatus());
}

TEST_F(StatusOutputTest, RestartCommandsAndThePulseStartTheReportsAgain)
{
    start();
    ASSERT_TRUE(run(3000));
    QString error;
    // restart() stops the reports at once, and within 1.5 s of simulated time they must start
    // again.
    ASSERT_TRUE(line->restart(&error));
    EXPECT_FALSE(module->reportingStatus());
    ASSERT_TRUE(run(1500));
    EXPECT_TRUE(module->reportingStatus());
}

TEST_F(StatusOutputTest, PinFaultsCloseTheMonitorAndTheModuleStaysInReset)
{
    // Each fault gets its own start(); WrongPin must give pin error state 1 and BlockedSim must
    // give state 2.
    for (const auto &[fault, state] : {std::pair{StatusFault::WrongPin, 1}, std::pair{StatusFault::BlockedSim, 2}}) {
        VirtualModuleSettings settings;
        settings.statusFault = fault;
        start(settings);
        // run() returning false means the monitor closed on the fault within 5 s.
        ASSERT_FALSE(run(5000));
        EXPECT_EQ(core->pinErrorState(), state);
        line->holdInReset();
        EXPECT_TRUE(module->heldInReset());
        EXPECT_FALSE(module->reportingStatus());
        // The line is closed and the reset released so that the next start() can open a new port,
        // since the module takes one port at a time.
        line->close();
        module->setResetLine(false, clock.nowMs());
    }
}

TEST_F(StatusOutputTest, AQebModuleSendsJsonMessagesOfEveryType)
{
    VirtualModuleSettings settings;
    settings.qebStatus = true;
    // Both the module and the monitor core are put in `qeb` mode.
    start(settings, true);
    ASSERT_TRUE(run(5000));
    // Each message type lands in statusRows at index type + 9, and that row must carry "D:<type>
    // ".
    for (const int type : {1, 2, 7, 13, 16, 19, 20, 21, 23, 24, 25})
        EXPECT_TRUE(core->terminal().statusRows[type + 9].contains(QStringLiteral("D:%1 ").arg(type))) << type;
    EXPECT_TRUE(core->log().takeUnread().filter(QStringLiteral("JSON ERROR")).isEmpty());
    // The main state carried by the messages must appear in the display's grid item (2, 0).
    EXPECT_EQ(core->display().value(gridItem(2, 0)), QStringLiteral("Main state   : Armed"));
}

}  // namespace
}  // namespace kavdex
