/*
 * Tests for requestLowLatency and restoreLatency on a pseudo-terminal. A temporary directory is
 * passed as the sysfs root and holds "<tty name>/device/latency_timer". requestLowLatency returns
 * a LatencySetting whose inForce text describes what took effect and whose timerPath is set only
 * when the timer was rewritten. restoreLatency then puts the old value back. A last case opens a
 * SerialPort and reads its latencyText.
 */
#include "link/SerialLatency.h"

#include "base/TickClock.h"
#include "link/CoreApplication.h"
#include "link/PseudoTerminal.h"
#include "link/SerialPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace kavdex {
namespace {

// A pseudo-terminal as the port, and a sysfs of our own in which its "adapter" has a
// latency timer.
class SerialLatencyTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(sysfs.isValid());
        // O_NOCTTY keeps the slave from becoming the test's controlling terminal.
        fd = ::open(QFile::encodeName(pty.slavePath()).constData(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        // The canonical path resolves links, so the directory is named after the device itself,
        // for example "3" for /dev/pts/3.
        const QString name = QFileInfo(QFileInfo(pty.slavePath()).canonicalFilePath()).fileName();
        ASSERT_TRUE(QDir(sysfs.path()).mkpath(name + QStringLiteral("/device")));
        timerPath = sysfs.filePath(name + QStringLiteral("/device/latency_timer"));
        // The trailing newline matches how sysfs values are read; timer() trims it.
        setTimer("16\n");
    }
    void TearDown() override
    {
        if (fd >= 0)
            ::close(fd);
    }
    void setTimer(const QByteArray &value) const
    {
        QFile timer(timerPath);
        ASSERT_TRUE(timer.open(QIODevice::WriteOnly));
        timer.write(value);
    }
    QByteArray timer() const
    {
        QFile file(timerPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

    test::PseudoTerminal pty;
    QTemporaryDir sysfs;
    QString timerPath;
    int fd = -1;
};

TEST_F(SerialLatencyTest, TheTimerGoesToOneMillisecondAndBackWhileTheRefusedFlagIsToleratedAndSaid)
{
    // The timer must drop from 16 to 1, with the old value kept in the setting.
    const LatencySetting setting = requestLowLatency(fd, pty.slavePath(), sysfs.path());
    EXPECT_EQ(timer(), QByteArray("1"));
    EXPECT_FALSE(setting.lowLatencyFlagSet) << "a pseudo-terminal has no serial driver flags";
    EXPECT_EQ(setting.inForce,
              QStringLiteral("ASYNC_LOW_LATENCY nieobsługiwane przez sterownik, latency_timer 1 ms (było 16 ms)"));
    // Restoring must write back the remembered 16.
    restoreLatency(fd, setting);
    EXPECT_EQ(timer(), QByteArray("16"));
}

TEST_F(SerialLatencyTest, AMissingOrReadOnlyTimerIsLeftAlone)
{
    // No timer exists under this root, so the text names only the flag and timerPath stays empty.
    LatencySetting setting = requestLowLatency(fd, pty.slavePath(), sysfs.filePath(QStringLiteral("none")));
    EXPECT_EQ(setting.inForce, QStringLiteral("ASYNC_LOW_LATENCY nieobsługiwane przez sterownik"));
    EXPECT_TRUE(setting.timerPath.isEmpty());

    // The superuser ignores file permissions, so the read-only case cannot be set up.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes any file";
    // Owner read only: the timer can be read but not written.
    ASSERT_TRUE(QFile::setPermissions(timerPath, QFileDevice::ReadOwner));
    setting = requestLowLatency(fd, pty.slavePath(), sysfs.path());
    EXPECT_TRUE(setting.inForce.endsWith(QStringLiteral("latency_timer 16 ms (bez prawa zapisu)")))
        << setting.inForce.toStdString();
    EXPECT_TRUE(setting.timerPath.isEmpty());
    // A timer that cannot be written stays at 16.
    EXPECT_EQ(timer(), QByteArray("16"));
}

TEST(SerialPortLatency, APseudoTerminalOpensAndSaysWhichLatencyIsInForce)
{
    test::ensureCoreApplication();
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    SteadyClock clock;
    SerialPort port(pty.slavePath(), clock);
    QString error;
    ASSERT_TRUE(port.open(&error)) << error.toStdString();
    EXPECT_TRUE(port.latencyText().contains(QStringLiteral("ASYNC_LOW_LATENCY"))) << port.latencyText().toStdString();
    port.close();
    // Closing the port clears the latency text.
    EXPECT_TRUE(port.latencyText().isEmpty());
}

}  // namespace
}  // namespace kavdex
