#include "sim/StatusFlood.h"
#include "sim/StatusSoak.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

struct SoakCase {
    const char *name;
    bool qeb;
    quint32 seed;
};

class StatusSoakTest : public testing::TestWithParam<SoakCase> {};

// Two simulated minutes of status output at the full line rate, read in pieces that cut
// lines anywhere: every line the module completed comes out of the monitor once and whole,
// and every logged line reaches the window.
TEST_P(StatusSoakTest, EveryLineAtFullLineRateComesOutOnceAndWhole)
{
    constexpr qint64 kRunMs = 2 * 60 * 1000;
    StatusSoak soak(GetParam().qeb, GetParam().seed);
    soak.run(kRunMs);
    const SoakFigures f = soak.figures();

    // The last wait may run past the end by up to one latency.
    EXPECT_GE(f.bytesIn, kRunMs / 1000 * StatusFloodPort::kBytesPerSecond);
    EXPECT_LE(f.bytesIn, (kRunMs + StatusFloodPort::kMaxLatencyMs) * StatusFloodPort::kBytesPerSecond / 1000);
    EXPECT_GT(f.midLineReads, 1000) << "the reads should cut lines";
    EXPECT_EQ(f.tornLines, 0);
    EXPECT_EQ(f.linesOut, f.linesIn);
    EXPECT_GT(f.linesLogged, 0);
    EXPECT_EQ(f.logTaken, f.linesLogged);
}

INSTANTIATE_TEST_SUITE_P(Families, StatusSoakTest,
                         testing::Values(SoakCase{"Standard", false, 1}, SoakCase{"Qeb", true, 5}),
                         [](const testing::TestParamInfo<SoakCase> &info) { return info.param.name; });

}  // namespace
}  // namespace kavdex
