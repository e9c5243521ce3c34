// kavdex-cli and kavdex-sim as separate programs, the module on a pseudo-terminal.
#pragma once

#include "link/CoreApplication.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace kavdex::test {

constexpr int kLimitMs = 30000;

class CliProgram : public ::testing::Test {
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

}  // namespace kavdex::test
