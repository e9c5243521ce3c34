/*
 * Checks the terminal's pure helpers: the NMEA checksum, text to hex, byte field parsing, the
 * search that wraps to the top, the log memo limit and trimming, and the Dallas CRC.
 */
#include "monitor/CrcDallas.h"
#include "monitor/TerminalAlgorithms.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

TEST(TerminalConvertersTest, NmeaChecksumAndTextToHex)
{
    // 0x47^0x50^0x47^0x47^0x41 is 0x56, the XOR of the character codes of GPGGA; an empty text
    // gives *00.
    EXPECT_EQ(nmeaChecksum(QStringLiteral("GPGGA")), QStringLiteral("*56"));
    EXPECT_EQ(nmeaChecksum(QString()), QStringLiteral("*00"));
    EXPECT_EQ(textToHex(QStringLiteral("AB")), QStringLiteral("0x41 0x42 "));
    // A Polish letter is one byte in the hex text.
    EXPECT_EQ(textToHex(QStringLiteral("ą")), QStringLiteral("0xB9 "));
}

TEST(TerminalConvertersTest, ByteFieldReadsDecimalAndBothHexForms)
{
    // 282 is 0x11A and also gives 0x1A, so only the low byte is kept; text that is not a number
    // gives 0.
    for (const char *text : {"26", "0x1A", "$1A", "282"})
        EXPECT_EQ(byteFieldValue(QLatin1String(text)), 0x1A) << text;
    EXPECT_EQ(byteFieldValue(QStringLiteral("xyz")), 0);
    EXPECT_EQ(byteSentText(0x1A), QStringLiteral("Byte sent: 0x1A"));
}

TEST(TerminalSearchTest, ASecondSearchAfterTheOnlyHitStartsAgainAtTheTop)
{
    TerminalSearch search;
    const QString memo = QStringLiteral("line\nok here\nmore");
    const auto first = search.find(memo, QStringLiteral("OK"));
    ASSERT_TRUE(first);
    // The search ignores case; "line" plus its newline is five characters, so "ok" starts at 5.
    EXPECT_EQ(first->start, 5);
    EXPECT_EQ(first->length, 2);
    // A second search past the only hit fails and sets the position back to 0.
    EXPECT_FALSE(search.find(memo, QStringLiteral("OK")));
    EXPECT_EQ(search.position(), 0);
    const auto third = search.find(memo, QStringLiteral("ok"));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->start, 5);
}

TEST(TerminalLogMemoTest, TheLineAfterFiveThousandEmptiesTheMemo)
{
    TerminalLogMemo memo;
    for (int i = 0; i < TerminalLogMemo::kLimit; ++i)
        ASSERT_TRUE(memo.add(QStringLiteral("x")));
    EXPECT_EQ(memo.lines().size(), 5000);
    // The add past kLimit returns false and leaves the memo empty.
    EXPECT_FALSE(memo.add(QStringLiteral("y")));
    EXPECT_TRUE(memo.lines().isEmpty());
}

TEST(TerminalLogMemoTest, TrimKeepsTheNewestLines)
{
    TerminalLogMemo memo;
    for (int i = 0; i < 30; ++i)
        memo.add(QString::number(i));
    // Thirty lines with "10" at the front afterwards means the ten oldest were dropped, the count
    // that trimTo returns.
    EXPECT_EQ(memo.trimTo(logMemoKeepLines(200, 10)), 10);
    EXPECT_EQ(memo.lines().front(), QStringLiteral("10"));
}

TEST(CrcDallasTest, KnownVectorAndTheTestButtonText)
{
    // The ROM code of a DS18B20 example: family 28, serial, CRC makes the total zero.
    const QByteArray rom = QByteArray::fromHex("28FF6A8E6C1403");
    const quint8 crc = crcDallas(rom);
    // Appending the CRC to the ROM code makes the CRC of the whole zero.
    EXPECT_EQ(crcDallas(rom + char(crc)), 0);
    EXPECT_EQ(crcDallas(QByteArray::fromHex("02")), 0xBC);
    EXPECT_EQ(crcDallasTestText(), QStringLiteral(" 0 0 0 0 0 0 0 0 0"));
}

}  // namespace
}  // namespace kavdex
