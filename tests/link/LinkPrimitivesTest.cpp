/*
 * Drives LinkPrimitives against a ScriptedPort on a ManualClock, so every wait runs in simulated
 * time and elapsed milliseconds can be checked exactly. The cases show waits counted in 100 ms
 * ticks from the call. They also cover readCom and readCom2 limits of 10000 and 800 ms, a
 * single-byte read that never waits, cancelling, refused writes, debug echo logging and the RTS
 * reset pulse.
 */
#include "link/LinkPrimitives.h"

#include "link/ByteStreamProtocol.h"
#include "link/DebugEcho.h"
#include "link/PortError.h"
#include "link/ScriptedPort.h"
#include "link/SessionLog.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace kavdex {
namespace {

// Declaration order matters: port and link take the clock, and link the port and log, by
// reference.
class LinkPrimitivesTest : public ::testing::Test {
protected:
    ManualClock clock;
    test::ScriptedPort port{clock};
    RecordingSessionLog log;
    LinkPrimitives link{port, clock, log};
};

struct WaitCase {
    const char *name;
    int limitTicks;
    qint64 arrivalMs;  // when the wanted byte comes; -1 never
    bool found;
    // Simulated milliseconds from the call to its return.
    qint64 endMs;
};

// Lets gtest print a case by its name.
void PrintTo(const WaitCase &c, std::ostream *out)
{
    *out << c.name;
}

class WaitForLimits : public LinkPrimitivesTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForLimits, CountsTicksFromItsStart)
{
    const WaitCase &c = GetParam();
    clock.advanceMs(1234);  // the limit runs from the call, not from any earlier moment
    if (c.arrivalMs >= 0)
        port.arriveAt(1234 + c.arrivalMs, QByteArray(1, '\x02'));
    EXPECT_EQ(link.waitFor(kStx, c.limitTicks), c.found);
    EXPECT_EQ(clock.nowMs() - 1234, c.endMs);
}

// Limit 0 stands for 100 ticks, so 10000 ms. A byte arriving at 501 ms misses a five-tick limit,
// and a wait returns as soon as its byte arrives.
INSTANTIATE_TEST_SUITE_P(Cases, WaitForLimits,
                         ::testing::Values(WaitCase{"zero_means_100_ticks", 0, -1, false, 10000},
                                           WaitCase{"zero_still_catches_late_byte", 0, 9900, true, 9900},
                                           WaitCase{"five_ticks", 5, -1, false, 500},
                                           WaitCase{"byte_just_after_limit_is_missed", 5, 501, false, 500},
                                           WaitCase{"byte_at_once", 100, 0, true, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinkPrimitivesTest, WaitForKeepsEveryByteUpToTheWantedOne)
{
    link.clearReceived();
    port.arriveAt(100, QByteArray("<ABC"));
    port.arriveAt(300, QByteArray(">tail"));
    // Returns at 300 ms, when '>' comes, after keeping both chunks up to it.
    EXPECT_TRUE(link.waitFor(kFrameEnd, 10));
    EXPECT_EQ(link.received(), QByteArray("<ABC>"));
    EXPECT_EQ(clock.nowMs(), 300);
    // The rest stays for the next read, and the received text grows until cleared.
    EXPECT_FALSE(link.waitFor(kFrameEnd, 1));
    EXPECT_EQ(link.received(), QByteArray("<ABC>tail"));
}

TEST_F(LinkPrimitivesTest, LineThatNeverFallsSilentCannotHoldAWaitBeyondItsLimit)
{
    // A byte every millisecond: the limit is measured by the clock, not by the line falling
    // silent.
    port.streamEndlessly('x', 1);
    EXPECT_FALSE(link.waitFor(kFrameEnd, 3));
    EXPECT_EQ(clock.nowMs(), 300);
    EXPECT_EQ(link.received().size(), 300);
}

TEST_F(LinkPrimitivesTest, ReadComAndReadCom2HaveTheirOwnLimits)
{
    EXPECT_EQ(link.readCom2(), std::nullopt);
    // Each read spends its whole limit when nothing arrives; readCom's 10000 ms comes on top of
    // the 800 already spent.
    EXPECT_EQ(clock.nowMs(), 800);
    EXPECT_EQ(link.readCom(), std::nullopt);
    EXPECT_EQ(clock.nowMs(), 10800);
    port.arriveAt(10850, QByteArray("\x06"));
    EXPECT_EQ(link.readCom2(), std::optional<quint8>(kAck));
}

TEST_F(LinkPrimitivesTest, ComReadStr1NeverWaits)
{
    QByteArray byte;
    // Returns how many bytes it took, 0 or 1, and leaves the rest of the input unread.
    EXPECT_EQ(link.ComReadStr1(byte), 0);
    port.arriveAt(0, QByteArray("ab"));
    EXPECT_EQ(link.ComReadStr1(byte), 1);
    EXPECT_EQ(byte, QByteArray("a"));
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_EQ(port.waits(), 0);
}

// A flag already set makes the wait return false without advancing the clock.
TEST_F(LinkPrimitivesTest, CancelEndsAWaitAtOnce)
{
    std::atomic<bool> cancel = true;
    link.setCancelFlag(&cancel);
    EXPECT_FALSE(link.waitFor(kStx, 100));
    EXPECT_EQ(clock.nowMs(), 0);
}

TEST_F(LinkPrimitivesTest, RefusedWriteIsAPortError)
{
    port.setWritesFail(true);
    EXPECT_THROW(link.ComWriteStr("R"), PortError);
}

// The byte arriving at 0 ms is logged only when waitFor reads it after debug is on. Writes before
// the first toggle and after the second leave no line.
TEST_F(LinkPrimitivesTest, EchoLinesOnlyWhileDebugIsOn)
{
    port.arriveAt(0, QByteArray("\x02"));
    link.ComWriteStr("R");
    EXPECT_TRUE(log.lines().isEmpty());

    EXPECT_TRUE(link.handleLogKey(kDebugEchoKey));
    link.ComWriteStr("R");
    EXPECT_TRUE(link.waitFor(kStx, 1));
    EXPECT_TRUE(link.handleLogKey(kDebugEchoKey));
    link.ComWriteStr("R");
    // A key other than kDebugEchoKey is not handled and leaves the echo state as it is.
    EXPECT_FALSE(link.handleLogKey('a'));
    EXPECT_FALSE(link.debugEcho());

    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("DEBUG ON"));
    // A time stamp, then %S for a sent byte or %R for a received one, its hex code and the
    // character itself.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d\\.\\d\\d\\d %S 0x52 R$")).match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d\\.\\d\\d\\d %R 0x02 \x02$")).match(lines[2]).hasMatch())
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("DEBUG OFF"));
}

struct ResetCase {
    const char *name;
    bool reverse;
    bool rtsSupported;
    // Port calls in order, each with the simulated millisecond it happened at.
    QStringList events;
};

void PrintTo(const ResetCase &c, std::ostream *out)
{
    *out << c.name;
}

class ResetPulse : public LinkPrimitivesTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetPulse, DrivesRtsAroundTheResetCommand)
{
    const ResetCase &c = GetParam();
    link.setReverseReset(c.reverse);
    // Without RTS support the port still records the setRts calls and pulseReset goes on
    // unchanged.
    port.setRtsSupported(c.rtsSupported);
    link.pulseReset();
    EXPECT_EQ(port.events(), c.events);
    EXPECT_EQ(port.written(), QByteArray("Z\r"));
    // A line without RTS is no failure: the log shows only the label line.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("                  INFO : Reset activated !")});
}

// RTS is raised, "Z" and a carriage return go out 10 ms later, and the input is purged at 20 ms.
// At 30 ms RTS drops and the input is purged again; reversed swaps the two RTS levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetPulse,
    ::testing::Values(
        ResetCase{"normal", false, true, {"rts 1 @0", "write Z\r @10", "purge @20", "rts 0 @30", "purge @30"}},
        ResetCase{"reversed", true, true, {"rts 0 @0", "write Z\r @10", "purge @20", "rts 1 @30", "purge @30"}},
        ResetCase{"no_rts_line", false, false, {"rts 1 @0", "write Z\r @10", "purge @20", "rts 0 @30", "purge @30"}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavdex
