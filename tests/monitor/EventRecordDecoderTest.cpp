/*
 * Checks DecodeEventRecord and FormatRecordDate on 16-byte event records written as 32 hex
 * characters: six date bytes, a code C, seven parameters P1 to P7, a type byte TS and a flags
 * byte. DecodeEventRecord picks its words from TS and C and puts "F+ " or "F- " in front according
 * to bit 6 of the flags. FormatRecordDate only copies the six date pairs. The parameterised tables
 * share one date prefix and vary the last ten bytes, so each row tests one TS and C pair or one
 * parameter format.
 */
#include "monitor/EventRecordDecoder.h"
#include "monitor/EventTexts.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// Record text from bytes written with spaces between them, as a reader writes them down.
QString hexOf(const char *spacedBytes)
{
    // Only spaces are removed. Letters keep their case and non-hex pairs such as "zz" stay in the
    // text, so the tables can hand lower-case and unreadable bytes to the decoder.
    return QString::fromLatin1(spacedBytes).remove(QLatin1Char(' '));
}

}  // namespace

TEST(DecodeEventRecord, WorkedExamples)
{
    // The date pairs come first, then C=05 and P1=02. TS B1 selects the state texts, and flags 00
    // leave bit 6 clear, hence "F+".
    const QString armed = hexOf("24 05 17 12 30 00 05 02 00 00 00 00 00 00 B1 00");
    EXPECT_EQ(FormatRecordDate(armed), QStringLiteral("2024-05-17 12:30:00"));
    EXPECT_EQ(DecodeEventRecord(armed), QStringLiteral("F+ Armed"));
    // Under TS B6, code 04 writes P1 as the input number and P2 as the new state. Flags 40 set bit
    // 6 and turn the prefix into "F-".
    EXPECT_EQ(DecodeEventRecord(hexOf("24 05 17 12 30 00 04 03 01 00 00 00 00 00 B6 40")),
              QStringLiteral("F- CHANGE IN3 to: ALARM [1]"));
}

TEST(DecodeEventRecord, ErasedRecordIsAnUnknownType)
{
    // With all 32 characters F, TS reads as FF, whose high nibble 15 is no known type, and the
    // flags FF have bit 6 set.
    const QString erased(32, QLatin1Char('F'));
    EXPECT_EQ(DecodeEventRecord(erased), QStringLiteral("F- Unknown type: 15"));
    // The date is copied pair by pair with "20" in front, so impossible values such as FF pass
    // through unchanged.
    EXPECT_EQ(FormatRecordDate(erased), QStringLiteral("20FF-FF-FF FF:FF:FF"));
}

TEST(DecodeEventRecord, ShortTextGivesNothingWhileTheDateStillFormats)
{
    // The string ends in a lone "0", giving 31 characters, one short of the 32 that a full record
    // needs.
    const QString text = hexOf("24 05 17 12 30 00 05 02 00 00 00 00 00 00 B1 0").left(31);
    ASSERT_EQ(text.size(), 31);
    // Below 32 characters the decoder returns an empty text, without even the prefix.
    EXPECT_EQ(DecodeEventRecord(text), QString());
    // The date needs only the first 12 characters, so it still formats.
    EXPECT_EQ(FormatRecordDate(text), QStringLiteral("2024-05-17 12:30:00"));
}

// One table row: ten hex bytes from C through the flags, and the whole decoded text expected for
// them.
struct DecodeCase {
    const char *bytes;  // bytes 6..15 only; the date is the same for every case
    const char *expected;
};

class DecodeTableTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTableTest, GivesTheTableText)
{
    // In the States rows, 07 03 FF FE reads P1 as input 3 and P2P3 as the signed 16-bit value
    // 0xFFFE, that is -2. For 0C 1A 2B, a code without a name, C is shown in decimal and C P1 P2
    // as written, so a "zz" code gives -1 beside its raw text.
    const QString text = hexOf("24 05 17 12 30 00") + hexOf(GetParam().bytes);
    // The date gives 12 characters and each case adds 20, making 32. This assertion keeps a
    // mistyped row from being tested as a short record.
    ASSERT_EQ(text.size(), 32) << GetParam().bytes;
    EXPECT_EQ(DecodeEventRecord(text), QString::fromUtf8(GetParam().expected));
}

// Columns: C P1 P2 P3 P4 P5 P6 P7 TS flags.
INSTANTIATE_TEST_SUITE_P(
    States, DecodeTableTest,
    ::testing::Values(DecodeCase{"01 00 00 00 00 00 00 00 B1 00", "F+ Power On test"},
                      DecodeCase{"02 00 00 00 00 00 00 00 B1 00", "F+ Disarmed"},
                      DecodeCase{"03 00 00 00 00 00 00 00 B1 00", "F+ Disarmed / ready to autoarm"},
                      DecodeCase{"04 00 00 00 00 00 00 00 B1 00", "F+ Arming"},
                      DecodeCase{"06 00 00 00 00 00 00 00 B1 00", "F+ Prealarm (KEYS!)"},
                      DecodeCase{"07 03 FF FE 00 00 00 00 B1 00", "F+ Alarm !  input: 3 value: -2"},
                      DecodeCase{"07 0C 01 2C 00 00 00 00 B1 40", "F- Alarm !  input: 12 value: 300"},
                      DecodeCase{"08 00 00 00 00 00 00 00 B1 00", "F+ Alarm ! (Shredder ON)"},
                      DecodeCase{"09 00 00 00 00 00 00 00 B1 00", "F+ System stopped - shredder activated"},
                      DecodeCase{"0A 00 00 00 00 00 00 00 B1 00", "F+ Hardware malfunction"},
                      DecodeCase{"0B 05 00 00 00 00 00 00 B1 00", "F+ Door ERROR-system blocked in: 5"},
                      DecodeCase{"0C 1A 2B 00 00 00 00 00 B1 00", "F+ Unknown state : 12 [0x0C1A2B]"},
                      DecodeCase{"zz 1A 2B 00 00 00 00 00 B1 00", "F+ Unknown state : -1 [0xzz1A2B]"}));

// Under TS B2, code 04 takes the charge reason from P1 values 1 to 5, and P1 06 gives the name
// with a trailing space. Under B6, code 05 reads three signed 16-bit tenths: 00 78 is 120
// (VIN:12), 00 7D is 12.5, FF FB is -5 (Temp:-0.5), and FF 38 is -200 (VIN:-20).
INSTANTIATE_TEST_SUITE_P(
    PowerAndService, DecodeTableTest,
    ::testing::Values(DecodeCase{"01 00 00 00 00 00 00 00 B2 00", "F+ Vin connected"},
                      DecodeCase{"02 00 00 00 00 00 00 00 B2 00", "F+ Vin disconnected"},
                      DecodeCase{"03 00 00 00 00 00 00 00 B2 00", "F+ Battery charging"},
                      DecodeCase{"04 01 00 00 00 00 00 00 B2 00", "F+ Battery charged (peak)"},
                      DecodeCase{"04 02 00 00 00 00 00 00 B2 00", "F+ Battery charged (timeout)"},
                      DecodeCase{"04 03 00 00 00 00 00 00 B2 00", "F+ Battery charged (Vmax)"},
                      DecodeCase{"04 04 00 00 00 00 00 00 B2 00", "F+ Battery charged (overheat)"},
                      DecodeCase{"04 05 00 00 00 00 00 00 B2 00", "F+ Battery charged (already charged)"},
                      DecodeCase{"04 06 00 00 00 00 00 00 B2 00", "F+ Battery charged "},
                      DecodeCase{"05 00 00 00 00 00 00 00 B2 00", "F+ Battery error"},
                      DecodeCase{"06 00 00 00 00 00 00 00 B2 00", "F+ "},
                      DecodeCase{"01 00 00 00 00 00 00 00 B3 00", "F+ System reset (button)"},
                      DecodeCase{"02 00 00 00 00 00 00 00 B3 00", "F+ "},
                      DecodeCase{"01 00 00 00 00 00 00 00 B4 00", "F+ "},
                      DecodeCase{"01 02 07 00 00 00 00 00 B6 00", "F+ Arm failed - input violation [k:2][i:7]"},
                      DecodeCase{"02 01 00 00 00 00 00 00 B6 00", "F+ Adding tag start [by TAG master]"},
                      DecodeCase{"02 02 00 00 00 00 00 00 B6 00", "F+ Adding tag start [by PC command]"},
                      DecodeCase{"02 03 00 00 00 00 00 00 B6 00", "F+ Adding tag start"},
                      DecodeCase{"03 00 00 00 00 00 00 00 B6 00", "F+ Adding tag finish"},
                      DecodeCase{"04 05 00 00 00 00 00 00 B6 00", "F+ CHANGE IN5 to: NORMAL [0]"},
                      DecodeCase{"05 00 78 00 7D FF FB 00 B6 00", "F+ VIN:12 VBAT:12.5 Temp:-0.5"},
                      DecodeCase{"05 FF 38 00 00 01 00 00 B6 00", "F+ VIN:-20 VBAT:0 Temp:25.6"},
                      DecodeCase{"06 00 00 00 00 00 00 00 B6 00", "F+ "}));

// C is a byte count, and the next C bytes are written as upper-case hex, so "be" comes out as BE
// and "zz" as 00. TS 50 adds " [ Master ]" only while bit 6 is clear, whereas 51 to 53 add [1] to
// [3] either way. A count of 0 leaves the number empty.
INSTANTIATE_TEST_SUITE_P(Identifiers, DecodeTableTest,
                         ::testing::Values(DecodeCase{"04 DE AD be EF 00 00 00 50 00", "F+ DEADBEEF [ Master ]"},
                                           DecodeCase{"04 DE AD BE EF 00 00 00 50 40", "F- DEADBEEF"},
                                           DecodeCase{"02 12 34 00 00 00 00 00 53 40", "F- 1234 [3]"},
                                           DecodeCase{"00 12 34 00 00 00 00 00 52 00", "F+  [2]"},
                                           DecodeCase{"03 12 zz 56 00 00 00 00 51 00", "F+ 120056 [1]"},
                                           // A count beyond the record shows the nine bytes that it holds.
                                           DecodeCase{"20 01 02 03 04 05 06 07 50 40", "F- 010203040506075040"},
                                           DecodeCase{"FF 01 02 03 04 05 06 07 50 00",
                                                      "F+ 010203040506075000 [ Master ]"}));

// TS 81 and 83 write the nibbles of P1 to P7 as digits in order and drop each F nibble, so FF 48
// 60 12 34 56 78 9F gives 4860123456789; an A nibble gives the "+". TS 82 writes bytes as
// characters: A3 and B9 become Ł and ą, 0D and 0A each become "?", the unreadable pair is skipped,
// and 00 bytes add nothing.
INSTANTIATE_TEST_SUITE_P(Gsm, DecodeTableTest,
                         ::testing::Values(DecodeCase{"FF 48 60 12 34 56 78 9F 81 00", "F+ SMS  : 4860123456789"},
                                           DecodeCase{"A4 86 01 23 45 67 89 FF 81 00", "F+ SMS  : +4860123456789"},
                                           DecodeCase{"FF FF A4 86 01 23 45 6F 83 40", "F- CLIP : +4860123456"},
                                           DecodeCase{"41 4C 41 52 4D 20 31 00 82 00", "F+ Text : ALARM 1"},
                                           DecodeCase{"4F 4B 00 00 00 00 00 00 82 00", "F+ Text : OK"},
                                           DecodeCase{"A3 B9 0D 0A 41 zz 42 43 82 00", "F+ Text : Łą??ABC"},
                                           DecodeCase{"00 12 34 00 00 00 00 00 84 00", "F+ GSM RESTART [0x12][0x34]"},
                                           DecodeCase{"00 00 00 00 00 00 00 00 85 00", "F+ "}));

// For TS 05, code 03 reads two firmware numbers from P2 P3 P4 and P5 P6 P7, so 05 0C 03 gives
// v5s12f3 and 05 0D 01 gives v5s13f1. TS 01 with C 01 gives only the prefix, unlike TS 10 in the
// next table.
INSTANTIATE_TEST_SUITE_P(
    System, DecodeTableTest,
    ::testing::Values(DecodeCase{"01 AB CD 00 00 00 00 00 05 00", "F+ *** SYSTEM START **** [0xAB][0xCD]"},
                      DecodeCase{"02 01 02 00 00 00 00 00 05 40", "F- Restart request[0x01][0x02]"},
                      DecodeCase{"03 00 05 0C 03 05 0D 01 05 00", "F+ Fmr change v5s12f3 -> v5s13f1"},
                      DecodeCase{"04 00 00 00 00 00 00 00 05 00", "F+ New config (by RS)"},
                      DecodeCase{"05 00 00 00 00 00 00 00 05 00", "F+ "},
                      DecodeCase{"06 00 00 00 00 00 00 00 05 00", "F+ Set date time (by RS)"},
                      DecodeCase{"07 00 00 00 00 00 00 00 05 00", "F+ Set date time (from GSM)"},
                      DecodeCase{"08 00 00 00 00 00 00 00 05 00", "F+ Set date time (by Server)"},
                      DecodeCase{"09 00 00 00 00 00 00 00 05 00", "F+ "},
                      DecodeCase{"01 00 00 00 00 00 00 00 01 00", "F+ "}));

// The unknown-type number is the high nibble of TS whatever C is, so 4F gives 4 and C1 gives 12.
// Flags BF leave bit 6 clear and give F+, while an unreadable flags pair gives F-.
INSTANTIATE_TEST_SUITE_P(
    UnknownTypes, DecodeTableTest,
    ::testing::Values(DecodeCase{"01 00 00 00 00 00 00 00 10 00", "F+ Unknown type: 1"},
                      DecodeCase{"01 00 00 00 00 00 00 00 4F 00", "F+ Unknown type: 4"},
                      DecodeCase{"01 00 00 00 00 00 00 00 63 40", "F- Unknown type: 6"},
                      DecodeCase{"01 00 00 00 00 00 00 00 70 00", "F+ Unknown type: 7"},
                      DecodeCase{"01 00 00 00 00 00 00 00 9A 00", "F+ Unknown type: 9"},
                      DecodeCase{"01 00 00 00 00 00 00 00 A0 00", "F+ Unknown type: 10"},
                      DecodeCase{"01 00 00 00 00 00 00 00 C1 00", "F+ Unknown type: 12"},
                      DecodeCase{"01 00 00 00 00 00 00 00 f1 00", "F+ Unknown type: 15"},
                      // Flags other than bit 6 are not used; an unreadable type decodes to nothing.
                      DecodeCase{"05 00 00 00 00 00 00 00 B1 BF", "F+ Armed"},
                      DecodeCase{"05 00 00 00 00 00 00 00 G1 00", "F+ "},
                      DecodeCase{"05 00 00 00 00 00 00 00 B1 xx", "F- Armed"}));
