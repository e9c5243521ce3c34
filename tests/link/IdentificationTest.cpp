/*
 * Exercises device identification in its three forms: a framed binary record, a semicolon list of
 * letter-hex fields and a slash-separated list. It also checks the text helpers for versions,
 * flags and dates, platform code normalisation, and action titles. The helpers build inputs byte
 * by byte at the offsets the decoders read.
 */
#include "link/DeviceInfo.h"
#include "link/Identification.h"
#include "link/LinkAction.h"
#include "link/PlatformCode.h"
#include "link/Ptl1Frame.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace kavdex;

namespace {

// Most significant byte first; the char cast keeps the low eight bits, so 0x01020304 is stored as
// 01 02 03 04.
void putBigEndian32(QByteArray &bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>(value >> (24 - 8 * i));
}

// 2024-05-17 12:00:00 UTC
constexpr quint32 kMay2024 = 1715947200;

// Starts from a real identification request frame, so the header is well formed, then fills the
// record fields at fixed offsets.
QByteArray framedRecord(quint32 platformNumber)
{
    QByteArray frame = Ptl1Frame::request(kPtl1LetterHex, kPtl1TypeRequest, 0, kPtl1CommandIdentification, 0, 0, 60);
    // Growing to 71 bytes fills every byte not written below with zero.
    frame.resize(71, '\0');
    frame[11] = 10;
    frame[12] = 2;
    frame[13] = 7;
    // The expected platform codes match this number's value in millions, normalised: 1200123456
    // gives 1200, then 120.
    putBigEndian32(frame, 14, platformNumber);
    putBigEndian32(frame, 18, kMay2024);
    frame.replace(22, 10, "0123456789");
    frame[32] = 3;
    frame[33] = 14;
    frame[36] = 9;
    frame[60] = 'V';
    frame[61] = 'V';
    frame[65] = 'I';
    return frame;
}

// Pads or cuts to an exact length first, so each list field has a known size before encoding.
QByteArray letterHex(QByteArray bytes, int size)
{
    bytes.resize(size, '\0');
    return Ptl1Frame::encodeLetterHex(bytes);
}

}  // namespace

TEST(VersionTexts, PadToTwoDigitsAndNameLoaderLetters)
{
    // Loader versions from 10 up get a letter, 10 giving [A] and 11 giving [B]; version 9 gets
    // none.
    EXPECT_EQ(loaderVersionText({10, 2, 7}), QStringLiteral("10.02 f07 [A]"));
    EXPECT_EQ(loaderVersionText({9, 2, 7}), QStringLiteral("09.02 f07"));
    EXPECT_EQ(firmwareVersionText({10, 2, 7}), QStringLiteral("10.02 f07"));
    // An empty version prints "?"; flagText maps 'V' and 'I' and passes any other character
    // through.
    EXPECT_EQ(firmwareVersionText({}), QStringLiteral("?"));
    EXPECT_EQ(flagText('V'), QStringLiteral("TAK"));
    EXPECT_EQ(flagText('I'), QStringLiteral("NIE"));
    EXPECT_EQ(flagText('x'), QStringLiteral("x"));
    EXPECT_EQ(productionDateText(kMay2024), QStringLiteral("2024-maj"));
}

TEST(PlatformCodes, NormaliseAndCheckAgainstTheTable)
{
    struct Case {
        int raw;
        int normalised;
        bool supported;
    };
    // Four-digit codes below 3000 lose their last digit (1200 to 120, 2999 to 299), while 999 and
    // 3000 stay as they are. Only 120, 3901 and 0 are in the supported table.
    for (const Case &c : {Case{1200, 120, true}, Case{3901, 3901, true}, Case{999, 999, false}, Case{1000, 100, false},
                          Case{2999, 299, false}, Case{3000, 3000, false}, Case{0, 0, true}, Case{-1, -1, false}}) {
        EXPECT_EQ(normalisePlatformCode(c.raw), c.normalised) << c.raw;
        EXPECT_EQ(isSupportedPlatform(normalisePlatformCode(c.raw)), c.supported) << c.raw;
    }
    EXPECT_EQ(platformText(120), QStringLiteral("[120] LUPO-CID&4/2"));
    EXPECT_EQ(platformText(999), QStringLiteral("[999] ?999?"));
}

TEST(LinkActions, TitlesFollowTheActionTable)
{
    EXPECT_EQ(linkActionTitle(LinkAction::AskFirmware), QStringLiteral("Pytanie o firmware"));
    EXPECT_EQ(linkActionTitle(LinkAction::ReadCounters), QString());
    EXPECT_EQ(linkActionTitle(LinkAction::ReadExternalMemory), QStringLiteral("ReEep"));
    EXPECT_FALSE(isValidLinkAction(14));
    EXPECT_FALSE(isValidLinkAction(-1));
}

// The offsets in framedRecord map onto these fields: loader version from bytes 11 to 13, firmware
// version from 32, 33 and 36, and flags from 60, 61 and 65.
TEST(FramedIdentification, TakesTheRecordApart)
{
    const std::optional<DeviceInfo> info = decodeFramedRecord(framedRecord(1200123456));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->loaderProtocol, '1');
    EXPECT_EQ(info->platformCode, 120);
    EXPECT_EQ(info->serialNumber, QStringLiteral("0123456789"));
    EXPECT_EQ(info->productionDate, QStringLiteral("2024-maj"));
    EXPECT_EQ(loaderVersionText(info->loaderVersion), QStringLiteral("10.02 f07 [A]"));
    EXPECT_EQ(firmwareVersionText(info->firmwareVersion), QStringLiteral("03.14 f09"));
    EXPECT_EQ(info->responseTime, '0');
    EXPECT_EQ(info->configurationPresent, 'V');
    EXPECT_EQ(info->firmwarePresent, 'V');
    EXPECT_EQ(info->passwordSet, 'I');
    EXPECT_EQ(decodeFramedRecord(framedRecord(3901000000u))->platformCode, 3901);
    EXPECT_EQ(decodeFramedRecord(framedRecord(999000000u))->platformCode, 999);
}

// 67 bytes is the shortest record accepted, the same bound the random-text test relies on.
TEST(FramedIdentification, RefusesARecordThatEndsBeforeThePasswordFlag)
{
    EXPECT_FALSE(decodeFramedRecord(framedRecord(0).left(66)));
    EXPECT_TRUE(decodeFramedRecord(framedRecord(0).left(67)));
}

// Header "?ZxB5" supplies the expected loader letter B (version 11) and response time '5'. The
// three fields hold serial and date, firmware version, and the flags at 16, 17 and 21.
TEST(SemicolonList, TakesTheFieldsApart)
{
    QByteArray f1(8, '\0');
    putBigEndian32(f1, 0, 1600001234);
    putBigEndian32(f1, 4, kMay2024);
    QByteArray f2(5, '\0');
    f2[0] = 4;
    f2[1] = 1;
    f2[4] = 22;
    QByteArray f3(22, '\0');
    f3[16] = 'I';
    f3[17] = 'V';
    f3[21] = 'V';
    const QByteArray text = "?ZxB5;" + letterHex(f1, 8) + ';' + letterHex(f2, 5) + ';' + letterHex(f3, 22) + ";END";
    const ListIdentification result = decodeSemicolonList(text);
    ASSERT_EQ(result.outcome, ListOutcome::Decoded);
    EXPECT_EQ(result.info.serialNumber, QStringLiteral("1600001234"));
    EXPECT_EQ(result.info.platformCode, 160);
    EXPECT_EQ(result.info.productionDate, QStringLiteral("2024-maj"));
    EXPECT_EQ(firmwareVersionText(result.info.firmwareVersion), QStringLiteral("04.01 f22"));
    EXPECT_EQ(loaderVersionText(result.info.loaderVersion), QStringLiteral("11.00 f00 [B]"));
    EXPECT_EQ(result.info.responseTime, '5');
    EXPECT_EQ(result.info.configurationPresent, 'I');
    EXPECT_EQ(result.info.firmwarePresent, 'V');
    EXPECT_EQ(result.info.passwordSet, 'V');
}

// A decoded field of 51 bytes overflows its room; 50 fits.
TEST(SemicolonList, RefusesAFieldLongerThanItsRoom)
{
    EXPECT_EQ(decodeSemicolonList("?ZxB5;" + letterHex({}, 51) + ";AA;AA").outcome, ListOutcome::FieldTooLong);
    EXPECT_EQ(decodeSemicolonList("?ZxB5;" + letterHex({}, 50) + ";AA;AA").outcome, ListOutcome::Decoded);
}

// With only three fields the serial and platform are left at their unknown values in both
// dialects, and such a platform is never supported.
TEST(ListDialects, ThreeFieldsLeaveEverythingUnknown)
{
    for (const QByteArray &text : {QByteArray("?ZxB5;AAAA;BB"), QByteArray("5/A1/FW1005")}) {
        const ListIdentification result = text.contains(';') ? decodeSemicolonList(text) : decodeSlashList(text);
        EXPECT_EQ(result.outcome, ListOutcome::Decoded);
        EXPECT_EQ(result.info.platformCode, -1);
        EXPECT_EQ(result.info.serialNumber, QStringLiteral("?"));
        EXPECT_EQ(result.info.loaderProtocol, 'Z');
        EXPECT_FALSE(isSupportedPlatform(result.info.platformCode));
    }
}

// "FW1005" reads as 10.00 f05 and the serial's first two digits give the production year.
TEST(SlashList, TakesTheFieldsApart)
{
    const ListIdentification result = decodeSlashList("5/B12/FW1005/2312345678");
    ASSERT_EQ(result.outcome, ListOutcome::Decoded);
    EXPECT_EQ(result.info.loaderProtocol, 'Z');
    EXPECT_EQ(firmwareVersionText(result.info.firmwareVersion), QStringLiteral("10.00 f05"));
    EXPECT_EQ(result.info.firmwarePresent, 'V');
    EXPECT_EQ(loaderVersionText(result.info.loaderVersion), QStringLiteral("11.00 f00 [B]"));
    EXPECT_EQ(result.info.serialNumber, QStringLiteral("2312345678"));
    EXPECT_EQ(result.info.productionDate, QStringLiteral("2023"));
    EXPECT_EQ(result.info.platformCode, 0);
    EXPECT_EQ(result.info.responseTime, '5');

    // Non-digits in the firmware field mark firmware as absent rather than failing, while a bad or
    // empty loader letter fails the whole list.
    EXPECT_EQ(decodeSlashList("5/B12/FWxx05/23").info.firmwarePresent, 'I');
    EXPECT_EQ(decodeSlashList("5/G12/FW1005/23").outcome, ListOutcome::BadLoaderDigit);
    EXPECT_EQ(decodeSlashList("5//FW1005/23").outcome, ListOutcome::BadLoaderDigit);
}

TEST(ListDialects, SurviveArbitraryText)
{
    // A fixed seed makes any failing text repeat on every run.
    QRandomGenerator random(1250);
    // The alphabet mixes both delimiters, frame brackets and bytes above 0x7F to reach odd paths.
    const QByteArray alphabet("ABCDEFGHIJKLMNOPZ/;0123456789<>\x7f\x80\xff");
    for (int round = 0; round < 5000; ++round) {
        QByteArray text(static_cast<qsizetype>(random.bounded(0, 160)), '\0');
        for (char &c : text)
            c = alphabet.at(random.bounded(alphabet.size()));
        const ListIdentification semicolon = decodeSemicolonList(text);
        const ListIdentification slash = decodeSlashList(text);
        EXPECT_EQ(semicolon.info.loaderProtocol, 'Z');
        EXPECT_EQ(slash.info.loaderProtocol, 'Z');
        // Whatever the content, a framed record is accepted exactly when it has at least 67 bytes.
        EXPECT_EQ(decodeFramedRecord(text).has_value(), text.size() >= 67);
    }
}
