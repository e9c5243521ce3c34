/*
 * Tests the log's text formats. labelLine right-aligns a label in 22 columns before " : value".
 * errorLine renders an ErrorLineContext. RecordingSessionLog's display helpers add one line per
 * call. The debug echo lines stamp each written or received byte with minutes, seconds and
 * milliseconds.
 */
#include "link/DebugEcho.h"
#include "link/SessionLog.h"

#include <gtest/gtest.h>

namespace kavdex {
namespace {

struct LabelCase {
    QString label;
    QString value;
    QString line;
};

TEST(LabelLine, RightAlignsTheLabelIn22Columns)
{
    // "INFO" gets 18 leading spaces to fill 22 columns; an empty label gives 22 spaces.
    const LabelCase cases[] = {
        {"INFO", "Reset activated !", "                  INFO : Reset activated !"},
        {"Platforma sprzętowa", "[120] LUPO-CID&4/2", "   Platforma sprzętowa : [120] LUPO-CID&4/2"},
        {"1234567890123456789012", "x", "1234567890123456789012 : x"},
        // A longer label keeps only its last 22 characters.
        {"ABCD1234567890123456789012", "x", "1234567890123456789012 : x"},
        {"", "", "                       : "},
    };
    for (const LabelCase &c : cases)
        EXPECT_EQ(labelLine(c.label, c.value), c.line) << c.label.toStdString();
}

TEST(ErrorLine, ReportsTheDecoderStateAndTheReceivedText)
{
    ErrorLineContext context;
    context.parseError = 3;
    context.answerStatus = 137;
    context.answerToken = 255;
    context.requestToken = 4;
    // The expected text shows byte 0xB9 as "ą", and the '%' characters in both the message and the
    // received bytes must come through unchanged.
    context.received = QByteArray("<11%1\xb9>");  // '%' must not be taken for a placeholder
    EXPECT_EQ(errorLine(QStringLiteral("Złe hasło %2"), context),
              QStringLiteral("#BŁĄD# Złe hasło %2   [ parse:3 answer:137 token s/r:255/4 ] <11%1ą>"));
}

TEST(SessionLog, DisplayHelpersWriteOneLineEach)
{
    RecordingSessionLog log;
    log.DisplayInfo(QStringLiteral("Akcja"), QStringLiteral("Odczyt konfiguracji"));
    // A default context prints parse 0, answer 0 and token 255/0.
    log.DisplayError(QStringLiteral("Brak ETX (wyjscie z bootloadera)"), {});
    EXPECT_EQ(log.lines(),
              (QStringList{QStringLiteral("                 Akcja : Odczyt konfiguracji"),
                           QStringLiteral("#BŁĄD# Brak ETX (wyjscie z bootloadera)   [ parse:0 answer:0 token "
                                          "s/r:255/0 ] ")}));
}

TEST(DebugEcho, WriteLineListsEveryByteThenTheText)
{
    // The hour is dropped: 14:07:05.042 becomes "07-05.042". "%S" marks sent bytes and "%R"
    // received ones.
    const QTime at(14, 7, 5, 42);
    EXPECT_EQ(writeEchoLine(at, "R"), QStringLiteral("07-05.042 %S 0x52 R"));
    EXPECT_EQ(writeEchoLine(at, QByteArray("<\x1b\xb9>")), QStringLiteral("07-05.042 %S 0x3C 0x1B 0xB9 0x3E <\x1bą>"));
    // An empty write leaves just the stamp, the marker and one space.
    EXPECT_EQ(writeEchoLine(QTime(0, 59, 59, 999), ""), QStringLiteral("59-59.999 %S "));
}

TEST(DebugEcho, ReadLineShowsOneByteAsHexAndCharacter)
{
    const QTime at(9, 0, 1, 5);
    // A control byte is printed raw after its hex value.
    EXPECT_EQ(readEchoLine(at, '\x02'), QStringLiteral("00-01.005 %R 0x02 \x02"));
    EXPECT_EQ(readEchoLine(at, '>'), QStringLiteral("00-01.005 %R 0x3E >"));
    EXPECT_EQ(readEchoLine(at, '\xea'), QStringLiteral("00-01.005 %R 0xEA ę"));
}

}  // namespace
}  // namespace kavdex
