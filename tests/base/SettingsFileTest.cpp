/*
 * Checks how SettingsFile finds, reads and saves KAVDEX2.INI, given a program directory and a user
 * directory. Each test builds both directories inside a fresh QTemporaryDir and writes the INI
 * bytes by hand with CRLF line ends. The tests cover several rules. A missing port key gives COM1.
 * A value in the user directory's file beats the program directory's. Saving rewrites the program
 * directory's file in place and keeps keys it does not own. A program directory that cannot be
 * written sends writePath to the user directory. The upload server is trimmed and read when it is
 * asked for, not when the object is built.
 */
#include "base/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// The parent directories are created first because prog/ and user/ do not exist in a new temporary
// directory. The ASSERT_TRUE only leaves this helper, so the calling test carries on after a
// failed open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// The file has a [SETTINGS] section but no port key, so the default COM1 is expected, while
// reverse_reset=1 still reads as true.
TEST(SettingsFile, WithoutThePortKeyThePortIsCom1)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("prog/KAVDEX2.INI")), "[SETTINGS]\r\nreverse_reset=1\r\n");
    // The user directory was never created, so only the program directory's file can supply
    // values.
    const SettingsFile settings(dir.filePath(QStringLiteral("prog")), dir.filePath(QStringLiteral("user")));
    EXPECT_EQ(settings.portName(), QStringLiteral("COM1"));
    EXPECT_TRUE(settings.storedReverseReset());
}

TEST(SettingsFile, SavesBesideTheProgramKeepingOtherKeys)
{
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("prog"));
    writeFile(prog + QStringLiteral("/KAVDEX2.INI"), "[SETTINGS]\r\nport=COM2\r\nother=x\r\n");
    const SettingsFile settings(prog, dir.filePath(QStringLiteral("user")));
    // save takes the port and the reverse-reset flag, and returns false on failure, which would
    // stop the test here.
    ASSERT_TRUE(settings.save(QStringLiteral("/dev/ttyUSB0"), true));
    EXPECT_EQ(settings.writePath(), QDir(prog).filePath(QStringLiteral("KAVDEX2.INI")));
    // The const object reports the saved port straight after save, with no new SettingsFile built.
    EXPECT_EQ(settings.portName(), QStringLiteral("/dev/ttyUSB0"));
    QFile file(settings.writePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The port value is replaced in place, other=x keeps its position, and the reverse_reset key,
    // absent before, is appended after the existing keys with the same CRLF ending.
    EXPECT_EQ(file.readAll(), QByteArray("[SETTINGS]\r\nport=/dev/ttyUSB0\r\nother=x\r\nreverse_reset=1\r\n"));
}

// Neither "not-there" nor "user" exists at construction, yet writePath already points into the
// user directory and save succeeds there.
TEST(SettingsFile, AnUnwritableProgramDirectoryMovesTheFileToTheUserDirectory)
{
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("not-there"));
    const QString user = dir.filePath(QStringLiteral("user"));
    const SettingsFile settings(prog, user);
    EXPECT_EQ(settings.writePath(), QDir(user).filePath(QStringLiteral("KAVDEX2.INI")));
    ASSERT_TRUE(settings.save(QStringLiteral("sim"), false));
    EXPECT_EQ(settings.portName(), QStringLiteral("sim"));
}

TEST(SettingsFile, TheUserFileHasTheLastWord)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("prog/KAVDEX2.INI")), "[SETTINGS]\r\nport=COM4\r\n");
    writeFile(dir.filePath(QStringLiteral("user/KAVDEX2.INI")), "[SETTINGS]\r\nport=COM5\r\n");
    // Both files set port, and the user file's COM5 wins over the program file's COM4.
    EXPECT_EQ(SettingsFile(dir.filePath(QStringLiteral("prog")), dir.filePath(QStringLiteral("user"))).portName(),
              QStringLiteral("COM5"));
    // An empty user directory string leaves only the program directory's file, so its COM4 is
    // read.
    EXPECT_EQ(SettingsFile(dir.filePath(QStringLiteral("prog")), QString()).portName(), QStringLiteral("COM4"));
}

TEST(SettingsFile, UploadServerIsReadFromItsKeyAndEmptyWhenUnset)
{
    QTemporaryDir dir;
    // Built before any INI exists, so no upload server is set and an empty string comes back.
    const SettingsFile unset(dir.filePath(QStringLiteral("prog")), dir.filePath(QStringLiteral("user")));
    EXPECT_TRUE(unset.uploadServer().isEmpty());
    // The file is written after construction, and the same object still sees it, so the key is
    // read at call time; the spaces around the value are trimmed.
    writeFile(dir.filePath(QStringLiteral("prog/KAVDEX2.INI")), "[SETTINGS]\r\nupload_server= 127.0.0.1:8080 \r\n");
    EXPECT_EQ(unset.uploadServer(), QStringLiteral("127.0.0.1:8080"));
}
