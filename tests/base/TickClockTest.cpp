/*
 * ManualClock starts at zero: 250 slept plus 50 advanced makes 300, and a negative sleep adds
 * nothing.
 */
#include "base/TickClock.h"

#include <gtest/gtest.h>

using namespace kavdex;

TEST(ManualClock, MovesOnlyWhenSleptOrAdvanced)
{
    ManualClock clock;
    EXPECT_EQ(clock.nowMs(), 0);
    clock.sleepMs(250);
    clock.advanceMs(50);
    clock.sleepMs(-10);
    EXPECT_EQ(clock.nowMs(), 300);
}
