/*
 * Checks the caption lookup by language and slot, where language 1 is Polish and 2 English, and a
 * LanguageSwitch that starts in Polish with a button naming the other language.
 */
#include "tools/CaptionTable.h"

#include <gtest/gtest.h>

using namespace kavdex;

TEST(CaptionTable, SlotsHoldBothLanguages)
{
    EXPECT_EQ(caption(1, 0), QStringLiteral("Nowy"));
    EXPECT_EQ(caption(2, 13), QStringLiteral("ALARMS/OUTPUTS"));
    EXPECT_EQ(caption(1, 10), QStringLiteral("WEJŚCIA + SMS/CLIP (BAZA)"));
    // Slot 16 and language 3 fall outside the table, so both give an empty caption.
    EXPECT_EQ(caption(1, 16), QString());
    EXPECT_EQ(caption(3, 0), QString());
}

TEST(LanguageSwitch, TogglingTwiceReturnsToPolish)
{
    LanguageSwitch language;
    EXPECT_EQ(language.language(), 1);
    EXPECT_EQ(language.buttonCaption(), QStringLiteral("English"));
    language.toggle();
    EXPECT_EQ(language.language(), 2);
    EXPECT_EQ(language.buttonCaption(), QStringLiteral("Polski"));
    language.toggle();
    EXPECT_EQ(language.language(), 1);
    EXPECT_EQ(language.buttonCaption(), QStringLiteral("English"));
}
