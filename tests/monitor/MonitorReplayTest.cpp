/*
 * Replays hand-made raw captures of the module's line through replayCapture and compares the
 * printout, line by line, with a hand-written expected file of the same base name. Each parameter
 * names the capture and gives the qeb and showAll flags for the replay.
 */
#include "monitor/MonitorPrintout.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kavdex {
namespace {

QByteArray dataFile(const QString &name)
{
    QFile file(QStringLiteral(KAVDEX_MONITOR_DATA "/") + name);
    // A missing or unreadable file yields an empty array, which the test catches for the capture.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ReplayCase {
    const char *capture;
    bool qeb;
    bool showAll;
};

class MonitorReplayTest : public testing::TestWithParam<ReplayCase> {};

// Captures made by hand from the module's documented lines, with the printout written by
// hand beside them.
TEST_P(MonitorReplayTest, PrintoutMatchesTheExpectedFileLineByLine)
{
    const ReplayCase &c = GetParam();
    const QByteArray capture = dataFile(QLatin1String(c.capture) + QStringLiteral(".raw"));
    ASSERT_FALSE(capture.isEmpty());
    QStringList expected =
        QString::fromUtf8(dataFile(QLatin1String(c.capture) + QStringLiteral(".expected"))).split(QLatin1Char('\n'));
    // The expected file ends in a newline, so splitting leaves an empty last piece, which is
    // dropped.
    expected.removeLast();
    const QStringList printed =
        replayCapture(capture, c.qeb, c.showAll, QDateTime(QDate(2024, 5, 17), QTime(12, 30, 45)));
    // The loop runs to the larger count and uses value(), which gives an empty string past the
    // end, so an extra or a missing line fails at its own line number.
    for (qsizetype i = 0; i < qMax(printed.size(), expected.size()); ++i)
        ASSERT_EQ(printed.value(i).toStdString(), expected.value(i).toStdString()) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Captures, MonitorReplayTest,
                         testing::Values(ReplayCase{"monitor-standard", false, false},
                                         ReplayCase{"monitor-wrong-pin", false, false},
                                         ReplayCase{"monitor-show-all", false, true},
                                         ReplayCase{"monitor-qeb", true, false}),
                         [](const testing::TestParamInfo<ReplayCase> &info) {
                             // Test names may not hold a hyphen, so monitor-wrong-pin becomes
                             // monitorwrongpin.
                             return QString::fromLatin1(info.param.capture).remove(QLatin1Char('-')).toStdString();
                         });

}  // namespace
}  // namespace kavdex
