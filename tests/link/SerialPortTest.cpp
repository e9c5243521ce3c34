/*
 * Tests SerialPort on a real pseudo-terminal with a SteadyClock, partly through LinkPrimitives and
 * a RecordingSessionLog. The cases show that writes reach the master side and that waitFor gathers
 * input up to the frame end. Others cover a reset without an RTS line, and a purge that drops only
 * input. A hang-up must raise PortError quickly and set lineLost. The remaining cases check that a
 * second open is refused, and the messages for a denied or missing device.
 */
#include "link/SerialPort.h"

#include "base/TickClock.h"
#include "link/CoreApplication.h"
#include "link/LinkPrimitives.h"
#include "link/PortError.h"
#include "link/PseudoTerminal.h"
#include "link/SessionLog.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace kavdex {
namespace {

class SerialPortOnPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(pty.ok());
    }

    test::PseudoTerminal pty;
    SteadyClock clock;
};

TEST_F(SerialPortOnPty, RoundTripThroughThePrimitives)
{
    SerialPort port(pty.slavePath(), clock);
    QString error;
    ASSERT_TRUE(port.open(&error)) << error.toStdString();
    RecordingSessionLog log;
    LinkPrimitives link(port, clock, log);

    link.ComWriteStr("R");
    EXPECT_EQ(pty.receive(1, 2000), QByteArray("R"));
    pty.send(QByteArray("\x01\x80<x>"));
    // Clearing first makes received() hold only the answer sent just above.
    link.clearReceived();
    // The frame end arrives at once, so the wait ends well inside its 20 ticks, and the binary
    // bytes before it are kept too.
    EXPECT_TRUE(link.waitFor(kFrameEnd, 20));
    EXPECT_EQ(link.received(), QByteArray("\x01\x80<x>"));
    port.close();
    EXPECT_FALSE(port.isOpen());
}

TEST_F(SerialPortOnPty, ResetWithoutRtsStillSendsTheCommandAndLogsNoError)
{
    SerialPort port(pty.slavePath(), clock);
    ASSERT_TRUE(port.open(nullptr));
    RecordingSessionLog log;
    LinkPrimitives link(port, clock, log);
    // A pseudo-terminal has no RTS line, yet pulseReset still writes "Z\r" and logs only the INFO
    // line.
    link.pulseReset();
    EXPECT_EQ(pty.receive(2, 2000), QByteArray("Z\r"));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("                  INFO : Reset activated !")});
}

TEST_F(SerialPortOnPty, PurgeKeepsWrittenBytesAndDropsWaitingInput)
{
    SerialPort port(pty.slavePath(), clock);
    ASSERT_TRUE(port.open(nullptr));
    pty.send(QByteArray("stale"));
    // Gives the stale bytes time to reach the slave before the purge.
    clock.sleepMs(50);
    const QByteArray request(300, 'A');
    ASSERT_TRUE(port.write(request));
    // The purge must drop the stale input without discarding the 300 bytes queued for output.
    port.purge();
    EXPECT_EQ(pty.receive(request.size(), 2000), request);
    EXPECT_TRUE(port.read(16).isEmpty());
    pty.send(QByteArray("\x02"));
    ASSERT_TRUE(port.waitForReadyRead(2000));
    EXPECT_EQ(port.read(16), QByteArray("\x02"));
}

TEST_F(SerialPortOnPty, AHungUpLineEndsTheWaitAtOnceAsAPortError)
{
    SerialPort port(pty.slavePath(), clock);
    ASSERT_TRUE(port.open(nullptr));
    RecordingSessionLog log;
    LinkPrimitives link(port, clock, log);
    EXPECT_FALSE(port.lineLost());
    // Closing both ends of the pair leaves the slave side hung up.
    pty.hangUp();
    const qint64 start = clock.nowMs();
    try {
        link.waitFor(kFrameEnd, kDefaultWaitTicks);
        ADD_FAILURE() << "the wait ran to its limit";
    } catch (const PortError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("zostało zerwane"))) << error.message().toStdString();
    }
    // Noticed within a tick or two, not after the wait's ten seconds.
    EXPECT_LT(clock.nowMs() - start, 3 * kTickMs);
    EXPECT_TRUE(port.lineLost());
    port.close();
    // Closing clears lineLost, so a reopened port starts afresh.
    EXPECT_FALSE(port.lineLost());
}

TEST_F(SerialPortOnPty, SecondOpenFindsThePortInUse)
{
    SerialPort first(pty.slavePath(), clock);
    ASSERT_TRUE(first.open(nullptr));
    SerialPort second(pty.slavePath(), clock);
    QString error;
    // The first port still holds the device, so the second open fails and names the holder.
    EXPECT_FALSE(second.open(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("zajęty przez inny program"))) << error.toStdString();
    // The holder here is this very process.
    EXPECT_TRUE(error.contains(QStringLiteral("(PID %1)").arg(::getpid()))) << error.toStdString();
    first.close();
    // Once the first port closes, the same object opens.
    EXPECT_TRUE(second.open(&error)) << error.toStdString();
}

TEST_F(SerialPortOnPty, DeniedPortNamesItsGroup)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may open any device";
    // Mode 0 removes all permissions from the slave device.
    ASSERT_EQ(::chmod(QFile::encodeName(pty.slavePath()).constData(), 0), 0);
    SerialPort port(pty.slavePath(), clock);
    QString error;
    EXPECT_FALSE(port.open(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("należy do grupy"))) << error.toStdString();
}

TEST(SerialPort, MissingPortSaysSo)
{
    test::ensureCoreApplication();
    SteadyClock clock;
    SerialPort port(QStringLiteral("ttyKavdexMissing7"), clock);
    QString error;
    EXPECT_FALSE(port.open(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("ttyKavdexMissing7 nie istnieje"))) << error.toStdString();
    // An unopened port refuses writes and reads nothing.
    EXPECT_FALSE(port.write("R"));
    EXPECT_TRUE(port.read(1).isEmpty());
}

}  // namespace
}  // namespace kavdex
