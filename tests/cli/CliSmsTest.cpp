// kavdex-cli's SMS commands: one SMS through kavdex-sim's modem, and the command sheet of a file.
#include "CliProgramFixture.h"

#include "config/BinaryConfigFile.h"
#include "config/ConfigImage.h"

#include <QTest>

namespace {

using CliSms = kavdex::test::CliProgram;

TEST_F(CliSms, SendsOneSmsThatTheVirtualModuleRecords)
{
    // The module requires the PIN 1111 and reports firmware 10.1.0, which the program accepts,
    // unlike the 10.0.9 of the next test.
    const QString path =
        startSim({QStringLiteral("--firmware-version"), QStringLiteral("10.1.0"), QStringLiteral("--sim"),
                  QStringLiteral("pin"), QStringLiteral("--sim-pin"), QStringLiteral("1111")});
    ASSERT_FALSE(path.isEmpty());
    // On failure, the program's standard output is printed with the assertion to show how far the
    // session got.
    ASSERT_EQ(
        runCli({QStringLiteral("--port"), path, QStringLiteral("sms"), QStringLiteral("--to"),
                QStringLiteral("600100200"), QStringLiteral("--pin"), QStringLiteral("1111"), QStringLiteral("*W11")}),
        0)
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("PIN OK.\n")));
    EXPECT_TRUE(output.contains(QStringLiteral("Wysłano SMS o treści \"*W11\" na numer \"600100200\"\n")));
    // After its path line, the module writes one line per SMS it receives on its standard output.
    // The wait allows for that line to arrive after the program has exited.
    EXPECT_TRUE(QTest::qWaitFor([this] { return sim.canReadLine(); }, 5000));
    EXPECT_EQ(QString::fromUtf8(sim.readLine()), QStringLiteral("SMS do 600100200: *W11\n"));
}

TEST_F(CliSms, OldFirmwareIsRefusedAndNothingIsSent)
{
    const QString path = startSim({QStringLiteral("--firmware-version"), QStringLiteral("10.0.9")});
    ASSERT_FALSE(path.isEmpty());
    // Exit code 1 marks the refusal, distinct from the usage errors below, which exit with 2.
    EXPECT_EQ(runCli({QStringLiteral("--port"), path, QStringLiteral("sms"), QStringLiteral("--to"),
                      QStringLiteral("600100200"), QStringLiteral("*R")}),
              1);
    EXPECT_TRUE(output.contains(QStringLiteral("#BŁĄD# Za niska wersja firmware - wgraj nowszą")));
    // No line from the module means that no SMS reached it.
    EXPECT_FALSE(sim.canReadLine());
}

TEST_F(CliSms, SmsWithoutANumberIsAUsageError)
{
    // No module is started here. Exit code 2 is the usage error, and its message goes to standard
    // error naming the missing switch.
    EXPECT_EQ(runCli({QStringLiteral("--port"), QStringLiteral("sim"), QStringLiteral("sms"), QStringLiteral("*R")}),
              2);
    EXPECT_TRUE(errors.contains(QStringLiteral("--to")));
    EXPECT_TRUE(output.isEmpty());
}

TEST_F(CliSms, SheetOfABinaryFilePrintsEveryRowAndNothingElse)
{
    kavdex::ConfigImage image;
    // Four bytes "1234" at offset 35 give the row command *PLABJDBDCDDDE. The address letters are
    // A, B, J (0, 1, 9), the bytes 0x31 to 0x34 become DB DC DD DE, and the check letter is L from
    // the letter sum 747 mod 16 = 11.
    image.setText(35, 4, QStringLiteral("1234"));
    const QString file = home.filePath(QStringLiteral("obiekt.bCFG"));
    ASSERT_TRUE(kavdex::BinaryConfigFile::write(file, image.config()).ok);

    ASSERT_EQ(runCli({QStringLiteral("sheet"), file}), 0) << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    const QStringList lines = output.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 248);  // 247 rows and the end of the last line
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines.first(), QStringLiteral("# KOMENDY STERUJĄCE\t"));
    EXPECT_EQ(lines.at(1), QStringLiteral("# Zresetuj zdalnie urządzenie\t*R"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Numer obiektu\t*PLABJDBDCDDDE")));
    // Headings have an empty command but still end with the tab, so every row, heading or not,
    // holds exactly one tab.
    for (const QString &line : lines.first(247))
        EXPECT_EQ(line.count(QLatin1Char('\t')), 1) << line.toStdString();

    // The family switch comes before the command; here it drops 9 of the 247 rows.
    ASSERT_EQ(runCli({QStringLiteral("--family"), QStringLiteral("2"), QStringLiteral("sheet"), file}), 0);
    EXPECT_EQ(output.count(QLatin1Char('\n')), 247 - 9);
}

TEST_F(CliSms, SheetOfAMissingFileFailsWithNothingOnStandardOutput)
{
    // A missing file also exits with 2, and its message goes only to standard error.
    EXPECT_EQ(runCli({QStringLiteral("sheet"), home.filePath(QStringLiteral("none.orv"))}), 2);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_FALSE(errors.isEmpty());
}

}  // namespace
