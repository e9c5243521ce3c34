/*
 * Runs kavdex-cli end to end against kavdex-sim, which opens a pseudo-terminal and prints its name
 * as its first line of output. The fixture starts the sim with a state directory inside a
 * temporary directory, keeps the port name, and runs one CLI process per command with --port
 * prepended. The tests check exit codes: 0 for success, 1 for a failed session and 2 for a refused
 * command. They also check the files the CLI writes, or the module state the sim leaves in
 * state/external.bin once it has been stopped. A subclass paces the sim at a serial speed, so that
 * an interrupt can land in the middle of a read.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

#include <csignal>

namespace {

// kavdex-sim on a pseudo-terminal, and kavdex-cli talking to it through that terminal.
class CliAgainstSim : public testing::Test {
protected:
    // The sim's state directory lives in the temporary directory, so every test starts from a
    // module the sim creates fresh, and simArguments lets subclasses add switches.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        sim.setProgram(QStringLiteral(KAVDEX_SIM_PATH));
        sim.setArguments(QStringList{QStringLiteral("--state-dir"), dir.filePath(QStringLiteral("state"))}
                         + simArguments());
        sim.start();
        ASSERT_TRUE(sim.waitForStarted(5000));
        // The port name is only known once the sim prints it, so the first line is awaited before
        // it is read, and an empty name fails the setup.
        ASSERT_TRUE(sim.waitForReadyRead(5000));
        port = QString::fromLocal8Bit(sim.readLine()).trimmed();
        ASSERT_FALSE(port.isEmpty());
    }
    void TearDown() override
    {
        sim.terminate();
        sim.waitForFinished(5000);
    }

    // Returns -1 if the CLI has not ended within 60 seconds, otherwise its exit code; standard
    // output is handed back only when a buffer is given, and standard error is never captured.
    int cli(const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(KAVDEX_CLI_PATH), QStringList{QStringLiteral("--port"), port} + arguments);
        if (!process.waitForFinished(60000))
            return -1;
        if (output != nullptr)
            *output = process.readAllStandardOutput();
        return process.exitCode();
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The hook for subclasses; the base fixture adds no switches.
    virtual QStringList simArguments() const { return {}; }

    QTemporaryDir dir;
    QProcess sim;
    QString port;
};

// Appends a zero byte and then the 16-bit sum of all image bytes, high byte first, with the sum
// wrapping modulo 65536. For example, the bytes FF 02 sum to 0x0101, so 00 01 01 is appended.
QByteArray binaryConfigFile(const QByteArray &image)
{
    quint16 sum = 0;
    for (const char byte : image)
        sum = static_cast<quint16>(sum + static_cast<quint8>(byte));
    QByteArray file = image;
    file.append('\0');
    file.append(static_cast<char>(sum >> 8));
    file.append(static_cast<char>(sum & 0xFF));
    return file;
}

// The module's configuration as kavdex-sim keeps it in its state directory, after it has ended.
QByteArray moduleConfiguration(QProcess &sim, const QTemporaryDir &dir)
{
    // The sim is stopped before its state file is read, so the bytes are those it kept at the end;
    // at most 5120 bytes are returned, and an empty array if the file cannot be opened.
    sim.terminate();
    sim.waitForFinished(5000);
    QFile external(dir.filePath(QStringLiteral("state/external.bin")));
    return external.open(QIODevice::ReadOnly) ? external.read(5120) : QByteArray();
}

// Positions in the 5120-byte image: the 19-character time stamp at 103 ends exactly where the
// 30-byte, zero-padded file name begins, at 122.
constexpr int kStampOffset = 103;
constexpr int kStampWidth = 19;
constexpr int kNameOffset = 122;
constexpr int kNameWidth = 30;

// "&Otwórz" x.bCFG then "Programuj": the module gets the file's name and the time of sending,
// and otherwise the file's configuration.
TEST_F(CliAgainstSim, ABinaryFileIsSentUnderItsNameWithAFreshStamp)
{
    // A configuration read from the module gives a valid image to edit.
    ASSERT_EQ(cli({QStringLiteral("read-config"), path("old.bCFG")}), 0);
    QFile old(path("old.bCFG"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Keeps only the 5120-byte image and drops the bytes trailing it, so that binaryConfigFile can
    // add a sum matching the edits.
    QByteArray image = old.readAll().left(5120);
    old.close();
    // A stale stamp and a foreign name are planted so that the test can see both being replaced on
    // sending.
    image.replace(kStampOffset, kStampWidth, "2001-02-03 04:05:06");
    image.replace(kNameOffset, kNameWidth, QByteArray("inny.orv").leftJustified(kNameWidth, '\0'));
    QFile file(path("x.bCFG"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(binaryConfigFile(image));
    file.close();

    // The stamp has whole-second resolution, so one second of margin is allowed on each side of
    // the write.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_EQ(cli({QStringLiteral("write-config"), path("x.bCFG")}), 0);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const QByteArray module = moduleConfiguration(sim, dir);
    ASSERT_EQ(module.size(), 5120);
    EXPECT_EQ(module.mid(kNameOffset, kNameWidth), QByteArray("x.bCFG").leftJustified(kNameWidth, '\0'));
    const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(module.mid(kStampOffset, kStampWidth)),
                                                  QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_TRUE(stamp >= before && stamp <= after) << module.mid(kStampOffset, kStampWidth).toStdString();
    // Apart from the stamp and the name, the module must hold exactly the edited image, both
    // before and after those two fields.
    EXPECT_EQ(module.left(kStampOffset), image.left(kStampOffset));
    EXPECT_EQ(module.mid(kNameOffset + kNameWidth), image.mid(kNameOffset + kNameWidth));
}

// A text configuration is read, written back and read again. Writing a file that does not exist
// ends with 2, the same code a refused command gets, rather than 1 for a failed session.
TEST_F(CliAgainstSim, TextConfigurationFileGoesThroughTheEditorValues)
{
    ASSERT_EQ(cli({QStringLiteral("read-config"), path("module.orv")}), 0);
    QFile text(path("module.orv"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // As "Zapisz" names it: the file's own name, not the editor's "new.orv".
    EXPECT_TRUE(text.readAll().contains("ORIGINAL_FILE_NAME=module.orv\r\n"));
    ASSERT_EQ(cli({QStringLiteral("write-config"), path("module.orv")}), 0);
    ASSERT_EQ(cli({QStringLiteral("read-config"), path("again.orv")}), 0);
    EXPECT_EQ(cli({QStringLiteral("write-config"), path("missing.orv")}), 2);
}

TEST_F(CliAgainstSim, CountersAreWrittenAndPrinted)
{
    // Five values are given: "abc" is stored as 0, while 4294967295, the largest 32-bit value, and
    // 65536 pass unchanged.
    ASSERT_EQ(cli({QStringLiteral("write-counters"), QStringLiteral("0"), QStringLiteral("4294967295"),
                   QStringLiteral("abc"), QStringLiteral("7"), QStringLiteral("65536")}),
              0);
    QByteArray output;
    ASSERT_EQ(cli({QStringLiteral("read-counters")}, &output), 0);
    // Only the tail is compared, because the session log comes before the printed counters on
    // standard output.
    EXPECT_TRUE(output.endsWith("\n0\n4294967295\n0\n7\n65536\n")) << output.right(80).toStdString();
}

TEST_F(CliAgainstSim, EventsAreSavedAsTheHistoryTextFileOfTheFamily)
{
    // Splits the saved file on '\n', so that each line keeps the '\r' of its CRLF, and requires
    // the file to end with a newline, which leaves an empty last piece.
    const auto savedLines = [this](const char *name) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        EXPECT_TRUE(lines.takeLast().isEmpty());
        return lines;
    };
    ASSERT_EQ(cli({QStringLiteral("read-events"), path("events.txt")}), 0);
    const QList<QByteArray> ring = savedLines("events.txt");
    // Six preamble lines, then the column header at index 6 and the 200 slots of the ring after
    // it.
    ASSERT_EQ(ring.size(), 6 + 201);
    EXPECT_EQ(ring[1], "Firmware      : 04.01 f22\r");
    EXPECT_EQ(ring[2], "Numer seryjny : 0000012345\r");
    // A framed module reports no write index: row 1 is slot 199, the newest record (slot 169) row 31.
    EXPECT_TRUE(ring[6 + 31].startsWith("|031 |2024-04-04 16:39:13|")) << ring[37].toStdString();

    // --family 4 selects the QEB layout, whose grid has 24575 rows after the header.
    ASSERT_EQ(cli({QStringLiteral("--family"), QStringLiteral("4"), QStringLiteral("read-events"), path("qeb.txt")}),
              0);
    const QList<QByteArray> qeb = savedLines("qeb.txt");
    ASSERT_EQ(qeb.size(), 6 + 24576);
    EXPECT_TRUE(qeb[6 + 1].startsWith("|1     |2024-03-30 22:15:00|")) << qeb[7].toStdString();
}

TEST_F(CliAgainstSim, AFailedReadLeavesNoFile)
{
    // Without --yes nothing happens; with it the configuration is gone and cannot be read.
    EXPECT_EQ(cli({QStringLiteral("clear-password")}), 2);
    ASSERT_EQ(cli({QStringLiteral("clear-password"), QStringLiteral("--yes")}), 0);
    // Exit code 1 marks a failed session, and the output file must not be created even partially.
    EXPECT_EQ(cli({QStringLiteral("read-config"), path("none.bCFG")}), 1);
    EXPECT_FALSE(QFile::exists(path("none.bCFG")));
}

// A module paced at the wire's speed, so that a long read is still running when it is stopped.
class CliAgainstPacedSim : public CliAgainstSim {
protected:
    // At 115200 bps a long read lasts long enough for the interrupt to reach it.
    QStringList simArguments() const override { return {QStringLiteral("--baud"), QStringLiteral("115200")}; }
};

TEST_F(CliAgainstPacedSim, CtrlCStopsBetweenPagesResetsTheModuleAndWritesNothing)
{
    QProcess process;
    process.start(QStringLiteral(KAVDEX_CLI_PATH),
                  {QStringLiteral("--port"), port, QStringLiteral("read-ext-memory"), path("ext.txt")});
    ASSERT_TRUE(process.waitForStarted(5000));
    // Well into the pages: identification and log-in take well under a second.
    QByteArray log;
    // Standard output is gathered until the page-size line shows that paging has begun, or until 5
    // seconds pass without output.
    while (!log.contains("Rozmiar strony") && process.waitForReadyRead(5000))
        log += process.readAllStandardOutput();
    ASSERT_TRUE(log.contains("Rozmiar strony"));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(20000));
    log += process.readAllStandardOutput();
    // NormalExit shows that the CLI caught SIGINT and returned on its own, instead of being ended
    // by the signal.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(log.contains("Przerwano przez u\xC5\xBCytkownika")) << log.right(400).toStdString();
    EXPECT_TRUE(log.contains("Reset on exit"));
    EXPECT_FALSE(QFile::exists(path("ext.txt")));
}

}  // namespace
