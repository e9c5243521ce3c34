/*
 * Table-driven tests for parseSimOptions. Each accepted command line has its own check run on the
 * parsed SimOptions, and each refused line must give no options and a non-empty error. The
 * accepted cases set the parser's rules: for a repeated switch the last one counts, --byte-stream
 * and --dialect override each other in the order given, the echo faults share one slot and so do
 * the line faults, and a value starting with a minus sign is still taken as a value.
 */
#include "sim/SimOptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kavdex;

namespace {

// The line is split on single spaces with empty parts dropped, so no argument can contain a space
// and no program name comes first.
QStringList split(const char *line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// name becomes the gtest case name, so it must contain only letters, digits and underscores.
struct Accepted {
    const char *name;
    const char *arguments;
    // check runs only after parsing has succeeded.
    std::function<void(const SimOptions &)> check;
};

class SimOptionsAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(SimOptionsAccepted, ReadsWhatTheCommandLineSays)
{
    QString error;
    const std::optional<SimOptions> options = parseSimOptions(split(GetParam().arguments), &error);
    // The ASSERT stops the case before an empty optional could be dereferenced.
    ASSERT_TRUE(options) << error.toStdString();
    GetParam().check(*options);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimOptionsAccepted,
    testing::Values(Accepted{"RefusePageTakesTheCountAsItsOwnArgument", "--refuse-page 5 3",
                             [](const SimOptions &o) {
                                 // --refuse-page reads two values: the page, then the number of
                                 // times it is refused.
                                 EXPECT_EQ(o.switches.refusePage, 5);
                                 EXPECT_EQ(o.switches.refuseTimes, 3);
                             }},
                    Accepted{"ALaterDialectOverridesByteStream", "--byte-stream --dialect framed",
                             [](const SimOptions &o) {
                                 EXPECT_EQ(o.loader.identity.dialect, LoaderDialect::Framed);
                                 // A later --dialect changes only the dialect: the firmware
                                 // protocol stays kLoaderSemicolonList.
                                 EXPECT_EQ(o.loader.identity.firmwareProtocol, kLoaderSemicolonList);
                             }},
                    Accepted{"ALaterByteStreamOverridesTheDialect", "--dialect framed --byte-stream",
                             [](const SimOptions &o) {
                                 // --byte-stream given after --dialect framed puts the dialect
                                 // back to SemicolonList.
                                 EXPECT_EQ(o.loader.identity.dialect, LoaderDialect::SemicolonList);
                             }},
                    Accepted{"TheLastOfARepeatedSwitchCounts", "--baud 9600 --boot-delay 7 --baud 115200",
                             [](const SimOptions &o) {
                                 EXPECT_EQ(o.switches.baud, 115200);
                                 // The boot delay goes into the line settings, not into the
                                 // switches.
                                 EXPECT_EQ(o.line.bootDelayMs, 7);
                             }},
                    Accepted{"ANegativePlatformIsAValue", "--platform -5",
                             [](const SimOptions &o) { EXPECT_EQ(o.loader.identity.platformCode, -5); }},
                    Accepted{"TheLaterEchoFaultCounts", "--missing-echo 4 --wrong-echo 9",
                             [](const SimOptions &o) {
                                 // --missing-echo and --wrong-echo share one fault and its
                                 // position, so the later 9 replaces the earlier 4.
                                 EXPECT_EQ(o.switches.echoFault, TransferSwitches::EchoFault::Wrong);
                                 EXPECT_EQ(o.switches.echoFaultAt, 9);
                             }},
                    Accepted{"APasswordMakesAModuleWithPassword", "--password 1234 --link /tmp/x --state-dir /tmp/s",
                             [](const SimOptions &o) {
                                 EXPECT_EQ(o.loader.identity.password, QByteArray("1234"));
                                 // Giving a password also sets passwordSet to kFlagYes.
                                 EXPECT_EQ(o.loader.identity.passwordSet, kFlagYes);
                                 EXPECT_EQ(o.linkPath, QStringLiteral("/tmp/x"));
                                 EXPECT_EQ(o.stateDir, QStringLiteral("/tmp/s"));
                             }},
                    Accepted{"LoaderSwitchesMixWithTheProgramsOwn", "--no-stx --answer-delay 0 --loader-version 1.2.3",
                             [](const SimOptions &o) {
                                 EXPECT_TRUE(o.loader.faults.noStx);
                                 // An answer delay of zero is accepted.
                                 EXPECT_EQ(o.answerDelayMs, 0);
                                 // The loader version needs three dot-separated parts, and "1.2"
                                 // is refused below; index 2 holds the third.
                                 EXPECT_EQ(o.loader.identity.loaderVersion[2], 3);
                             }},
                    Accepted{"FamilyAndStatusSwitches", "--family 4 --qeb-status --blocked-sim",
                             [](const SimOptions &o) {
                                 // Family 4 is accepted while 5 is refused below.
                                 EXPECT_EQ(o.family, editorFamilyFromInt(4));
                                 EXPECT_TRUE(o.line.qebStatus);
                                 EXPECT_EQ(o.line.statusFault, StatusFault::BlockedSim);
                             }},
                    Accepted{"TheLineFaultAndTheAnswerItStrikes", "--stall 3",
                             [](const SimOptions &o) {
                                 EXPECT_EQ(o.lineFaults.fault, LineFault::Stall);
                                 // The number after --stall is the answer the fault strikes; 0 is
                                 // refused below.
                                 EXPECT_EQ(o.lineFaults.atAnswer, 3);
                             }},
                    // The line plays one fault at a time.
                    Accepted{"TheLaterLineFaultCounts", "--hang-up-reading 2 --bad-checksum-always 5",
                             [](const SimOptions &o) {
                                 EXPECT_EQ(o.lineFaults.fault, LineFault::BadChecksumAlways);
                                 EXPECT_EQ(o.lineFaults.atAnswer, 5);
                             }},
                    Accepted{"ShortHelp", "-h", [](const SimOptions &o) { EXPECT_TRUE(o.help); }}),
    [](const testing::TestParamInfo<Accepted> &info) { return std::string(info.param.name); });

// Each parameter is a whole command line that must be refused.
class SimOptionsRefused : public testing::TestWithParam<const char *> {};

TEST_P(SimOptionsRefused, SaysWhy)
{
    QString error;
    EXPECT_FALSE(parseSimOptions(split(GetParam()), &error));
    // Only the presence of a reason is checked, not its wording.
    EXPECT_FALSE(error.isEmpty());
}

// The refused lines cover a switch with no value, a missing or non-numeric second value, a
// negative baud, a non-numeric delay, unknown switches with or without a value, a bare positional
// "7", an unknown dialect, a two-part version, family 5, and --stall with no answer or with 0.
INSTANTIATE_TEST_SUITE_P(Cases, SimOptionsRefused,
                         testing::Values("--link", "--refuse-page 5", "--refuse-page 5 x", "--baud -1",
                                         "--boot-delay x", "--bogus", "7", "--dialect parallel", "--loader-version 1.2",
                                         "--family 5", "--stall", "--stall 0", "--garbage x"));

}  // namespace
