/*
 * Runs the built simulator program as a child process and checks its command line from outside.
 * The first line it prints is the device path it serves. `--link` places a symbolic link to that
 * path and removes it again on SIGTERM, while a plain file already at the link path makes it exit
 * with 1 and stay untouched. A missing option value or an unknown family number gives exit code 2,
 * and `--family` with `--state-dir` chooses the configuration image it leaves behind. The fixture
 * gives each test a fresh temporary directory and one QProcess.
 */
#include "link/CoreApplication.h"
#include "sim/SampleConfiguration.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class SimProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        kavdex::test::ensureCoreApplication();
        // If the temporary directory could not be made, every path built from it below would be
        // meaningless, so the test stops here.
        ASSERT_TRUE(dir.isValid());
    }

    QString start(const QStringList &arguments)
    {
        process.start(QStringLiteral(KAVDEX_SIM_PROGRAM), arguments);
        // Gives an empty string when the program does not start or prints nothing within 5 s of
        // each wait; otherwise its first output line without the line end, which the tests take as
        // the device path.
        if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000))
            return {};
        return QString::fromLocal8Bit(process.readLine()).trimmed();
    }

    QTemporaryDir dir;
    QProcess process;
};

TEST_F(SimProgram, PrintsThePathLinksItAndRemovesTheLinkWhenStopped)
{
    const QString link = dir.filePath(QStringLiteral("ttyKAVDEX"));
    const QString path = start({QStringLiteral("--link"), link});
    // The printed path must be a device node; if it is not, the failure shows the text that came
    // instead.
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/"))) << path.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), path);

    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    // SIGTERM must end the program normally with code 0 rather than kill it, otherwise the link
    // removal checked below would not have had a chance to run.
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // isSymLink rather than exists, so a dangling link left behind would still fail the check.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

TEST_F(SimProgram, LeavesAFileThatIsNoLinkAlone)
{
    const QString taken = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // Started without start(), since the program is expected to refuse and exit without printing a
    // path.
    process.start(QStringLiteral(KAVDEX_SIM_PROGRAM), {QStringLiteral("--link"), taken});
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 1);
    // The refusal on stderr must name the path it would not replace.
    EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError()).contains(taken));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
}

TEST_F(SimProgram, UnknownArgumentShowsTheUsage)
{
    // `--link` with no value after it is a usage error, exit code 2, and the usage text mentions
    // the option.
    process.start(QStringLiteral(KAVDEX_SIM_PROGRAM), {QStringLiteral("--link")});
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("--link"));
}

TEST_F(SimProgram, StartsProgrammedForTheFamilyAsked)
{
    const QString state = dir.filePath(QStringLiteral("state"));
    ASSERT_FALSE(
        start({QStringLiteral("--family"), QStringLiteral("3"), QStringLiteral("--state-dir"), state}).isEmpty());
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(5000));
    // After the stop, the state directory holds external.bin, and its first 5120 bytes must equal
    // the sample configuration of the Darso family, the one family 3 asks for.
    QFile external(state + QStringLiteral("/external.bin"));
    ASSERT_TRUE(external.open(QIODevice::ReadOnly));
    EXPECT_EQ(external.read(5120), kavdex::sampleConfiguration(kavdex::EditorFamily::Darso));

    QProcess refused;
    // Family 5 is refused with the usage exit code 2.
    refused.start(QStringLiteral(KAVDEX_SIM_PROGRAM), {QStringLiteral("--family"), QStringLiteral("5")});
    ASSERT_TRUE(refused.waitForFinished(5000));
    EXPECT_EQ(refused.exitCode(), 2);
}

}  // namespace
