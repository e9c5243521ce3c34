/*
 * Runs kavdex-cli's history command, which needs no module. It turns a combined binary
 * configuration file into the event history text. Inputs are built with BinaryConfigFile::encode
 * from a 5120-byte configuration of 'k' bytes and a history block taken from the sample event
 * data. The standard output is compared line for line with historyFileOfConfigFile, the function
 * the history window uses. Refused inputs must exit with 2, print a message on standard error and
 * leave an existing output file unchanged.
 */
#include "config/BinaryConfigFile.h"
#include "monitor/HistoryExport.h"
#include "sim/SampleEvents.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace kavdex;

namespace {

// kavdex-cli history: a combined binary configuration file to the history text file, no module.
class CliHistory : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns -1 on a 60-second timeout, otherwise the exit code; only standard error is captured,
    // since these tests check messages and not the log.
    int cli(const QStringList &arguments, QByteArray *errors = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(KAVDEX_CLI_PATH), arguments);
        if (!process.waitForFinished(60000))
            return -1;
        if (errors != nullptr)
            *errors = process.readAllStandardError();
        return process.exitCode();
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    void writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Decodes as Latin-1, splits on CRLF and drops the empty piece after the final CRLF, so the
    // list holds whole lines without their endings.
    static QStringList lines(const QByteArray &file)
    {
        QStringList split = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
        split.removeLast();
        return split;
    }
    // Pairs a fixed 'k'-filled configuration with the given history, so that only the history
    // differs between tests.
    static QByteArray combinedFile(const QByteArray &history)
    {
        return BinaryConfigFile::encode(QByteArray(5120, 'k'), history);
    }

    QTemporaryDir dir;
};

TEST_F(CliHistory, StandardRingIsSavedInDateOrderWithTheFileNameAsSerialNumber)
{
    const SampleEventRing ring = sampleStandardEventRing();
    writeFile(path("biuro.bCFG"), combinedFile(ring.bytes));
    ASSERT_EQ(cli({QStringLiteral("history"), path("biuro.bCFG"), path("biuro.txt")}), 0);

    const QStringList saved = lines(readFile(path("biuro.txt")));
    ASSERT_EQ(saved.size(), 6 + 201);
    EXPECT_EQ(saved[0], QString(35, QLatin1Char('-')));
    EXPECT_EQ(saved[1], QStringLiteral("Firmware      : ?"));
    // With no module read, the input file's name takes the place of the serial number, and the
    // firmware is shown as "?".
    EXPECT_EQ(saved[2], QStringLiteral("Numer seryjny : biuro.bCFG"));
    // The read date is the time of running, so only its century prefix is checked.
    EXPECT_TRUE(saved[3].startsWith(QStringLiteral("Data odczytu  : 20")));
    EXPECT_TRUE(saved[6].startsWith(QStringLiteral("|L.P.|Data               |Akcja")));
    // The 30 erased slots collect at the top, the record of an unset clock next, the newest last.
    EXPECT_TRUE(saved[6 + 30].startsWith(QStringLiteral("|030 |                   |"))) << saved[36].toStdString();
    EXPECT_TRUE(saved[6 + 31].startsWith(QStringLiteral("|031 |1976-01-10 00:00:00|"))) << saved[37].toStdString();
    EXPECT_TRUE(saved[6 + 200].startsWith(QStringLiteral("|200 |2024-04-04 16:39:13|"))) << saved[206].toStdString();

    // The same text as the history window saves after opening that file, but for the time of saving.
    QStringList window = lines(historyFileOfConfigFile(HistoryLayout::Standard, ring.bytes, 0,
                                                       QStringLiteral("biuro.bCFG"), QDateTime::currentDateTime()));
    // The date line is copied across, because the two texts were made at different moments.
    window[3] = saved[3];
    EXPECT_EQ(saved, window);
}

TEST_F(CliHistory, QebFamilyWritesTheWholeGrid)
{
    // Only the first 8000 bytes of the sample memory go in, yet every row of the grid is still
    // written.
    writeFile(path("telmo.bcfg"), combinedFile(sampleQebEventMemory().left(8000)));
    ASSERT_EQ(cli({QStringLiteral("--family"), QStringLiteral("4"), QStringLiteral("history"), path("telmo.bcfg"),
                   path("telmo.txt")}),
              0);
    const QStringList saved = lines(readFile(path("telmo.txt")));
    ASSERT_EQ(saved.size(), 6 + 24576);
    EXPECT_TRUE(saved[6].startsWith(QStringLiteral("|L.P.  |Data               |Akcja")));
    EXPECT_TRUE(saved.last().startsWith(QStringLiteral("|24575 |"))) << saved.last().toStdString();
}

// One refused input: its test name, the file bytes, and a fragment expected on standard error.
struct BadFile {
    const char *name;
    QByteArray bytes;  // empty: no such file
    const char *message;

    friend void PrintTo(const BadFile &file, std::ostream *out) { *out << file.name; }
};

class CliHistoryBadFile : public CliHistory, public testing::WithParamInterface<BadFile> {};

// out.txt is filled beforehand so that the test can see a refused input leave it untouched.
TEST_P(CliHistoryBadFile, IsRefusedAndTheOutputStaysAsItWas)
{
    const BadFile &bad = GetParam();
    if (!bad.bytes.isEmpty())
        writeFile(path("in.bCFG"), bad.bytes);
    writeFile(path("out.txt"), "earlier history");
    QByteArray errors;
    EXPECT_EQ(cli({QStringLiteral("history"), path("in.bCFG"), path("out.txt")}, &errors), 2);
    EXPECT_TRUE(QString::fromUtf8(errors).contains(QString::fromUtf8(bad.message))) << errors.toStdString();
    EXPECT_EQ(readFile(path("out.txt")), "earlier history");
}

// Byte 100 lies inside the 'k'-filled configuration and becomes 'l', so the stored sum no longer
// matches.
QByteArray withByteChanged(QByteArray bytes)
{
    bytes[100] = static_cast<char>(bytes[100] + 1);
    return bytes;
}

// Covers a missing file, a 2-byte file, a file encoded without history, a file with a broken sum,
// and 20000 zero bytes.
INSTANTIATE_TEST_SUITE_P(Files, CliHistoryBadFile,
                         testing::Values(BadFile{"Missing", {}, "Błąd otwarcia pliku "},
                                         BadFile{"TooShort", QByteArray(2, '\0'), "Błąd otwarcia pliku "},
                                         BadFile{"WithoutHistory", BinaryConfigFile::encode(QByteArray(5120, 'k')),
                                                 "holds no event history"},
                                         BadFile{"WrongSum",
                                                 withByteChanged(BinaryConfigFile::encode(QByteArray(5120, 'k'),
                                                                                          QByteArray(8000, 'h'))),
                                                 "Niepoprawny plik konfiguracji"},
                                         BadFile{"TooLarge", QByteArray(20000, '\0'), "Niepoprawny plik"}),
                         [](const testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

// The output's directory does not exist; the CLI reports that it cannot write and does not create
// the directory.
TEST_F(CliHistory, UnwritableOutputIsReportedAndLeavesNoFile)
{
    writeFile(path("biuro.bCFG"), combinedFile(sampleStandardEventRing().bytes));
    QByteArray errors;
    EXPECT_EQ(cli({QStringLiteral("history"), path("biuro.bCFG"), path("missing/out.txt")}, &errors), 2);
    EXPECT_TRUE(errors.contains("cannot write")) << errors.toStdString();
    EXPECT_FALSE(QDir(path("missing")).exists());
}

}  // namespace
