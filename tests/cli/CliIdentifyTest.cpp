// kavdex-cli against kavdex-sim on a pseudo-terminal: the whole way through the real serial port layer.
#include "link/CoreApplication.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kLimitMs = 30000;

class CliIdentify : public ::testing::Test {
protected:
    void SetUp() override
    {
        kavdex::test::ensureCoreApplication();
        ASSERT_TRUE(home.isValid());
    }
    void TearDown() override
    {
        if (sim.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(sim.processId()), SIGTERM);
            sim.waitForFinished(5000);
        }
    }

    // Starts the virtual module and returns the terminal's path.
    QString startSim(QStringList switches = {})
    {
        // A start mark that comes well after the purges ending the reset pulse, even on a busy machine.
        switches << QStringLiteral("--boot-delay") << QStringLiteral("400");
        sim.start(QStringLiteral(KAVDEX_SIM_PATH), switches);
        if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000))
            return {};
        return QString::fromLocal8Bit(sim.readLine()).trimmed();
    }

    // Runs the command line program with its user settings in a directory of the test's own.
    int runCli(const QStringList &arguments)
    {
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(KAVDEX_CLI_PATH), arguments);
        if (!cli.waitForFinished(kLimitMs))
            return -1;
        output = QString::fromUtf8(cli.readAllStandardOutput());
        errors = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    }

    QTemporaryDir home;
    QProcess sim;
    QString output;
    QString errors;
};

TEST_F(CliIdentify, PrintsTheSessionLogAndSucceeds)
{
    const QString path = startSim({QStringLiteral("--platform"), QStringLiteral("3901")});
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(runCli({QStringLiteral("--port"), path, QStringLiteral("identify")}), 0) << errors.toStdString();
    const QStringList lines = output.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("    Port komunikacyjny : ") + path + QStringLiteral(" @115200 bps"));
    EXPECT_EQ(lines.value(1), QStringLiteral("                 Akcja : Pytanie o firmware"));
    for (const char *line : {"         Boot protocol : 1", "   Platforma sprzętowa : [3901] ZEFI4MARDO",
                             "    Wersja bootloadera : 10.02 f07 [A]", "                  INFO : ETX received (bootloader)",
                             "                  INFO : Reset on exit"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(output.contains(QStringLiteral("        Czas wykonania : ")));
}

TEST_F(CliIdentify, AFailedSessionExitsWithOne)
{
    const QString path = startSim({QStringLiteral("--no-firmware")});
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(runCli({QStringLiteral("--port"), path, QStringLiteral("identify")}), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("#BŁĄD# Urządzenie nie ma wgranego firmwaru")));
}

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
    EXPECT_EQ(runCli({QStringLiteral("--port"), home.filePath(QStringLiteral("ttyNONE")), QStringLiteral("identify")}), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("#BŁĄD# Nie można otworzyć portu: ")));
}

TEST_F(CliIdentify, UsageErrorsExitWithTwoAndTheHelpListsTheCommands)
{
    for (const QStringList &arguments :
         {QStringList{}, QStringList{QStringLiteral("--bogus"), QStringLiteral("identify")},
          QStringList{QStringLiteral("--family"), QStringLiteral("5"), QStringLiteral("identify")},
          QStringList{QStringLiteral("--port")}, QStringList{QStringLiteral("frobnicate")},
          QStringList{QStringLiteral("identify"), QStringLiteral("extra")}}) {
        EXPECT_EQ(runCli(arguments), 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("identify"))) << errors.toStdString();
    }
    EXPECT_EQ(runCli({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("  identify ")));
}

}  // namespace
