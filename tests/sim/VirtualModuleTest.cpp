/*
 * Checks the VirtualModule's loader behaviour by feeding it bytes at given times and asking when
 * output is due. It then checks the same behaviour through a SimPort driven by LinkPrimitives on a
 * manual clock. A Z followed by CR brings STX once the boot delay has passed. An asserted reset
 * line holds the module and restarts its boot at release, a purge drops only output already due,
 * and one port at a time may attach.
 */
#include "sim/VirtualModule.h"

#include "base/TickClock.h"
#include "link/LinkPrimitives.h"
#include "link/SessionLog.h"
#include "sim/SimPort.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

TEST(VirtualModule, AnswersTheResetCommandWithStxOnceBooted)
{
    // Boot delay of 50 ms: the command completed at 110 makes STX due at 160, so there is still
    // none at 159.
    VirtualModule module({/*bootDelayMs=*/50});
    module.feed("xZ", 100);
    module.feed("\r", 110);
    EXPECT_FALSE(module.hasOutput(159));
    EXPECT_EQ(module.nextOutputMs(), std::optional<qint64>(160));
    EXPECT_EQ(module.takeOutput(160, 16), QByteArray("\x02"));
    EXPECT_EQ(module.nextOutputMs(), std::nullopt);
    // A lone CR or Z is no command.
    module.feed("Z Z\n\r", 200);
    EXPECT_EQ(module.nextOutputMs(), std::nullopt);
}

TEST(VirtualModule, HeldInResetWhileRtsIsOnAndStartsAtItsRelease)
{
    VirtualModule module({50});
    module.setResetLine(true, 0);
    // A command fed while reset is held is lost.
    module.feed("Z\r", 10);
    EXPECT_EQ(module.nextOutputMs(), std::nullopt);
    // Release at 30 plus the 50 ms boot puts the output at 80.
    module.setResetLine(false, 30);
    EXPECT_EQ(module.nextOutputMs(), std::optional<qint64>(80));
    // Reset asserted again before the loader spoke: nothing comes.
    module.setResetLine(true, 60);
    EXPECT_EQ(module.nextOutputMs(), std::nullopt);
}

TEST(VirtualModule, PurgeDropsOnlyWhatHasArrived)
{
    VirtualModule module({50});
    module.feed("Z\r", 0);
    // Purging at 49, one millisecond before the STX is due, keeps it. Purging at 150, when the
    // second STX becomes due, drops it.
    module.discardOutput(49);
    EXPECT_EQ(module.takeOutput(50, 1), QByteArray("\x02"));
    module.feed("Z\r", 100);
    module.discardOutput(150);
    EXPECT_FALSE(module.hasOutput(1000));
}

TEST(VirtualModule, OnePortAtATime)
{
    VirtualModule module;
    EXPECT_TRUE(module.attach());
    EXPECT_FALSE(module.attach());
    module.detach();
    EXPECT_TRUE(module.attach());
}

class SimPortSession : public ::testing::Test {
protected:
    ManualClock clock;
    std::shared_ptr<VirtualModule> module = std::make_shared<VirtualModule>();
    // Declared after clock and module because they are built from them, and members are
    // constructed in declaration order.
    SimPort port{module, clock};
    RecordingSessionLog log;
    LinkPrimitives link{port, clock, log};
};

TEST_F(SimPortSession, ResetPulseBringsTheLoadersStx)
{
    ASSERT_TRUE(port.open(nullptr));
    link.pulseReset();
    link.clearReceived();
    EXPECT_TRUE(link.waitFor(kStx, 100));
    EXPECT_EQ(link.received(), QByteArray("\x02"));
    // Pulse of 30 ms, then the module's boot time; no wall-clock time passed.
    EXPECT_EQ(clock.nowMs(), 30 + module->settings().bootDelayMs);
}

TEST_F(SimPortSession, ReversedResetLeavesTheModuleHeldInReset)
{
    ASSERT_TRUE(port.open(nullptr));
    link.setReverseReset(true);
    link.pulseReset();
    EXPECT_FALSE(link.waitFor(kStx, 0));
    // With the reset reversed the module stays held, and the clock must stand at the 30 ms pulse
    // plus 10000 ms afterwards.
    EXPECT_EQ(clock.nowMs(), 30 + 10000);
}

TEST_F(SimPortSession, SecondPortOnTheSameModuleIsRefused)
{
    ASSERT_TRUE(port.open(nullptr));
    SimPort other(module, clock);
    QString error;
    EXPECT_FALSE(other.open(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("sim jest zajęty"))) << error.toStdString();
    port.close();
    EXPECT_TRUE(other.open(&error));
    // After close(), writes through the first port fail even though the module is now attached to
    // the other port.
    EXPECT_FALSE(port.write("R"));
}

}  // namespace
}  // namespace kavdex
