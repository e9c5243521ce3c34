/*
 * Shows hand-written images in an editor and checks the resulting controls. The tests cover action
 * cell texts and colours, boxes reset to their defaults before the bits apply, delays, and output
 * modes with their parameter lists. A final test uses an image made entirely of 0xFF bytes and
 * then builds from that state again.
 */
#include "ConfigTestSupport.h"

#include "config/ValueLists.h"

#include <gtest/gtest.h>

namespace kavdex::test {
namespace {

TEST(ShowImage, ActionCellsShowTextsColoursAndInputOneReturnMarks)
{
    Editor e;
    ConfigImage image;
    image.setByte(448, 4);  // input 2 slot 1 "C+S"
    image.setByte(449, 2);  // slot 2 "CLIP"
    image.setByte(450, 9);  // no such code
    // This byte is set but does not change input 1's return slots, which all show "X".
    image.setByte(508, 1);
    showImage(e.model, image);
    EXPECT_EQ(e.text("AlarmAction", 2, 1), s("C+S"));
    // "C+S" is drawn Teal and "CLIP" Blue.
    EXPECT_EQ(e.model.control(e.id("AlarmAction", 2, 1)).colour, ControlColour::Teal);
    EXPECT_EQ(e.model.control(e.id("AlarmAction", 2, 2)).colour, ControlColour::Blue);
    EXPECT_EQ(e.text("AlarmAction", 2, 3), s(""));
    for (int k = 1; k <= kSlotCount; ++k)
        EXPECT_EQ(e.text("ReturnAction", 1, k), s("X"));
}

TEST(ShowImage, BoxesStartFromTheirDefaultsThenFollowTheBits)
{
    Editor e;
    // These controls are changed before showing; they read back as their defaults because the
    // image does not set them.
    e.model.setChecked(e.id("fUSE_BACKUP_SERVER"), true);
    e.model.choose(e.id("rbSmsStam"));
    e.model.choose(e.id("InputNC", 5));
    ConfigImage image;
    image.setByte(153, 0x10);    // periodic test off
    image.setWord(426, 1 << 8);  // input 9 NC
    showImage(e.model, image);
    EXPECT_FALSE(e.model.checked(e.id("fUSE_BACKUP_SERVER")));
    EXPECT_TRUE(e.model.checked(e.id("rbSmsVolk")));
    EXPECT_TRUE(e.model.checked(e.id("fORVEL")));
    // Input 5's mask bit is clear, so it falls back to NO.
    EXPECT_TRUE(e.model.checked(e.id("InputNO", 5)));
    EXPECT_TRUE(e.model.checked(e.id("InputNC", 9)));
    EXPECT_FALSE(e.model.checked(e.id("InputNO", 9)));
    EXPECT_FALSE(e.model.checked(e.id("cbTestPeriod")));
    EXPECT_TRUE(e.model.control(e.id("PanelTestPeriod")).visible);
    // Every input zone box unticked means an inverted mask of zeros: all ticked.
    EXPECT_TRUE(e.model.checked(e.id("InputZone", 15)));
}

TEST(ShowImage, DelaysAndOutputsAreShown)
{
    Editor e;
    ConfigImage image;
    image.setByte(3971, 250);
    image.setByte(3972, 50);
    image.setByte(401, 255);
    image.setByte(402, 7);  // "Monostabilne SMS"
    image.setByte(411, 254);
    image.setByte(403, 4);  // "Stan wejścia"
    image.setByte(412, 14);
    showImage(e.model, image);
    EXPECT_EQ(e.text("EditAckDelay"), s("250"));
    EXPECT_EQ(e.text("EditKissOffDelay"), s("50"));
    EXPECT_EQ(e.model.itemText(e.id("OutputMode", 1)), s("NIEAKTYWNE"));
    // The inactive mode hides output 1's parameter.
    EXPECT_FALSE(e.model.control(e.id("OutputParam", 1)).visible);
    // The stored parameter reads "255 sec.", with the switch-on time label.
    EXPECT_EQ(e.model.itemText(e.id("OutputParam", 2)), s("255 sec."));
    EXPECT_EQ(e.text("OutputParamLabel", 2), s("Czas załączenia:"));
    EXPECT_EQ(e.model.itemText(e.id("OutputParam", 3)), s("Ex 6"));
}

TEST(ShowImage, AnErasedModuleShowsWithoutFailing)
{
    Editor e;
    ConfigImage image;
    // Every byte is 0xFF, so each field gets the largest raw value it can hold.
    image.setBytes(0, QByteArray(ConfigImage::kConfigSize, '\xFF'));
    showImage(e.model, image);
    // The test period list ends with no entry, while the schedule action falls back to entry 0.
    EXPECT_EQ(e.model.itemIndex(e.id("fTEST_PERIOD")), -1);
    EXPECT_EQ(e.model.itemIndex(e.id("SchAction", 1)), 0);
    EXPECT_EQ(e.text("SchTime1", 1), s("  :  "));
    EXPECT_EQ(e.text("AlarmAction", 1, 1), s(""));
    // 0xFFFF read as signed tenths is -1, shown as "-0.1".
    EXPECT_EQ(e.text("EditCzujka2LevelL"), s("-0.1"));
    e.build();  // and builds again
    // Building again after showing still writes zero at 4809.
    EXPECT_EQ(e.byte(4809), 0);
}

}  // namespace
}  // namespace kavdex::test
