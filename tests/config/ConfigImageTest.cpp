/*
 * Checks the ConfigImage buffer and ConfigSnapshot: byte, text and big-endian word access at fixed
 * offsets, and which changes count as a modification against a snapshot.
 */
#include "config/ConfigImage.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

TEST(ConfigImage, BufferReachesPastTheConfiguration)
{
    ConfigImage image;
    EXPECT_GE(image.size(), 524288);
    // Four bytes written two before the end keep only the two that fit, so the last byte is 'b'.
    image.setBytes(image.size() - 2, QByteArray("abcd"));
    EXPECT_EQ(image.byte(image.size() - 1), 'b');
}

TEST(ConfigImage, TextIsWindows1250PaddedWithZerosAndCutToWidth)
{
    ConfigImage image;
    // Offset 40 lies inside the 8-byte field at 35, so this 'x' must be overwritten by the zero
    // padding.
    image.setByte(40, 'x');
    image.setText(35, 8, QStringLiteral("Łódź"));
    EXPECT_EQ(QByteArray(image.data() + 35, 8), QByteArray("\xA3\xF3"
                                                           "d\x9F\0\0\0\0",
                                                           8));
    EXPECT_EQ(image.text(35, 8), QStringLiteral("Łódź"));

    // Six characters into a four-byte field keep only "1234". Byte 39 stays zero from the earlier
    // padding.
    image.setText(35, 4, QStringLiteral("123456"));
    EXPECT_EQ(QByteArray(image.data() + 35, 5), QByteArray("1234\0", 5));
    EXPECT_EQ(image.text(35, 4), QStringLiteral("1234"));  // full width, no terminator
}

TEST(ConfigImage, WordsAreBigEndianAndSigned)
{
    ConfigImage image;
    image.setWord(4777, -47);
    // -47 is 0xFFD1 in 16 bits, stored high byte first.
    EXPECT_EQ(image.byte(4777), 0xFF);
    EXPECT_EQ(image.byte(4778), 0xD1);
    EXPECT_EQ(image.signedWord(4777), -47);
    image.setWord(10, 0x1234);
    EXPECT_EQ(image.word(10), 0x1234);
}

TEST(ConfigSnapshot, OnlyTheDateStampMayDifferWithoutAModification)
{
    struct Case {
        int offset;
        bool modified;
    };
    // Offsets 103 to 121 may differ without counting as a change. 102 and 122, just outside that
    // range, count, and 5120, past the configuration, is not compared.
    for (const Case c : {Case{102, true}, Case{103, false}, Case{121, false}, Case{122, true}, Case{0, true},
                         Case{5119, true}, Case{5120, false}}) {
        ConfigImage image;
        ConfigSnapshot snapshot;
        snapshot.take(image);
        image.setByte(c.offset, 7);
        EXPECT_EQ(isModified(image, snapshot), c.modified) << "offset " << c.offset;
    }
}

}  // namespace
}  // namespace kavdex
