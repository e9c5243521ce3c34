/*
 * Pins down the text helpers behind the standard 40-byte history records. These cover zero
 * padding, the event date with its carried extra seconds and fallbacks, and the raw record date.
 * They also cover voltages in tenths, the call and SMS status, event-code names with their 4/2 and
 * Contact ID forms, the input string and the firmware version. Records start as 40 zero bytes with
 * only the bytes under test set.
 */
#include "monitor/EventNames.h"
#include "monitor/EventTexts.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// Unset bytes stay zero, so code 0 and zero parameters are the default for every record built
// here.
QByteArray record40WithBytes(std::initializer_list<std::pair<int, quint8>> bytes)
{
    QByteArray record(40, '\0');
    for (const auto &[index, value] : bytes)
        record[index] = static_cast<char>(value);
    return record;
}

}  // namespace

TEST(ZeroPad, PadsToWidthWithoutCuttingLongerNumbers)
{
    EXPECT_EQ(ZeroPad(5, 2), QStringLiteral("05"));
    EXPECT_EQ(ZeroPad(7, 3), QStringLiteral("007"));
    EXPECT_EQ(ZeroPad(200, 3), QStringLiteral("200"));
    EXPECT_EQ(ZeroPad(1234, 2), QStringLiteral("1234"));
    EXPECT_EQ(ZeroPad(0, 2), QStringLiteral("00"));
}

struct DateCase {
    // The year counts from 2000 and is accepted only from 0 to 98; 99 gives the epoch text. Extra
    // is a number of seconds added to the checked stamp.
    int year, month, day, hour, minute, second, extra;
    const char *expected;
};

class FormatEventDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(FormatEventDateTest, GivesTheExpectedText)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(FormatEventDate(c.year, c.month, c.day, c.hour, c.minute, c.second, c.extra),
              QString::fromLatin1(c.expected));
}

// Worked carries: 2024-12-31 23:59:30 plus 45 s gives 00:00:15 on the next day, which rolls the
// year to 2025. On 28 February 2024, 23:59:59 plus 255 s lands on 29 February at 00:04:14 because
// 2024 is a leap year, while in 2023 one second reaches 1 March.
INSTANTIATE_TEST_SUITE_P(
    EventDates, FormatEventDateTest,
    ::testing::Values(DateCase{24, 5, 17, 12, 30, 0, 0, "2024-05-17 12:30:00"},
                      DateCase{0, 1, 1, 0, 0, 0, 0, "2000-01-01 00:00:00"},
                      DateCase{98, 12, 31, 23, 59, 59, 0, "2098-12-31 23:59:59"},
                      // The extra seconds carry into minutes, hours, days and the year.
                      DateCase{24, 12, 31, 23, 59, 30, 45, "2025-01-01 00:00:15"},
                      DateCase{24, 2, 28, 23, 59, 59, 255, "2024-02-29 00:04:14"},
                      DateCase{23, 2, 28, 23, 59, 59, 1, "2023-03-01 00:00:00"},
                      DateCase{24, 6, 1, 10, 59, 59, 255, "2024-06-01 11:04:14"},
                      // Out-of-range and erased fields give the epoch text.
                      DateCase{24, 0, 17, 12, 30, 0, 0, "1976-01-10 00:00:00"},
                      DateCase{99, 5, 17, 12, 30, 0, 0, "1976-01-10 00:00:00"},
                      DateCase{24, 5, 17, 12, 30, 60, 0, "1976-01-10 00:00:00"},
                      DateCase{24, 13, 17, 12, 30, 0, 0, "1976-01-10 00:00:00"},
                      DateCase{24, 5, 0, 12, 30, 0, 0, "1976-01-10 00:00:00"},
                      DateCase{24, 5, 32, 12, 30, 0, 0, "1976-01-10 00:00:00"},
                      DateCase{24, 5, 17, 24, 30, 0, 0, "1976-01-10 00:00:00"},
                      DateCase{24, 5, 17, 12, 60, 0, 0, "1976-01-10 00:00:00"},
                      DateCase{255, 255, 255, 255, 255, 255, 255, "1976-01-10 00:00:00"},
                      // Days that the calendar does not have keep their fields, marked as doubtful.
                      DateCase{24, 4, 31, 10, 20, 30, 5, "2024-04-31 10:20:30?"},
                      DateCase{23, 2, 29, 0, 0, 0, 0, "2023-02-29 00:00:00?"}));

// The first 12 characters are cut into six pairs and laid out as 20YY-MM-DD hh:mm:ss without range
// checks. Ten characters are too few and give an empty string.
TEST(FormatRecordDate, CopiesTheFirstSixPairsWithoutChecks)
{
    EXPECT_EQ(FormatRecordDate(QStringLiteral("240517123000050200000000000000B100")),
              QStringLiteral("2024-05-17 12:30:00"));
    EXPECT_EQ(FormatRecordDate(QString(32, QLatin1Char('F'))), QStringLiteral("20FF-FF-FF FF:FF:FF"));
    EXPECT_EQ(FormatRecordDate(QStringLiteral("2405171230")), QString());
    EXPECT_EQ(FormatRecordDate(QStringLiteral("240517123000")), QStringLiteral("2024-05-17 12:30:00"));
    EXPECT_EQ(FormatRecordDate(QString()), QString());
}

TEST(FormatTenths, WritesVoltsWithOneDecimal)
{
    EXPECT_EQ(FormatTenths(0), QStringLiteral("0.0V"));
    EXPECT_EQ(FormatTenths(5), QStringLiteral("0.5V"));
    EXPECT_EQ(FormatTenths(10), QStringLiteral("1.0V"));
    EXPECT_EQ(FormatTenths(123), QStringLiteral("12.3V"));
    EXPECT_EQ(FormatTenths(255), QStringLiteral("25.5V"));
}

// Bit 1 shows the call part and bit 0 the SMS part; bit 5 turns the call's OK into ER and bit 4
// does the same for the SMS. An error bit without its presence bit shows nothing, as 0x20 and 0x10
// show. The call part keeps a trailing space when the SMS part is absent.
TEST(FormatReportStatus, CombinesTheCallAndSmsParts)
{
    const std::pair<int, const char *> cases[] = {
        {0x00, ""},          {0x03, "C:OK S:OK"}, {0x32, "C:ER "},     {0x11, "S:ER"},
        {0x20, ""},          {0x10, ""},          {0x02, "C:OK "},     {0x01, "S:OK"},
        {0x33, "C:ER S:ER"}, {0x23, "C:ER S:OK"}, {0x13, "C:OK S:ER"}, {0xFF, "C:ER S:ER"},
    };
    for (const auto &[status, text] : cases)
        EXPECT_EQ(FormatReportStatus(status), QString::fromLatin1(text)) << "status " << status;
}

// The code is byte 12. Code 0 gives an empty text, which differs from the absent text returned for
// codes 33 to 253.
TEST(EventText, NamesTheCodesUpTo32)
{
    EXPECT_EQ(EventText(record40WithBytes({{12, 0}})), QString());
    EXPECT_EQ(EventText(record40WithBytes({{12, 1}})), QStringLiteral("TEST przyciskiem"));
    EXPECT_EQ(EventText(record40WithBytes({{12, 2}})), QStringLiteral("AC - ALARM"));
    EXPECT_EQ(EventText(record40WithBytes({{12, 16}})), QStringLiteral("WE 12 - ALARM"));
    EXPECT_EQ(EventText(record40WithBytes({{12, 17}})), QStringLiteral("TEST Automatyczny"));
    EXPECT_EQ(EventText(record40WithBytes({{12, 32}})), QStringLiteral("WE 12 - POWRÓT"));
}

// The name table is indexed by code: 2 to 16 are alarms and 18 to 32 their restores, just as 17 is
// the automatic form of test code 1.
TEST(EventText, RestoreCodesAreTheAlarmCodesPlus16)
{
    for (int code = 2; code <= 16; ++code) {
        QString alarm = EventNames()[static_cast<size_t>(code)];
        alarm.replace(QStringLiteral("ALARM"), QStringLiteral("POWRÓT"));
        EXPECT_EQ(EventNames()[static_cast<size_t>(code + 16)], alarm) << "code " << code;
    }
}

TEST(EventText, GivesNoTextForCodes33To253)
{
    for (int code : {33, 40, 128, 253})
        EXPECT_FALSE(EventText(record40WithBytes({{12, static_cast<quint8>(code)}})).has_value()) << "code " << code;
}

// Code 0xFE writes byte 14 as the Kod, then byte 13 and bytes 18 and 19 in upper-case hex: 0x12,
// 0x31 and 00 05 give "Kod:31 [12/0005]".
TEST(EventText, WritesTheFourTwoFormat)
{
    const QByteArray record = record40WithBytes({{12, 0xFE}, {13, 0x12}, {14, 0x31}, {18, 0x00}, {19, 0x05}});
    EXPECT_EQ(EventText(record), QStringLiteral("4/2 Kod:31 [12/0005]"));
    EXPECT_EQ(EventText(record40WithBytes({{12, 0xFE}, {13, 0xAB}, {14, 0xCD}, {18, 0xEF}, {19, 0x0A}})),
              QStringLiteral("4/2 Kod:CD [AB/EF0A]"));
}

// Code 0xFF lays out nibbles as follows. MT takes both nibbles of byte 15 and Q the low nibble of
// byte 16. M takes the low nibble of byte 13 and both of byte 14, G the high nibbles of bytes 16
// and 13, and Z bytes 17 and 18. The first record therefore gives MT18 Q1 M130 G01 Z0001.
TEST(EventText, WritesTheContactIdFormat)
{
    const QByteArray record =
        record40WithBytes({{12, 0xFF}, {13, 0x11}, {14, 0x30}, {15, 0x18}, {16, 0x01}, {17, 0x00}, {18, 0x01}});
    EXPECT_EQ(EventText(record), QStringLiteral("CID:MT18Q1M130G01Z0001"));
    // Nibbles above 9 are not BCD digits and come out as the characters after '9'.
    const QByteArray odd =
        record40WithBytes({{12, 0xFF}, {13, 0xAB}, {14, 0xCD}, {15, 0xEF}, {16, 0xFA}, {17, 0x9B}, {18, 0xC0}});
    EXPECT_EQ(EventText(odd), QStringLiteral("CID:MT>?Q:M;<=G?:Z9;<0"));
}

TEST(EventText, ReadsMissingBytesOfAShortRecordAsErased)
{
    // In a 13-byte record byte 12 is 5, naming WE 1 - ALARM. An empty record reads byte 12 as
    // 0xFF, the Contact ID code, and every nibble as F, which prints '?'.
    EXPECT_EQ(EventText(QByteArray(13, '\x05')), QStringLiteral("WE 1 - ALARM"));
    EXPECT_EQ(EventText(QByteArray()), QStringLiteral("CID:MT??Q?M???G??Z????"));
}

// The first argument holds inputs 9 to 15 in bits 0 to 6, and the second holds inputs 1 to 8. A
// set bit prints 0 and a clear bit 1, with a space after input 4, making 16 characters.
TEST(InputStatesText, ShowsInputs1To15LowestFirst)
{
    EXPECT_EQ(InputStatesText(0x00, 0x00), QStringLiteral("1111 11111111111"));
    EXPECT_EQ(InputStatesText(0x00, 0x01), QStringLiteral("0111 11111111111"));
    EXPECT_EQ(InputStatesText(0x00, 0x10), QStringLiteral("1111 01111111111"));
    EXPECT_EQ(InputStatesText(0x01, 0x00), QStringLiteral("1111 11110111111"));
    EXPECT_EQ(InputStatesText(0x40, 0x00), QStringLiteral("1111 11111111110"));
    // Bit 15 is not an input.
    EXPECT_EQ(InputStatesText(0x80, 0x00), QStringLiteral("1111 11111111111"));
    EXPECT_EQ(InputStatesText(0xFF, 0xFF), QStringLiteral("0000 00000000000"));
}

// Major and minor are padded to two digits and the f number to at least two, so 123 keeps its
// three digits.
TEST(FirmwareVersionText, PadsEachNumberToTwoDigits)
{
    EXPECT_EQ(FirmwareVersionText(5, 12, 3), QStringLiteral("05.12 f03"));
    EXPECT_EQ(FirmwareVersionText(10, 0, 123), QStringLiteral("10.00 f123"));
}
