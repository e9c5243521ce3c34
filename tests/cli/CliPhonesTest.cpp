/*
 * Tests kavdex-cli's read-phones and write-phones commands. By default the port is "sim", the
 * CLI's own virtual module. startSim replaces it with kavdex-sim's pseudo-terminal, whose state
 * directory keeps a written list for the next read. read-phones picks the output format by
 * extension: a .PHBINI list, a CSV, or the raw .bin image. The results are checked with the phone
 * library's own loaders. write-phones checks every row of its input first and refuses the whole
 * write with code 2 before any session starts.
 */
#include "base/PrivateProfile.h"
#include "phones/PhoneCsv.h"
#include "phones/PhoneListFile.h"
#include "phones/PhoneTable.h"
#include "sim/SamplePhones.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

struct CliRun {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// kavdex-cli's phone commands, against its own virtual module ("sim") or kavdex-sim on a
// pseudo-terminal, which keeps what one command writes for the next.
class CliPhones : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Stops kavdex-sim only if startSim launched it; tests that use the virtual module never start
    // it.
    void TearDown() override
    {
        if (sim_.state() != QProcess::NotRunning) {
            sim_.terminate();
            sim_.waitForFinished(5000);
        }
    }

    // Switches port_ from the virtual module to the pseudo-terminal named on the sim's first line
    // of output.
    void startSim()
    {
        sim_.setProgram(QStringLiteral(KAVDEX_SIM_PATH));
        sim_.setArguments({QStringLiteral("--state-dir"), path("state")});
        sim_.start();
        ASSERT_TRUE(sim_.waitForStarted(5000));
        ASSERT_TRUE(sim_.waitForReadyRead(5000));
        port_ = QString::fromLocal8Bit(sim_.readLine()).trimmed();
    }

    // Returns status -1 on a 60-second timeout; otherwise both streams are captured after the
    // process ends.
    CliRun cli(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(KAVDEX_CLI_PATH), QStringList{QStringLiteral("--port"), port_} + arguments);
        CliRun run;
        if (!process.waitForFinished(60000))
            return run;
        run.status = process.exitCode();
        run.output = process.readAllStandardOutput();
        run.errors = process.readAllStandardError();
        return run;
    }
    QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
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

    QTemporaryDir dir_;
    QProcess sim_;
    // The virtual module needs no separate process.
    QString port_ = QStringLiteral("sim");
};

}  // namespace

TEST_F(CliPhones, ReadWritesAListACsvOrTheRawImageByExtension)
{
    // The list written by the CLI must load back, with one occupied row for each sample number and
    // each sample code, and a welcome text.
    ASSERT_EQ(cli({QStringLiteral("read-phones"), path("baza.PHBINI")}).status, 0);
    PhoneTable table;
    QString error;
    ASSERT_TRUE(loadPhoneList(path("baza.PHBINI"), table, &error)) << error.toStdString();
    EXPECT_EQ(table.occupiedCount(), kSamplePhoneNumbers + kSamplePhoneCodes);
    EXPECT_EQ(table.row(0).number, QStringLiteral("600100000"));
    EXPECT_FALSE(table.welcomeText().isEmpty());

    ASSERT_EQ(cli({QStringLiteral("read-phones"), path("baza.csv")}).status, 0);
    const QList<PhoneCsvRecord> records = readPhoneCsv(readFile(path("baza.csv")));
    ASSERT_EQ(records.size(), kSamplePhoneNumbers + kSamplePhoneCodes);
    EXPECT_EQ(records[0].number, QStringLiteral("600100000"));

    ASSERT_EQ(cli({QStringLiteral("read-phones"), path("baza.bin")}).status, 0);
    // The raw image is the first 32300 bytes of a 32512-byte sample phone base.
    EXPECT_EQ(readFile(path("baza.bin")), samplePhoneBase(32512).left(32300));
}

TEST_F(CliPhones, RefusedRowsStopTheWriteBeforeAnySession)
{
    writeFile(path("lista.csv"), "Numer;Opis\n987654321;dobry\nT87654321;pilot\n+48 600;plus\nT9876;krotki\n");
    // Row numbers count from the first line after the CSV header, so 987654321 is row 1 and is
    // accepted.
    const CliRun run = cli({QStringLiteral("write-phones"), path("lista.csv")});
    EXPECT_EQ(run.status, 2);
    // The refusal comes before any session starts, so nothing reaches standard output and the
    // errors go to standard error.
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();  // no session log
    const QString errors = QString::fromUtf8(run.errors);
    EXPECT_TRUE(errors.contains(QStringLiteral("!!! Znaleziono 2 bledow w numerach - operacja przerwana !!!")));
    EXPECT_TRUE(errors.contains(QStringLiteral("row 2 (T87654321): wrong check character")));
    EXPECT_TRUE(errors.contains(QStringLiteral("row 3 (+48 600): characters other than 0-9, T, X, L")));
    EXPECT_TRUE(errors.contains(QStringLiteral("row 4 (T9876): a code with T, X or L must have 9 or 12 characters")));
    EXPECT_FALSE(errors.contains(QStringLiteral("row 1 ")));
}

TEST_F(CliPhones, AListWrittenIsReadBack)
{
    // The pseudo-terminal sim is needed here, because it keeps what write-phones sends so that the
    // later reads can return it.
    startSim();
    PhoneTable table;
    table.setNumber(0, QStringLiteral("501502503"));
    table.setNumber(1, QStringLiteral("987T77654321"));
    table.setDescription(0, QStringLiteral("Łukasz"));
    table.setWelcomeText(QStringLiteral("Dzień dobry"));
    QString error;
    ASSERT_TRUE(savePhoneList(path("nowa.PHBINI"), table, &error));
    // The same list comes back both as a CSV, with one record per number set, and as a .PHBINI
    // list, where the welcome text also survives.
    ASSERT_EQ(cli({QStringLiteral("write-phones"), path("nowa.PHBINI")}).status, 0);
    ASSERT_EQ(cli({QStringLiteral("read-phones"), path("odczyt.csv")}).status, 0);
    const QList<PhoneCsvRecord> records = readPhoneCsv(readFile(path("odczyt.csv")));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].number, QStringLiteral("501502503"));
    EXPECT_EQ(records[1].number, QStringLiteral("987T77654321"));
    ASSERT_EQ(cli({QStringLiteral("read-phones"), path("odczyt.PHBINI")}).status, 0);
    PhoneTable read;
    ASSERT_TRUE(loadPhoneList(path("odczyt.PHBINI"), read, &error));
    EXPECT_EQ(read.welcomeText(), QStringLiteral("Dzień dobry"));
}
