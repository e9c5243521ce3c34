/*
 * Feeds random bytes and random text into the event formatters and the 16-byte record decoder,
 * checking only the shape of each result: lengths, prefixes and suffixes. Fixed seeds make any
 * failing round repeat on every run.
 */
#include "monitor/EventRecordDecoder.h"
#include "monitor/EventTexts.h"

#include <gtest/gtest.h>

#include <random>

using namespace kavdex;

namespace {

// The number of rounds per randomised test; each round draws a fresh record or text.
constexpr int kRounds = 20000;

QString randomText(std::mt19937 &rng)
{
    static const QString alphabet = QStringLiteral("0123456789ABCDEFabcdef xzG-\n\t\0ĄŁ\u20AC");
    // Lengths from 0 to 40 fall on both sides of the 12 characters the date needs and the 32 the
    // decoder needs.
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    std::uniform_int_distribution<int> anyUnit(0, 0xFFFF);
    QString text;
    const int n = length(rng);
    // From the fourth character on, every seventh is any UTF-16 unit, lone surrogates included;
    // the rest come from the mixed alphabet.
    for (int i = 0; i < n; ++i)
        text += (i % 7 == 3) ? QChar(static_cast<char16_t>(anyUnit(rng))) : alphabet[pick(rng)];
    return text;
}

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

}  // namespace

// The texts are built from whatever the module or a pasted line delivers: any bytes,
// any characters, any length must give a text and never crash or hang.
TEST(EventTextsFuzz, RandomRecordBytesAlwaysGiveWellFormedTexts)
{
    std::mt19937 rng(20260512);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < kRounds; ++round) {
        QByteArray record(40, '\0');
        for (char &b : record)
            b = static_cast<char>(byte(rng));

        // Bytes are read unsigned, so values from 128 to 255 do not turn negative.
        const auto at = [&](int i) { return static_cast<quint8>(record[i]); };
        const QString date = FormatEventDate(at(5), at(6), at(7), at(8), at(9), at(10), at(11));
        // Bytes 5 to 10 are the date and byte 11 the extra seconds. A day the calendar lacks adds
        // a '?' after the 19 characters.
        ASSERT_TRUE(date.size() == 19 || (date.size() == 20 && date.endsWith(QLatin1Char('?')))) << date.toStdString();
        (void)EventText(record);
        ASSERT_EQ(InputStatesText(at(13), at(14)).size(), 16);
        ASSERT_TRUE(FormatTenths(at(16)).endsWith(QLatin1Char('V')));
        ASSERT_LE(FormatReportStatus(at(1)).size(), 9);

        // Sixteen bytes give 32 upper-case hex characters, exactly one full record, so the decoder
        // must return a text and the date its 19 characters.
        const QString hex = hexText(record.left(16));
        ASSERT_TRUE(DecodeEventRecord(hex).startsWith(QLatin1String("F")));
        ASSERT_EQ(FormatRecordDate(hex).size(), 19);
    }
}

TEST(EventTextsFuzz, RandomTextNeverBreaksTheRecordDecoder)
{
    std::mt19937 rng(7);
    for (int round = 0; round < kRounds; ++round) {
        const QString text = randomText(rng);
        const QString decoded = DecodeEventRecord(text);
        // Texts below 32 characters must decode to nothing, and longer ones to a signed prefix;
        // the date needs only 12.
        if (text.size() < 32)
            ASSERT_TRUE(decoded.isEmpty());
        else
            ASSERT_TRUE(decoded.startsWith(QLatin1String("F+ ")) || decoded.startsWith(QLatin1String("F- ")));
        ASSERT_EQ(FormatRecordDate(text).isEmpty(), text.size() < 12);
    }
}

TEST(EventTextsFuzz, ExtremeNumbersGiveTexts)
{
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        EXPECT_FALSE(ZeroPad(v, 3).isEmpty());
        EXPECT_TRUE(FormatTenths(v).endsWith(QLatin1Char('V')));
        (void)FormatReportStatus(v);
        // Even INT_MIN in every field must give a 19-character text, never the 20-character
        // doubtful form.
        EXPECT_EQ(FormatEventDate(v, v, v, v, v, v, v).size(), 19);
    }
}
