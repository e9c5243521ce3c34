// kavdex-cli against kavdex-sim on a pseudo-terminal: the whole way through the real serial port layer.
#include "CliProgramFixture.h"

namespace {

using CliIdentify = kavdex::test::CliProgram;

TEST_F(CliIdentify, PrintsTheSessionLogAndSucceeds)
{
    // --platform 3901 makes the sim report the platform that the log shows as "[3901] ZEFI4MARDO".
    const QString path = startSim({QStringLiteral("--platform"), QStringLiteral("3901")});
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(runCli({QStringLiteral("--port"), path, QStringLiteral("identify")}), 0) << errors.toStdString();
    // Only the first two lines are pinned to a position; the other lines are checked only for
    // being present, in any order.
    const QStringList lines = output.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("    Port komunikacyjny : ") + path + QStringLiteral(" @115200 bps"));
    EXPECT_EQ(lines.value(1), QStringLiteral("                 Akcja : Pytanie o firmware"));
    for (const char *line :
         {"         Boot protocol : 1", "   Platforma sprzętowa : [3901] ZEFI4MARDO",
          "    Wersja bootloadera : 10.02 f07 [A]", "                  INFO : ETX received (bootloader)",
          "                  INFO : Reset on exit"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // The run time varies, so only its label is checked.
    EXPECT_TRUE(output.contains(QStringLiteral("        Czas wykonania : ")));
}

TEST_F(CliIdentify, AFailedSessionExitsWithOne)
{
    // A sim with no firmware makes the session fail with exit code 1 and an error line on standard
    // output.
    const QString path = startSim({QStringLiteral("--no-firmware")});
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(runCli({QStringLiteral("--port"), path, QStringLiteral("identify")}), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("#BŁĄD# Urządzenie nie ma wgranego firmwaru")));
}

// With no --port, the CLI takes the port from Kavdex-5/KAVDEX2.INI under the fixture's home
// directory. The semicolon dialect shows up in the log as boot protocol Z.
TEST_F(CliIdentify, TakesThePortFromTheSettingsFile)
{
    const QString path = startSim({QStringLiteral("--dialect"), QStringLiteral("semicolon")});
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Kavdex-5")));
    QFile ini(home.filePath(QStringLiteral("Kavdex-5/KAVDEX2.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SETTINGS]\r\nport=" + path.toLocal8Bit() + "\r\n");
    ini.close();
    EXPECT_EQ(runCli({QStringLiteral("identify")}), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("         Boot protocol : Z")));
}

TEST_F(CliIdentify, MissingPortIsAFailedSession)
{
    // A port that cannot be opened counts as a failed session, with code 1, not as a usage error.
    EXPECT_EQ(runCli({QStringLiteral("--port"), home.filePath(QStringLiteral("ttyNONE")), QStringLiteral("identify")}),
              1);
    EXPECT_TRUE(output.contains(QStringLiteral("#BŁĄD# Nie można otworzyć portu: ")));
}

TEST_F(CliIdentify, UsageErrorsExitWithTwoAndTheHelpListsTheCommands)
{
    // The cases are no arguments, an unknown option, family 5, --port without a value, an unknown
    // command and an extra argument. Each must exit with 2 and print help naming identify on
    // standard error.
    for (const QStringList &arguments :
         {QStringList{}, QStringList{QStringLiteral("--bogus"), QStringLiteral("identify")},
          QStringList{QStringLiteral("--family"), QStringLiteral("5"), QStringLiteral("identify")},
          QStringList{QStringLiteral("--port")}, QStringList{QStringLiteral("frobnicate")},
          QStringList{QStringLiteral("identify"), QStringLiteral("extra")}}) {
        EXPECT_EQ(runCli(arguments), 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("identify"))) << errors.toStdString();
    }
    // --help is not an error: it exits with 0 and the command list goes to standard output.
    EXPECT_EQ(runCli({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("  identify ")));
}

}  // namespace
