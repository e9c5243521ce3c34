/*
 * Exercises the packed byte form of phone entries and texts. A number is a string of TXL-alphabet
 * characters, stored two per byte in an 8-byte entry and right-aligned behind 0xF filler nibbles.
 * Decoding reads the entry from the right. Welcome and goodbye texts are stored in Windows-1250
 * and end with a zero byte. firstFaultyEntryByte scans the entry bytes of a whole base image for
 * nibbles of 13 or 14.
 */
#include "phones/PhoneBaseLayout.h"
#include "phones/PhoneEntryCodec.h"
#include "phones/TxlDigits.h"

#include <QByteArray>

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

QByteArray entry(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (const int b : bytes)
        out.append(static_cast<char>(b));
    return out;
}

// The buffer starts zeroed, so the 0xFF fillers in the expected bytes prove that encodePhoneEntry
// writes every byte of the entry itself.
QByteArray encoded(const QString &number, QStringList *messages = nullptr)
{
    QByteArray out(kPhoneEntrySize, '\0');
    encodePhoneEntry(number, out.data(), messages);
    return out;
}

}  // namespace

TEST(TxlDigits, MapsTheAlphabetBothWaysAndReportsStrayValues)
{
    for (int value = 0; value < kTxlAlphabetSize; ++value)
        EXPECT_EQ(txlToInt(intToTxl(value)), value);
    QStringList messages;
    // 13 lies outside the alphabet, so it maps to '0' and adds an error message.
    EXPECT_EQ(intToTxl(13, &messages), QLatin1Char('0'));
    EXPECT_EQ(txlToInt(QLatin1Char('+'), &messages), 0);
    EXPECT_EQ(txlToInt(QLatin1Char('t'), &messages), 0);
    EXPECT_EQ(messages, QStringList({"13 > 12 [Error]", "+[Error / NOT TXL]", "t[Error / NOT TXL]"}));
}

struct DecodeCase {
    const char *name;
    QByteArray bytes;
    const char *number;
};

class EntryDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(EntryDecoding, GivesTheNumber)
{
    EXPECT_EQ(decodePhoneEntry(GetParam().bytes), QString::fromLatin1(GetParam().number));
}

// Decoding stops at the first nibble from the right that is not a digit. A 0xFF last byte
// therefore hides the seven full bytes before it. In 0xD5 the low 5 is kept and the high D ends
// the number, which leaves 56789.
INSTANTIATE_TEST_SUITE_P(
    PhoneEntry, EntryDecoding,
    ::testing::Values(
        DecodeCase{"Erased", entry({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), ""},
        DecodeCase{"OneDigit", entry({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF5}), "5"},
        DecodeCase{"LastByteErasedHidesTheRest", entry({0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0xFF}), ""},
        DecodeCase{"AllZero", entry({0, 0, 0, 0, 0, 0, 0, 0}), "0000000000000000"},
        DecodeCase{"StopsAtTheFirstNonDigitFromTheRight", entry({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xD5, 0x67, 0x89}),
                   "56789"},
        DecodeCase{"NineDigits", entry({0xFF, 0xFF, 0xFF, 0xF9, 0x87, 0x65, 0x43, 0x21}), "987654321"},
        DecodeCase{"SixteenDigits", entry({0x98, 0x76, 0x54, 0x32, 0x10, 0x98, 0x76, 0x54}), "9876543210987654"},
        DecodeCase{"Letters", entry({0xFF, 0xFF, 0xFF, 0xFA, 0x77, 0x65, 0x43, 0x21}), "T77654321"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EntryEncoding, RightAlignsTheNumberBehindFillers)
{
    EXPECT_EQ(encoded(QStringLiteral("987654321")), entry({0xFF, 0xFF, 0xFF, 0xF9, 0x87, 0x65, 0x43, 0x21}));
    EXPECT_EQ(encoded(QStringLiteral("9876543210987654")), entry({0x98, 0x76, 0x54, 0x32, 0x10, 0x98, 0x76, 0x54}));
    EXPECT_EQ(encoded(QString()), entry({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(encoded(QStringLiteral("X97654321")), entry({0xFF, 0xFF, 0xFF, 0xFB, 0x97, 0x65, 0x43, 0x21}));
}

TEST(EntryEncoding, KeepsTheLastSixteenCharactersOfALongerNumber)
{
    // Of 20 characters only the last sixteen are kept, so the first four are lost.
    EXPECT_EQ(decodePhoneEntry(encoded(QStringLiteral("12349876543210987654"))), QStringLiteral("9876543210987654"));
}

TEST(EntryEncoding, ReportsStrayCharactersAndStoresZeroForThem)
{
    QStringList messages;
    const QByteArray bytes = encoded(QStringLiteral("+48 987"), &messages);
    // The messages come out right to left, the space before the plus. Each stray character is
    // stored as a 0 digit, so "+48 987" decodes as "0480987".
    EXPECT_EQ(messages, QStringList({" [Error / NOT TXL]", "+[Error / NOT TXL]"}));
    EXPECT_EQ(decodePhoneEntry(bytes), QStringLiteral("0480987"));
}

TEST(PhoneTexts, StopAtTheAreaAndSkipZeroBytes)
{
    QByteArray area(kPhoneTextAreaSize, 'x');
    encodePhoneText(QString(200, QLatin1Char('a')), area.data());
    // A 200-character text fills kPhoneTextMaxLength bytes, and the byte after them gets the zero
    // terminator.
    EXPECT_EQ(area.left(kPhoneTextMaxLength), QByteArray(kPhoneTextMaxLength, 'a'));
    EXPECT_EQ(area.at(kPhoneTextMaxLength), '\0');

    QByteArray gappy(kPhoneTextAreaSize, '\0');
    gappy.replace(0, 3, "Wit");
    gappy.replace(10, 5,
                  "\xb3"
                  "amy");  // "ł" in Windows-1250
    // Zero bytes inside the area are skipped instead of ending the text, so the gap joins the two
    // pieces.
    EXPECT_EQ(decodePhoneText(gappy), QStringLiteral("Witłamy"));

    encodePhoneText(QStringLiteral("Żółw"), area.data());
    // Four Windows-1250 bytes, one per letter, followed by the terminator.
    EXPECT_EQ(area.left(5), QByteArray("\xaf\xf3\xb3w\0", 5));
}

TEST(ReadBackTest, FindsTheFirstNibbleOfThirteenOrFourteen)
{
    QByteArray image(kPhoneBaseSize, static_cast<char>(0xFF));
    EXPECT_EQ(firstFaultyEntryByte(image), -1);
    image[100] = static_cast<char>(0xF9);  // filler beside a digit is sound
    image[200] = static_cast<char>(0x0C);  // L
    // Neither 0xF9 nor 0x0C holds a nibble of 13 or 14, so nothing is reported.
    EXPECT_EQ(firstFaultyEntryByte(image), -1);
    image[300] = static_cast<char>(0x1E);
    image[400] = static_cast<char>(0xD1);
    // 0x1E at offset 300 has a low nibble of 14 and comes before 0xD1 at 400, so 300 is returned.
    EXPECT_EQ(firstFaultyEntryByte(image), 300);
    // The texts are not entries.
    QByteArray texts(kPhoneBaseSize, static_cast<char>(0xFF));
    texts[kWelcomeTextOffset] = static_cast<char>(0xDD);
    // Bytes in the text areas are not scanned, so 0xDD there is ignored.
    EXPECT_EQ(firstFaultyEntryByte(texts), -1);
}
