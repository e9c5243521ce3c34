/*
 * Checks the generated value lists of the configuration editor through a single table test. Each
 * entry gives a list's size and its first and last texts, and two spot checks confirm the step
 * between entries.
 */
#include "config/ValueLists.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

TEST(ValueLists, BuiltListsHaveTheirSizesAndEnds)
{
    struct Case {
        QStringList list;
        qsizetype size;
        const char *first;
        const char *last;
    };
    // voltageList takes both bounds in tenths of a volt and includes both ends: 240 - 100 + 1 =
    // 141 entries from 10.0 to 24.0, and 254 - 120 + 1 = 135.
    const Case cases[] = {
        {testPeriodList(), 144, "0:10", "24:00"},
        {analogVoltageList(), 240, "0,1", "24,0"},
        {voltageList(100, 240), 141, "10.0", "24.0"},
        {voltageList(120, 254), 135, "12.0", "25.4"},
        {pulseTimeList(), 255, "1 sec.", "255 sec."},
        {delayList(), 13, "0", "60"},
        {deafTimeList(3), 34, "0.1", "25"},
        {deafTimeList(2), 90, "1", "90"},
        {scheduleActionList(), 17, "BRAK", "Rozłącz expander 4"},
    };
    for (const Case &c : cases) {
        // The size is asserted first, so a list of the wrong length stops before first() or last()
        // is read.
        ASSERT_EQ(c.list.size(), c.size) << c.first;
        EXPECT_EQ(c.list.first(), QString::fromUtf8(c.first));
        EXPECT_EQ(c.list.last(), QString::fromUtf8(c.last));
    }
    // testPeriodList steps by 10 minutes from 0:10, so entry i is (i + 1) * 10 minutes. Entry 82
    // is 830 minutes, which is 13:50, and the 144th entry is 1440 minutes, shown as 24:00.
    EXPECT_EQ(testPeriodList().at(82), QStringLiteral("13:50"));
    // deafTimeList(3) starts at 0.1 in steps of 0.1, so entry 9 is 1.0, written without a decimal
    // part.
    EXPECT_EQ(deafTimeList(3).at(9), QStringLiteral("1"));
}

}  // namespace
}  // namespace kavdex
