/*
 * Checks the plain conversions between editor values and stored bytes: the output mode index, the
 * deaf time of an input, and temperature text to tenths and back. Where a reverse conversion
 * exists, each case is run both ways.
 */
#include "config/FieldCodecs.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

TEST(FieldCodecs, OutputModeStoresTheFirstEntryAs255)
{
    // Index 0 is stored as 255 and later indexes shift down by one, e.g. 8 becomes 7; reading maps
    // back the same way.
    EXPECT_EQ(outputModeToByte(0), 255);
    EXPECT_EQ(outputModeToByte(1), 0);
    EXPECT_EQ(outputModeToByte(8), 7);
    EXPECT_EQ(outputModeFromByte(255), 0);
    EXPECT_EQ(outputModeFromByte(0), 1);
    EXPECT_EQ(outputModeFromByte(7), 8);
}

TEST(FieldCodecs, DeafTimeRoundTripsEveryEntry)
{
    struct Case {
        int input, item, byte;
    };
    // Input 3 stores items 0 to 9 unchanged and then steps by ten: 10 becomes 19, 11 becomes 29
    // and 33 becomes 249. Inputs 1 and 2 store the item itself in the cases shown.
    for (const Case c : {Case{3, 0, 0}, Case{3, 9, 9}, Case{3, 10, 19}, Case{3, 11, 29}, Case{3, 33, 249},
                         Case{2, 10, 10}, Case{2, 89, 89}, Case{1, 9, 9}}) {
        EXPECT_EQ(deafTimeToByte(c.input, c.item), c.byte) << c.input << "/" << c.item;
        EXPECT_EQ(deafTimeFromByte(c.input, c.byte), c.item) << c.input << "/" << c.byte;
    }
    EXPECT_EQ(deafTimeFromByte(3, 10), 10);  // a byte of 10 is read as it stands
}

TEST(FieldCodecs, TemperatureIsReadAsTenthsAndShownWithOneDecimal)
{
    struct Case {
        const char *text;
        int tenths;
        const char *shown;
    };
    // Values round to the nearest tenth, so 1.25 gives 13. Text that is not a dot-decimal number
    // gives 0, including "1,5" and "nan". Values beyond range are clamped to 32767 and -32768.
    for (const Case c :
         {Case{"0.3", 3, "0.3"}, Case{"-4.7", -47, "-4.7"}, Case{"1.25", 13, "1.3"}, Case{"30.8", 308, "30.8"},
          Case{"-0.04", 0, "0.0"}, Case{"abc", 0, "0.0"}, Case{"", 0, "0.0"}, Case{"1,5", 0, "0.0"},
          Case{"99999", 32767, "3276.7"}, Case{"-99999", -32768, "-3276.8"}, Case{"nan", 0, "0.0"}}) {
        const int tenths = temperatureTenths(QString::fromLatin1(c.text));
        EXPECT_EQ(tenths, c.tenths) << c.text;
        EXPECT_EQ(formatTenths(tenths), QString::fromLatin1(c.shown)) << c.text;
    }
}

}  // namespace
}  // namespace kavdex
