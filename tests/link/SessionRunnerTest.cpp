/*
 * Runs SessionRunner on its worker thread against the process-wide in-process module, reached
 * through the port name "sim". After a modem-mode session the runner keeps the line open, so the
 * next SMS session reuses it without a module restart. Any other session, openLine, closeKeptLine
 * or the runner's destruction lets the line go. lineFree tests this by attaching to the module.
 * Results arrive through the finished signal, and QTest::qWaitFor spins this thread's event loop
 * until they do.
 */
#include "base/TickClock.h"
#include "link/SessionRunner.h"
#include "link/TransferJob.h"
#include "sim/InProcessModule.h"
#include "sim/VirtualModule.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

// The upper bound for each wait on a session.
constexpr int kSessionLimitMs = 15000;

class NoPassword final : public PasswordProvider {
public:
    // Always gives the same password and never reports a failure.
    std::optional<QString> askPassword(QString * /*failure*/) override { return QStringLiteral("9152"); }
};

// A session's result, delivered queued to this thread: a signal spy would record it on the
// runner's worker while the test reads it here.
class SessionResult : public QObject {
public:
    explicit SessionResult(SessionRunner &runner)
    {
        // value is set only while this thread's event loop runs, which QTest::qWaitFor provides;
        // the signal's bool is ignored.
        connect(&runner, &SessionRunner::finished, this, [this](int result, bool) { value = result; });
    }
    std::optional<int> value;
};

// The line a modem session leaves open, on the process's virtual module and a manual clock.
class KeptLineTest : public ::testing::Test {
protected:
    KeptLineTest()
    {
        LoaderSettings settings;
        settings.identity.firmwareVersion[0] = 10;
        settings.identity.firmwareVersion[1] = 1;
        inProcessModule()->setLoaderSettings(settings);
        inProcessModule()->setModemSwitches({});
        job.sms = {QString(), QStringLiteral("600100200"), QStringLiteral("*A1")};
        runner.setJob(&job);
        // Every session gets a fresh ManualClock, so no session waits in real time.
        runner.setClockFactory([] { return std::make_unique<ManualClock>(); });
    }
    ~KeptLineTest() override
    {
        // Letting the line go first frees the module for the next test.
        runner.closeKeptLine();
        inProcessModule()->setLoaderSettings(LoaderSettings{});
    }

    int runSession(LinkAction action)
    {
        // A new receiver per call starts empty and is connected before start, so the result cannot
        // be missed.
        const SessionResult finished(runner);
        EXPECT_TRUE(runner.start(QStringLiteral("sim"), action));
        // On the manual clock a session may end before a wait could start.
        EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished.value.has_value(); }, kSessionLimitMs));
        // Waiting for the thread to stop as well means the next start will not find it still
        // running.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !runner.isRunning(); }, kSessionLimitMs));
        return finished.value.value_or(-1);
    }
    // Whether a port other than the runner's could open the line now.
    static bool lineFree()
    {
        // attach fails while another port, such as the runner's kept line, holds the module.
        if (!inProcessModule()->attach())
            return false;
        inProcessModule()->detach();
        return true;
    }
    static size_t smsCount() { return inProcessModule()->sentSms().size(); }

    NoPassword passwords;
    SessionMemory memory;
    TransferJob job;
    SessionRunner runner{passwords, memory};
};

TEST_F(KeptLineTest, ModemSessionKeepsThePortForTheNextSmsUntilClosed)
{
    const size_t before = smsCount();
    ASSERT_EQ(runSession(LinkAction::ModemMode), 1);
    EXPECT_TRUE(runner.lineKept());
    EXPECT_FALSE(lineFree());

    const int restarts = inProcessModule()->restarts();
    ASSERT_EQ(runSession(LinkAction::ModemMode), 1);
    // The restart count did not change, so the second session reused the open line without
    // resetting the module.
    EXPECT_EQ(inProcessModule()->restarts(), restarts);
    EXPECT_EQ(smsCount(), before + 2);

    runner.closeKeptLine();
    EXPECT_FALSE(runner.lineKept());
    EXPECT_TRUE(lineFree());
}

TEST_F(KeptLineTest, AnyOtherSessionClosesTheKeptLineAndStartsAfresh)
{
    ASSERT_EQ(runSession(LinkAction::ModemMode), 1);
    const int restarts = inProcessModule()->restarts();
    ASSERT_EQ(runSession(LinkAction::AskFirmware), 1);
    // The count rose: the new session restarted the module, which also left modem mode.
    EXPECT_GT(inProcessModule()->restarts(), restarts);
    EXPECT_FALSE(inProcessModule()->inModemMode());
    EXPECT_FALSE(runner.lineKept());
    EXPECT_TRUE(lineFree());
}

TEST_F(KeptLineTest, TheRunnersEndClosesTheKeptLine)
{
    {
        // The inner scope ends this runner at its closing brace, and its destruction must release
        // the line.
        SessionRunner ending(passwords, memory);
        ending.setJob(&job);
        ending.setClockFactory([] { return std::make_unique<ManualClock>(); });
        const SessionResult finished(ending);
        ASSERT_TRUE(ending.start(QStringLiteral("sim"), LinkAction::ModemMode));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return finished.value.has_value() && !ending.isRunning(); }, kSessionLimitMs));
        EXPECT_TRUE(ending.lineKept());
        EXPECT_FALSE(lineFree());
    }
    EXPECT_TRUE(lineFree());
}

TEST_F(KeptLineTest, OpenLineKeepsThePortOrSaysWhyNot)
{
    QString reason;
    ASSERT_TRUE(runner.openLine(QStringLiteral("sim"), &reason)) << reason.toStdString();
    EXPECT_TRUE(runner.lineKept());
    EXPECT_FALSE(lineFree());
    // The kept "sim" line is let go before the nonexistent path is tried, so nothing stays kept
    // after the failure.
    EXPECT_FALSE(runner.openLine(QStringLiteral("/nonexistent/ttyKAVDEX"), &reason));
    EXPECT_FALSE(reason.isEmpty());
    // The line to the other port was let go before the new one was tried.
    EXPECT_FALSE(runner.lineKept());
    EXPECT_TRUE(lineFree());
}

TEST_F(KeptLineTest, FailedModemSessionKeepsTheLineAsWell)
{
    // A SIM that needs its PUK makes the session return 0, but the line is still kept.
    inProcessModule()->setModemSwitches({.sim = SimCardState::PukRequired});
    ASSERT_EQ(runSession(LinkAction::ModemMode), 0);
    EXPECT_TRUE(runner.lineKept());
    runner.closeKeptLine();
    EXPECT_TRUE(lineFree());
}

}  // namespace
}  // namespace kavdex
