/*
 * Tests two things: finding an object line in a list by serial number, where the object number and
 * PIN come from the serial and the found line, and the help text, which is split into lines by
 * topic.
 */
#include "tools/HelpText.h"
#include "tools/ObjectLookup.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {
// The empty first entry matches none of the serials used below.
const QStringList kObjects{
    QString(),
    QStringLiteral("Sklep Nowak  SN-2211-77001 PIN0042abcdef"),
    QStringLiteral("Dom 12345"),
    QStringLiteral("Magazyn AB1234567890CD 7351zzzzzz"),
};
}

TEST(ObjectLookupTest, SerialsFindTheirObjectAndSetThePin)
{
    // The PIN is the four characters starting ten from the end of the found line, so
    // "...PIN0042abcdef" gives "0042", and "Magazyn ... 7351zzzzzz" gives "7351".
    const struct {
        const char *serial;
        std::optional<QString> object;
        std::optional<QString> pin;
        const char *found;
    } cases[] = {
        // Eight characters: the last five are compared, the last four are the object number.
        {"XX9bcdef", QStringLiteral("cdef"), QStringLiteral("0042"), "Sklep Nowak  SN-2211-77001 PIN0042abcdef"},
        // A line shorter than ten characters gives its first characters.
        {"77712345", QStringLiteral("2345"), QStringLiteral("Dom "), "Dom 12345"},
        // Fourteen characters: the whole serial anywhere in the line.
        {"AB1234567890CD", std::nullopt, QStringLiteral("7351"), "Magazyn AB1234567890CD 7351zzzzzz"},
    };
    for (const auto &c : cases) {
        const QString serial = QLatin1String(c.serial);
        ASSERT_TRUE(startsObjectLookup(serial));
        const ObjectLookupResult result = lookUpObject(serial, kObjects);
        // Each log starts with a separator line, the serial and "Szukam obiektu...", then the
        // found line.
        EXPECT_EQ(result.log, (QStringList{QStringLiteral("========================================="), serial,
                                           QStringLiteral("Szukam obiektu..."), QString::fromUtf8(c.found)}));
        EXPECT_EQ(result.object, c.object) << c.serial;
        EXPECT_EQ(result.pin, c.pin) << c.serial;
    }
}

TEST(ObjectLookupTest, AnUnknownSerialStillSetsTheObjectNumber)
{
    // With no matching line, the object number still comes from the serial's last four characters,
    // no PIN is set, and the log ends with the not-found text.
    const ObjectLookupResult result = lookUpObject(QStringLiteral("00099999"), kObjects);
    EXPECT_EQ(result.object, QStringLiteral("9999"));
    EXPECT_FALSE(result.pin.has_value());
    EXPECT_EQ(result.log.last(), QStringLiteral("NIE ZNALEZIONO !!!!"));
    // Lengths eight and fourteen start a lookup, seven and nine do not.
    EXPECT_FALSE(startsObjectLookup(QStringLiteral("1234567")));
    EXPECT_FALSE(startsObjectLookup(QStringLiteral("123456789")));
}

TEST(HelpTextTest, BackslashesEndTheLines)
{
    // Topic 0 splits into lines that keep their trailing spaces, with empty lines between
    // paragraphs.
    const QStringList lines = helpLines(0);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("Nazwy własne dla wyjść urządzenia. "));
    EXPECT_EQ(lines.at(1), QString());
    EXPECT_EQ(lines.at(2), QStringLiteral("Przykład: "));
    const qsizetype rule =
        lines.indexOf(QStringLiteral("Wielkość liter nie ma znaczenia. Dozwolone znaki to litery "
                                     "oraz cyfry. Nie można używać SPACJI na początku, ani na końcu "));
    ASSERT_GT(rule, 0);
    EXPECT_EQ(lines.at(rule - 1), QString());
    EXPECT_EQ(lines.last(), QStringLiteral("należy zaznaczyć opcję \"Akceptuj SMSy sterujące\" "));
    // An unknown topic gives no lines.
    EXPECT_TRUE(helpLines(99).isEmpty());
}

TEST(HelpTextTest, FirmwareFilesTopicExplainsTheNamesAndTheUpload)
{
    const QStringList lines = helpLines(kFirmwareFilesHelpTopic);
    EXPECT_TRUE(lines.contains(QStringLiteral("NAZWA_vGG.MM_PPPP_BB.bin ")));
    EXPECT_GT(lines.filter(QStringLiteral("pozostawia w urządzeniu tylko bootloader")).size(), 0);
    EXPECT_TRUE(lines.filter(QStringLiteral("\\")).isEmpty()) << "a backslash left in the text";
}
