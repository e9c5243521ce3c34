// Faults of the line played by kavdex-sim on a pseudo-terminal, met by kavdex-cli: each run fails
// with its message and leaves no file, and the next run on the same port succeeds.

#include "CliProgramFixture.h"

#include "link/PortFactory.h"
#include "link/Port.h"

#include "base/TickClock.h"

#include <QElapsedTimer>

namespace kavdex::test {
namespace {

struct FaultRun {
    const char *name;
    QStringList simSwitches;
    QString expected;  // a line of the failed run's output
    qint64 atLeastMs;  // the wait that notices the fault runs to its end
    bool persists;     // a module that keeps the fault is started again without it
};

void PrintTo(const FaultRun &run, std::ostream *out)
{
    *out << run.name;
}

class CliFaults : public CliProgram, public testing::WithParamInterface<FaultRun> {
protected:
    // The module keeps its terminal under a fixed name, which it moves to a new terminal after a hang-up.
    void SetUp() override
    {
        CliProgram::SetUp();
        link = home.filePath(QStringLiteral("ttyKAVDEX"));
        ASSERT_FALSE(startSim(QStringList{QStringLiteral("--link"), link} + GetParam().simSwitches).isEmpty());
    }

    int readConfig(const QString &file)
    {
        return runCli({QStringLiteral("--port"), link, QStringLiteral("read-config"), home.filePath(file)});
    }
    [[nodiscard]] QStringList configFiles() const
    {
        return QDir(home.path()).entryList({QStringLiteral("*.orv*")}, QDir::Files | QDir::Hidden);
    }

    QString link;
};

TEST_P(CliFaults, FailedReadSavesNothingAndTheNextRunSucceeds)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(readConfig(QStringLiteral("faulted.orv")), 1) << output.toStdString();
    EXPECT_GE(timer.elapsed(), GetParam().atLeastMs);
    EXPECT_TRUE(output.contains(GetParam().expected)) << output.toStdString();
    EXPECT_EQ(configFiles(), QStringList());

    // The next run of the program on the same port reads the module.
    if (GetParam().persists) {
        sim.terminate();
        ASSERT_TRUE(sim.waitForFinished(5000));
        ASSERT_FALSE(startSim({QStringLiteral("--link"), link}).isEmpty());
    }
    ASSERT_EQ(readConfig(QStringLiteral("next.orv")), 0) << output.toStdString() << errors.toStdString();
    EXPECT_EQ(configFiles(), QStringList{QStringLiteral("next.orv")});
}

const FaultRun kRuns[] = {
    // The third answer of a framed read is its second page.
    {"Stall",
     {QStringLiteral("--stall"), QStringLiteral("3")},
     QStringLiteral("#BŁĄD# Timeout podczas transmisji !!! "),
     10 * 1000,
     false},
    {"BadChecksumAlways",
     {QStringLiteral("--bad-checksum-always"), QStringLiteral("3")},
     QStringLiteral("#BŁĄD# Strona 1 odrzucona"),
     0,
     true},
    {"HangUpMidRead",
     {QStringLiteral("--hang-up-reading"), QStringLiteral("3")},
     QStringLiteral("!!! NIEOCZEKIWANY BŁĄD !!!"),
     0,
     false},
    {"HangUpMidWrite",
     {QStringLiteral("--hang-up-writing"), QStringLiteral("3")},
     QStringLiteral("!!! NIEOCZEKIWANY BŁĄD !!!"),
     0,
     false},
    {"ByteStreamDuplicatedReply",
     {QStringLiteral("--byte-stream"), QStringLiteral("--platform"), QStringLiteral("1600"),
      QStringLiteral("--duplicated-reply"), QStringLiteral("3")},
     QStringLiteral("#BŁĄD# Nieoczekiwany bajt od urządzenia przy bajcie 3"),
     0,
     false},
};

INSTANTIATE_TEST_SUITE_P(OnPseudoTerminal, CliFaults, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<FaultRun> &info) { return std::string(info.param.name); });

class CliPortBusy : public CliProgram {};

TEST_F(CliPortBusy, ABusyPortIsNamedAndFreedForTheNextRun)
{
    const QString path = startSim();
    ASSERT_FALSE(path.isEmpty());
    SteadyClock clock;
    {
        // Another program holds the port.
        const std::unique_ptr<Port> holder = makePort(path, clock);
        ASSERT_TRUE(holder->open(nullptr));
        EXPECT_EQ(runCli({QStringLiteral("--port"), path, QStringLiteral("read-config"), home.filePath("busy.orv")}),
                  1);
        EXPECT_TRUE(output.contains(QStringLiteral("#BŁĄD# Nie można otworzyć portu: ") + path))
            << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("jest zajęty przez inny program"))) << output.toStdString();
        EXPECT_FALSE(QFile::exists(home.filePath("busy.orv")));
    }
    ASSERT_EQ(runCli({QStringLiteral("--port"), path, QStringLiteral("read-config"), home.filePath("free.orv")}), 0)
        << output.toStdString();
    EXPECT_TRUE(QFile::exists(home.filePath("free.orv")));
}

}  // namespace
}  // namespace kavdex::test
