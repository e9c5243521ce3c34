/*
 * Tests for the PTL1 checksum, frame builder and decoder. Ptl1Frame::request lays out the raw
 * frame bytes, Ptl1Frame::encode wraps them as wire text between '<' and '>', and
 * Ptl1Decoder::decode reads that text back. decode fills state() with the error number, token,
 * status, command, address, length, dump and received checksum. accept(token) then judges the last
 * answer against the request's token. The cases cover worked examples, the error number for each
 * malformed frame, which fields survive a bad checksum, and random input that must never push the
 * error number past 4.
 */
#include "link/Ptl1Crc.h"
#include "link/Ptl1Frame.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace kavdex;

namespace {

// Builds raw bytes from integers, each cut to a char, so frames can be written as byte lists that
// include 0x00 and values above 0x7F.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

}  // namespace

TEST(Ptl1Crc, MatchesTheCatalogueCheckValueAndThePreset)
{
    // The empty view folds in no byte, so the result is the initial value 0xFF.
    EXPECT_EQ(Ptl1Crc("123456789"), 0x27);
    EXPECT_EQ(Ptl1Crc(QByteArrayView()), 0xFF);
}

TEST(Ptl1Frame, ModemModeRequestIsTheWorkedExample)
{
    // Arguments go to bytes 1 (format), 2 (type), 3 (token), 5 (command) and 6 (parameter), then
    // two 16-bit halves into bytes 7–8 and 9–10; byte 4, the answer status, is left 0.
    const QByteArray request = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 0, 0x05, 0x00, 0, 0);
    EXPECT_EQ(request, bytes({0x31, 0x31, 0x1B, 0, 0, 0x05, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Ptl1Crc(request), 0x60);
    const QByteArray wire = Ptl1Frame::encode(request);
    // The two leading '1' characters go out as they are, and each later byte becomes two letters,
    // high nibble first, with 'A' for 0: 0x1B gives "BL" and the checksum 0x60 gives "GA". That is
    // 1 + 2 + 2×10 + 1 = 24 characters.
    EXPECT_EQ(wire, QByteArray("<11BLAAAAAFAAAAAAAAAAGA>"));
    EXPECT_EQ(wire.size(), 24);
}

TEST(Ptl1Frame, EscapedBinaryCarriesMarksAndEscapeAsData)
{
    // The payload, the token 0x3C and the address bytes 0x3E and 0x1B all hold the frame marks or
    // the escape byte, so only escaping keeps them out of the wire.
    const QByteArray data = bytes({'<', '>', 0x1B, 0x00, 0xFF, 0xE4, 0xC3, 0xC1});
    const QByteArray request =
        Ptl1Frame::request(kPtl1EscapedBinary, kPtl1TypeRequest, 0x3C, 0x80, 0x01, 0x3E, 0x1B, data);
    const QByteArray wire = Ptl1Frame::encode(request);
    EXPECT_EQ(wire.count('<'), 1);
    EXPECT_EQ(wire.count('>'), 1);
    EXPECT_TRUE(wire.startsWith('<') && wire.endsWith('>'));

    Ptl1Decoder decoder;
    const QByteArray decoded = decoder.decode(wire);
    EXPECT_EQ(decoder.state().error, Ptl1Error::None);
    // The decoder returns the raw frame with its received checksum byte appended.
    EXPECT_EQ(decoded, request + char(Ptl1Crc(request)));
    EXPECT_EQ(decoder.state().token, 0x3C);
    EXPECT_EQ(decoder.state().command, 0x80);
    // The address is read from bytes 7–10, and the length from bytes 9–10, which is why both end
    // in 0x1B.
    EXPECT_EQ(decoder.state().address, 0x003E001Bu);
    EXPECT_EQ(decoder.state().length, 0x001B);
}

TEST(Ptl1Frame, ForcedLetterHexReadsAFrameThatNamesEscapedBinary)
{
    QByteArray request = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 7, 0x80, 0x01, 3, 128);
    const QByteArray wire = Ptl1Frame::encode(request);
    QByteArray relabelled = wire;
    relabelled[2] = kPtl1EscapedBinary;  // the checksum covers byte 1, so expect error 3, but a full decode
    Ptl1Decoder decoder;
    // The true second argument makes the decoder read letter-hex whatever format character the
    // frame names, so the body still decodes to its full size.
    const QByteArray decoded = decoder.decode(relabelled, true);
    EXPECT_EQ(decoded.size(), request.size() + 1);
    EXPECT_EQ(decoder.state().error, Ptl1Error::BadCrc);
}

struct DecodeCase {
    const char *name;
    QByteArray wire;
    Ptl1Error error;
};

class Ptl1DecodeErrors : public testing::TestWithParam<DecodeCase> {};

TEST_P(Ptl1DecodeErrors, SetsTheErrorNumberAndNeverMatchesAToken)
{
    Ptl1Decoder decoder;
    decoder.decode(GetParam().wire);
    EXPECT_EQ(decoder.state().error, GetParam().error);
    // A BadRecord frame passed the checksum and header, so its token was read; every other error
    // leaves the token at 255.
    if (GetParam().error != Ptl1Error::BadRecord) {
        EXPECT_EQ(decoder.state().token, 255);
    }
    EXPECT_FALSE(decoder.accept(decoder.state().token));
}

// "WrongChecksum" is the worked modem-mode frame with its last checksum letter moved from A to B.
// "NoRoomForHeader" carries only the valid checksum of "11". "IdentificationTooShort" is command 2
// with no data. The lambda makes each case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ptl1DecodeErrors,
    testing::Values(DecodeCase{"OneCharacter", "<1>", Ptl1Error::TooShort},
                    DecodeCase{"TwoCharacters", "<10>", Ptl1Error::TooShort},
                    DecodeCase{"Empty", "<>", Ptl1Error::TooShort},
                    DecodeCase{"FormatTwo", "<12AAAA>", Ptl1Error::BadFormat},
                    DecodeCase{"WrongChecksum", "<11BLAAAAAFAAAAAAAAAAGB>", Ptl1Error::BadCrc},
                    // A correct checksum over a frame too short for its header is not read.
                    DecodeCase{"NoRoomForHeader",
                               QByteArray("<11") + Ptl1Frame::encodeLetterHex(QByteArray(1, char(Ptl1Crc("11")))) + ">",
                               Ptl1Error::TooShort},
                    DecodeCase{"IdentificationTooShort",
                               Ptl1Frame::encode(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 1, 2, 0, 0, 0)),
                               Ptl1Error::BadRecord}),
    [](const testing::TestParamInfo<DecodeCase> &info) { return std::string(info.param.name); });

TEST(Ptl1Decoder, WrongChecksumKeepsThePreviousAnswersFields)
{
    Ptl1Decoder decoder;
    // The first decode succeeds with token 4, command 0x83 and address 0x12340080; the later
    // broken frame must not overwrite these.
    decoder.decode(Ptl1Frame::encode(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 4, 0x83, 3, 0x1234, 0x80)));
    ASSERT_TRUE(decoder.accept(4));
    QByteArray broken = Ptl1Frame::encode(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 5, 0x03, 1, 0, 4));
    // The second-to-last character is the last letter of the checksum, so swapping A and B spoils
    // only the checksum.
    broken[broken.size() - 2] = broken.at(broken.size() - 2) == 'A' ? 'B' : 'A';
    decoder.decode(broken);
    EXPECT_EQ(decoder.state().error, Ptl1Error::BadCrc);
    EXPECT_EQ(decoder.state().command, 0x83);
    EXPECT_EQ(decoder.state().address, 0x12340080u);
    // A bad checksum resets the token to 255, so accept fails, while command and address still
    // show the earlier answer.
    EXPECT_EQ(decoder.state().token, 255);
}

TEST(Ptl1Decoder, OddLetterHexDropsTheLoneLastCharacter)
{
    const QByteArray wire = Ptl1Frame::encode(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 9, 0x83, 3, 1, 2));
    Ptl1Decoder decoder;
    // Swaps the closing '>' for an extra 'C' and then '>', leaving an odd letter count whose last
    // character has no partner.
    const QByteArray withExtra = wire.chopped(1) + "C>";
    decoder.decode(withExtra);
    EXPECT_TRUE(decoder.accept(9));
    // The dump is every decoded byte, checksum included, in upper-case two-digit hex followed by a
    // space.
    EXPECT_EQ(decoder.state().dump,
              QStringLiteral("31 31 1B 09 00 83 03 00 01 00 02 %1 ")
                  .arg(Ptl1Crc(Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 9, 0x83, 3, 1, 2)), 2, 16,
                       QLatin1Char('0'))
                  .toUpper());
}

TEST(Ptl1Decoder, AcceptNeedsStatusZeroAndTheRequestToken)
{
    QByteArray answer = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 3, 0x03, 1, 0, 4);
    Ptl1Decoder decoder;
    decoder.decode(Ptl1Frame::encode(answer));
    EXPECT_TRUE(decoder.accept(3));
    EXPECT_FALSE(decoder.accept(4));
    // Byte 4 is the answer status; 137 is nonzero, so accept refuses even though the token
    // matches.
    answer[4] = static_cast<char>(137);
    decoder.decode(Ptl1Frame::encode(answer));
    EXPECT_EQ(decoder.state().status, 137);
    EXPECT_FALSE(decoder.accept(3));
}

TEST(Ptl1Decoder, SurvivesArbitraryBytes)
{
    // The fixed seed makes every run feed the same bytes.
    QRandomGenerator random(20261212);
    Ptl1Decoder decoder;
    for (int round = 0; round < 20000; ++round) {
        QByteArray wire(static_cast<qsizetype>(random.bounded(0, 200)), '\0');
        for (char &c : wire)
            c = static_cast<char>(random.bounded(256));
        // On every third round the input starts as "<1" followed by '1' or '0', so it gets past
        // the opening checks and reaches deeper code.
        if (round % 3 == 0 && wire.size() > 2) {
            wire[0] = '<';
            wire[1] = '1';
            wire[2] = static_cast<char>(round % 2 ? '1' : '0');
        }
        // Every seventh round also forces letter-hex reading.
        decoder.decode(wire, round % 7 == 0);
        EXPECT_LE(static_cast<int>(decoder.state().error), 4);
    }
    // Frames with a valid checksum reach the header and the identification record.
    for (int size = 0; size < 90; ++size) {
        QByteArray body(size, '\0');
        for (char &c : body)
            c = static_cast<char>(random.bounded(256));
        // Putting the identification command in byte 5 lets frames longer than five bytes reach
        // the record check.
        if (size > 5)
            body[5] = kPtl1CommandIdentification;
        // Odd sizes name letter-hex and even sizes escaped binary. encode computes a correct
        // checksum, so BadCrc must never appear.
        body.prepend("1" + QByteArray(1, size % 2 ? kPtl1LetterHex : kPtl1EscapedBinary));
        decoder.decode(Ptl1Frame::encode(body));
        EXPECT_NE(decoder.state().error, Ptl1Error::BadCrc) << size;
    }
}
