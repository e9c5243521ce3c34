/*
 * Tests the text reports built from a decoder's state. ptl1ErrorContext packs the state, the
 * request's token and the received wire text. errorLine turns that into one "#BŁĄD#" line.
 * ptl1FrameReport lists each field of the last decode on its own line. ptl1FirmwareBlockReport
 * lists only the faults that apply. Most cases decode the same refused page-read answer.
 */
#include "link/Ptl1Reports.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// An answer to a page read with token 6, refused with status 134.
QByteArray refusedPageAnswer()
{
    // The halves 0x0102 and 0x0080 form the address 0x01020080. Status 134 is written straight
    // into byte 4.
    QByteArray answer = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 6, 0x83, 3, 0x0102, 0x0080);
    answer[4] = static_cast<char>(134);
    return Ptl1Frame::encode(answer);
}

}  // namespace

TEST(Ptl1Reports, ErrorLineShowsDecoderNumbersTokensAndReceivedText)
{
    Ptl1Decoder decoder;
    const QByteArray wire = refusedPageAnswer();
    decoder.decode(wire);
    // "parse:0" because the frame decodes cleanly. "answer:134" is the status. "s/r" shows the
    // answer's token 6, then the request token 7.
    EXPECT_EQ(errorLine(QStringLiteral("Złe hasło"), ptl1ErrorContext(decoder.state(), 7, wire)),
              QStringLiteral("#BŁĄD# Złe hasło   [ parse:0 answer:134 token s/r:6/7 ] ") + QString::fromLatin1(wire));
}

TEST(Ptl1Reports, FrameReportListsEveryFieldOfTheLastDecode)
{
    Ptl1Decoder decoder;
    const QByteArray wire = refusedPageAnswer();
    decoder.decode(wire);
    const QStringList report =
        ptl1FrameReport(QStringLiteral("x"), decoder.state(), ptl1ErrorContext(decoder.state(), 6, wire));
    // The report has fourteen lines: a blank line, a banner, the raw text, the dump, seven field
    // lines, the checksums, the error number and a closing error line.
    ASSERT_EQ(report.size(), 14);
    EXPECT_EQ(report[0], QString());
    EXPECT_EQ(report[1], QStringLiteral("!!!!!!!!!!!!!!!!!! BŁĄD !!!!!!!!!!!!!!!!!!"));
    EXPECT_EQ(report[2], QStringLiteral("RS               : ") + QString::fromLatin1(wire));
    // 0x86 in the dump is the status 134.
    EXPECT_TRUE(report[3].startsWith(QStringLiteral("Decoded          : 31 31 1B 06 86 83 03 01 02 00 80 ")));
    EXPECT_EQ(report[4], QStringLiteral("Format danych    : 1"));
    EXPECT_EQ(report[5], QStringLiteral("Typ ramki        : $1B"));
    EXPECT_EQ(report[6], QStringLiteral("Komenda/parametr : 131/3"));
    EXPECT_EQ(report[7], QStringLiteral("Token            : 6"));
    EXPECT_EQ(report[8], QStringLiteral("Odpowiedź        : 134"));
    EXPECT_EQ(report[9], QStringLiteral("                 : PTL1_ERROR_WRONG_PAGE_NUMBER"));
    EXPECT_EQ(report[10], QStringLiteral("Adres            : $01020080"));
    // The frame is intact, so the received and calculated checksums print the same value.
    const QString crc = QStringLiteral("%1").arg(decoder.state().receivedCrc, 2, 16, QLatin1Char('0')).toUpper();
    EXPECT_EQ(report[11], QStringLiteral("CRC              : $%1 [CALC$%1]").arg(crc));
    EXPECT_EQ(report[12], QStringLiteral("Nr bledu         : 0"));
    EXPECT_TRUE(report[13].startsWith(QStringLiteral("#BŁĄD# x   [ parse:0 answer:134 token s/r:6/6 ]")));
}

TEST(Ptl1Reports, UnknownStatusHasNoDescription)
{
    QByteArray answer = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 0, 0x83, 3, 0, 0);
    // Status 200 has no entry, so the report falls back to "No error description".
    answer[4] = static_cast<char>(200);
    Ptl1Decoder decoder;
    decoder.decode(Ptl1Frame::encode(answer));
    EXPECT_EQ(ptl1FrameReport(QString(), decoder.state(), ptl1ErrorContext(decoder.state(), 0, {})).at(9),
              QStringLiteral("                 : No error description"));
}

TEST(Ptl1Reports, FirmwareBlockReportAddsOnlyTheFaultsThatApply)
{
    Ptl1Decoder decoder;
    const QByteArray wire = refusedPageAnswer();
    decoder.decode(wire);
    // The request token 9 differs from the answer's 6, so the token mismatch is listed, but no
    // parse error is.
    const QStringList mismatch = ptl1FirmwareBlockReport(decoder.state(), ptl1ErrorContext(decoder.state(), 9, wire));
    EXPECT_EQ(mismatch.first(), QStringLiteral("Answer status    : error (not zero)"));
    EXPECT_TRUE(mismatch.contains(QStringLiteral("Token ptl<>local : 6<>9")));
    EXPECT_FALSE(mismatch.contains(QStringLiteral("Error type       : parse_error")));
    // Twelve bytes: the eleven frame bytes plus the checksum.
    EXPECT_TRUE(mismatch.contains(QStringLiteral("Data len decoded : 12")));
    EXPECT_EQ(mismatch.last(), QStringLiteral("!!! BLAD TRANSMISJI !!! "));

    // "<12>" fails to parse, and then the token comparison is left out entirely.
    decoder.decode("<12>");
    const QStringList parse = ptl1FirmwareBlockReport(decoder.state(), ptl1ErrorContext(decoder.state(), 255, "<12>"));
    EXPECT_EQ(parse.first(), QStringLiteral("Error type       : parse_error"));
    EXPECT_FALSE(parse.join('\n').contains(QStringLiteral("Token ptl<>local")));
    EXPECT_TRUE(parse.contains(QStringLiteral("Wynik            : 1")));
}
