/*
 * Checks portHolder, which names the process holding a serial device, using /proc, lock and device
 * paths built inside a temporary directory. SetUp creates the device and an unrelated file, then
 * three processes: 812 has both files open, 977 has none open and 1500 has only the other file. A
 * lock file naming a live process takes precedence; otherwise the holder is found from the open
 * descriptors under the proc directory.
 */
#include "link/PortHolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

// A /proc and a lock directory of our own around one adapter's device file.
class PortHolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        write(device(), "");
        write(QStringLiteral("other"), "");
        process(812, "ModemManager\n", {"other", "ttyUSB0"});
        process(977, "brltty\n", {});
        process(1500, "minicom\n", {"other"});
    }
    QString path(const QString &relative) const { return root.filePath(relative); }
    QString device() const { return QStringLiteral("ttyUSB0"); }
    void write(const QString &relative, const QByteArray &bytes) const
    {
        QDir(root.path()).mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void process(int pid, const QByteArray &comm, std::initializer_list<const char *> openFiles) const
    {
        const QString dir = QStringLiteral("proc/%1").arg(pid);
        write(dir + QStringLiteral("/comm"), comm);
        QDir(root.path()).mkpath(dir + QStringLiteral("/fd"));
        // Descriptors are numbered from 3 upward, and each one is a symlink to the opened file.
        int fd = 3;
        for (const char *file : openFiles)
            ASSERT_TRUE(QFile::link(path(QLatin1String(file)), path(dir + QStringLiteral("/fd/%1").arg(fd++))));
    }
    QString holder() const
    {
        return portHolder(path(device()), path(QStringLiteral("proc")), path(QStringLiteral("lock")));
    }

    QTemporaryDir root;
};

TEST_F(PortHolderTest, TheProcessWithTheDeviceOpenIsNamed)
{
    EXPECT_EQ(holder(), QStringLiteral("ModemManager (PID 812)"));
}

TEST_F(PortHolderTest, ALockFileNamesItsOwnerFirst)
{
    const struct {
        const char *name;
        QByteArray lock;
        QString holder;
    } cases[] = {
        {"text line", "977\nbrltty\nhost\n", QStringLiteral("brltty (PID 977)")},
        {"padded", "       977\n", QStringLiteral("brltty (PID 977)")},
        {"binary pid", QByteArray("\xd1\x03\x00\x00", 4), QStringLiteral("ModemManager (PID 812)")},
        {"gone owner", "4242\n", QStringLiteral("ModemManager (PID 812)")},
    };
    // A text PID, padded or not, names its process even though 977 has no descriptors. Raw bytes,
    // or a PID with no proc entry, fall back to the descriptor scan.
    for (const auto &c : cases) {
        write(QStringLiteral("lock/LCK..ttyUSB0"), c.lock);
        EXPECT_EQ(holder(), c.holder) << c.name;
    }
}

TEST_F(PortHolderTest, NobodyOrNoDeviceNamesNobody)
{
    // With 812 gone, no process has the device open, because 1500 holds only the other file.
    QDir(path(QStringLiteral("proc/812"))).removeRecursively();
    EXPECT_EQ(holder(), QString());
    // A device that does not exist has no holder.
    EXPECT_EQ(portHolder(path(QStringLiteral("ttyUSB9")), path(QStringLiteral("proc")), path(QStringLiteral("lock"))),
              QString());
}

}  // namespace
}  // namespace kavdex
