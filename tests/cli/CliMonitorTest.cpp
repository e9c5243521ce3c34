/*
 * Replays captured monitor byte streams through kavdex-cli monitor --replay and compares the whole
 * standard output with the expected text stored next to each capture. A fixed --now time makes the
 * output the same on every run. The tests check a standard capture, a --show-all capture and a QEB
 * capture. They also check that a time in another format, or a missing capture file, is a usage
 * error with exit code 2.
 */
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// exitCode stays at -1 when the CLI does not end within the timeout.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun cli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KAVDEX_CLI_PATH), arguments);
    CliRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString data(const char *name)
{
    // KAVDEX_MONITOR_DATA names the directory holding the captures and their expected output.
    return QStringLiteral(KAVDEX_MONITOR_DATA "/") + QLatin1String(name);
}

QString expectedText(const char *name)
{
    QFile file(data(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Passed as --now so that times relative to the present come out the same on every run.
const QString kNow = QStringLiteral("2024-05-17 12:30:45");

TEST(CliMonitorReplay, PrintsWhatTheMonitorShowsForEachCapture)
{
    const struct {
        QStringList options;
        const char *capture;
        const char *expected;
    } cases[] = {
        {{}, "monitor-standard.raw", "monitor-standard.expected"},
        {{QStringLiteral("--show-all")}, "monitor-show-all.raw", "monitor-show-all.expected"},
        {{QStringLiteral("--family"), QStringLiteral("4")}, "monitor-qeb.raw", "monitor-qeb.expected"},
    };
    for (const auto &c : cases) {
        const CliRun run = cli(c.options
                               + QStringList{QStringLiteral("monitor"), QStringLiteral("--replay"), data(c.capture),
                                             QStringLiteral("--now"), kNow});
        // The capture's name is streamed into each failure message, so a failing case can be
        // identified within the loop.
        EXPECT_EQ(run.exitCode, 0) << c.capture << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), expectedText(c.expected).toStdString()) << c.capture;
    }
}

TEST(CliMonitorReplay, UnreadableTimeOrFileIsAUsageError)
{
    // A day-first date is refused: exit code 2, standard error names --now, and nothing is printed
    // on standard output.
    const CliRun badTime = cli({QStringLiteral("monitor"), QStringLiteral("--replay"), data("monitor-show-all.raw"),
                                QStringLiteral("--now"), QStringLiteral("17.05.2024")});
    EXPECT_EQ(badTime.exitCode, 2);
    EXPECT_TRUE(badTime.err.contains(QStringLiteral("--now"))) << badTime.err.toStdString();
    EXPECT_TRUE(badTime.out.isEmpty());
    // A capture file that does not exist is also refused with exit code 2.
    const CliRun noFile = cli({QStringLiteral("monitor"), QStringLiteral("--replay"), data("no-such.raw")});
    EXPECT_EQ(noFile.exitCode, 2);
}

}  // namespace
