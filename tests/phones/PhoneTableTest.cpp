/*
 * Tests PhoneTable against the base image. fillFromImage and writeToImage move numbers and the two
 * texts between the table and a kPhoneBaseSize byte image, while descriptions stay in the table.
 * checkNumbers, the search and clear keep the per-row error and match flags and their counts.
 * preparePhoneBaseWrite and takePhoneBaseRead wrap writing and reading with the check and the
 * message shown to the user.
 */
#include "phones/PhoneBaseExchange.h"
#include "phones/PhoneTable.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

QByteArray erasedImage()
{
    // Every byte is set to kEmptyEntryByte, as in an erased base.
    return QByteArray(kPhoneBaseSize, static_cast<char>(kEmptyEntryByte));
}

class PhoneTableTest : public ::testing::Test {
protected:
    PhoneTable table_;
};

}  // namespace

TEST_F(PhoneTableTest, AnErasedImageGivesEmptyRowsAndNoOccupancy)
{
    // Filling must wipe this earlier number.
    table_.setNumber(5, QStringLiteral("123"));
    QByteArray image = erasedImage();
    // Zero bytes in the welcome text area must not count as occupied rows.
    image.replace(kWelcomeTextOffset, 3, QByteArray(3, '\0'));
    table_.fillFromImage(image);
    EXPECT_EQ(table_.occupiedCount(), 0);
    for (int n = 0; n < PhoneTable::rowCount(); ++n)
        ASSERT_TRUE(table_.row(n).number.isEmpty()) << n;
}

TEST_F(PhoneTableTest, RoundTripsNumbersAndTextsButNotDescriptions)
{
    table_.setNumber(0, QStringLiteral("987654321"));
    table_.setNumber(3999, QStringLiteral("987T77654321"));
    table_.setDescription(0, QStringLiteral("Brama Kowalski"));
    table_.setWelcomeText(QStringLiteral("Witamy w systemie bramy"));
    table_.setGoodbyeText(QStringLiteral("Do widzenia"));
    QByteArray image;
    // writeToImage sizes the empty array to kPhoneBaseSize by itself.
    table_.writeToImage(image, nullptr);
    ASSERT_EQ(image.size(), kPhoneBaseSize);

    PhoneTable read;
    // Descriptions are not in the image, so this one must survive the fill.
    read.setDescription(0, QStringLiteral("opis z pliku"));
    read.fillFromImage(image);
    EXPECT_EQ(read.row(0).number, QStringLiteral("987654321"));
    EXPECT_EQ(read.row(3999).number, QStringLiteral("987T77654321"));
    EXPECT_EQ(read.row(0).description, QStringLiteral("opis z pliku"));
    EXPECT_EQ(read.welcomeText(), QStringLiteral("Witamy w systemie bramy"));
    EXPECT_EQ(read.goodbyeText(), QStringLiteral("Do widzenia"));
    // Only the two rows that hold numbers count as occupied, and the texts do not.
    EXPECT_EQ(read.occupiedCount(), 2);
}

TEST_F(PhoneTableTest, AWelcomeTextOf200CharactersKeeps149AndAZeroByte)
{
    table_.setWelcomeText(QString(200, QLatin1Char('w')));
    QByteArray image = erasedImage();
    table_.writeToImage(image, nullptr);
    EXPECT_EQ(image.mid(kWelcomeTextOffset, 149), QByteArray(149, 'w'));
    // 149 characters and then a zero byte, the same cut that encodePhoneText makes.
    EXPECT_EQ(image.at(kWelcomeTextOffset + 149), '\0');
    // The empty goodbye text overwrites the erased 0xFF area with zeros.
    EXPECT_EQ(image.mid(kGoodbyeTextOffset, kPhoneTextAreaSize), QByteArray(kPhoneTextAreaSize, '\0'));
}

TEST_F(PhoneTableTest, TheCheckMarksInvalidRowsAndCountsThem)
{
    table_.setNumber(1, QStringLiteral("T87654321"));
    table_.setNumber(2, QStringLiteral("T77654321"));
    table_.setNumber(7, QStringLiteral("T9876"));
    // Row 1 has a wrong check character and row 7 a code of the wrong length, so the check fails
    // with two errors. Row 2 is valid.
    EXPECT_FALSE(table_.checkNumbers());
    EXPECT_EQ(table_.errorCount(), 2);
    EXPECT_TRUE(table_.row(1).error);
    EXPECT_FALSE(table_.row(2).error);
    EXPECT_TRUE(table_.row(7).error);
    table_.setNumber(1, QString());
    // A plain 4-digit number has no code length to break.
    table_.setNumber(7, QStringLiteral("9876"));
    // The second check clears the flags of rows that are now valid.
    EXPECT_TRUE(table_.checkNumbers());
    EXPECT_EQ(table_.errorCount(), 0);
    EXPECT_FALSE(table_.row(1).error);
}

TEST_F(PhoneTableTest, SearchFindsNumbersAndDescriptionsCaseSensitively)
{
    table_.setNumber(9, QStringLiteral("600500100"));
    table_.setDescription(20, QStringLiteral("lok. 50"));
    table_.setNumber(30, QStringLiteral("5"));
    table_.setDescription(40, QStringLiteral("Brama"));
    // Rows 9 and 20 hold "50", while row 30 holds only "5" and does not match.
    EXPECT_EQ(table_.setSearchText(QStringLiteral("50")), 2);
    EXPECT_EQ(table_.firstMatch(), 9);
    EXPECT_TRUE(table_.row(20).match);
    EXPECT_FALSE(table_.row(30).match);
    // The search is case-sensitive, so "BRAMA" does not match "Brama".
    EXPECT_EQ(table_.setSearchText(QStringLiteral("BRAMA")), 0);
    EXPECT_EQ(table_.firstMatch(), -1);
    // An empty search matches nothing.
    EXPECT_EQ(table_.setSearchText(QString()), 0);
    // Refilling from an image follows the new numbers.
    table_.setSearchText(QStringLiteral("987"));
    QByteArray image = erasedImage();
    PhoneTable other;
    other.setNumber(100, QStringLiteral("987654321"));
    other.writeToImage(image, nullptr);
    // Filling runs the search again, so row 100 of the new image becomes the only match.
    table_.fillFromImage(image);
    EXPECT_EQ(table_.matchCount(), 1);
    EXPECT_EQ(table_.firstMatch(), 100);
}

TEST_F(PhoneTableTest, ClearEmptiesEverything)
{
    table_.setNumber(0, QStringLiteral("T87654321"));
    table_.setDescription(1, QStringLiteral("x"));
    table_.setWelcomeText(QStringLiteral("w"));
    table_.setSearchText(QStringLiteral("x"));
    table_.checkNumbers();
    // Clear resets the rows, texts, search, error and match flags and all counts at once.
    table_.clear();
    EXPECT_TRUE(table_.row(0).number.isEmpty());
    EXPECT_TRUE(table_.row(1).description.isEmpty());
    EXPECT_TRUE(table_.welcomeText().isEmpty());
    EXPECT_TRUE(table_.searchText().isEmpty());
    EXPECT_EQ(table_.errorCount(), 0);
    EXPECT_EQ(table_.occupiedCount(), 0);
    EXPECT_FALSE(table_.row(0).error);
    EXPECT_FALSE(table_.row(1).match);
    EXPECT_EQ(table_.matchCount(), 0);
    EXPECT_EQ(table_.firstMatch(), -1);
}

TEST_F(PhoneTableTest, OneInvalidRowBlocksTheWriteAndLeavesTheImage)
{
    table_.setNumber(0, QStringLiteral("987654321"));
    table_.setNumber(1, QStringLiteral("T87654321"));
    QByteArray image = erasedImage();
    const QByteArray before = image;
    // Row 1 fails the check, so nothing is encoded and the image stays byte for byte as before.
    const PhoneWritePreparation write = preparePhoneBaseWrite(table_, image);
    EXPECT_FALSE(write.ready);
    EXPECT_EQ(write.message, QStringLiteral("!!! Znaleziono 1 bledow w numerach - operacja przerwana !!!"));
    EXPECT_EQ(image, before);
}

TEST_F(PhoneTableTest, StrayCharactersBlockTheWriteInsteadOfSendingZeros)
{
    table_.setNumber(4, QStringLiteral("+48 987"));
    QByteArray image = erasedImage();
    const QByteArray before = image;
    // "+48 987" passes checkNumber as a plain number, but encoding would store zeros for '+' and '
    // ', so the write is refused and the image is left alone.
    const PhoneWritePreparation write = preparePhoneBaseWrite(table_, image);
    EXPECT_FALSE(write.ready);
    // Rows in the message count from 1, so table row 4 appears as number 5.
    EXPECT_TRUE(write.message.contains(QStringLiteral("Numer 5 (+48 987): +[Error / NOT TXL]")));
    EXPECT_EQ(image, before);
    const QStringList problems = phoneRowProblems(table_);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("row 5 (+48 987): characters other than")));
}

TEST_F(PhoneTableTest, ASoundTableIsWrittenIntoTheImage)
{
    table_.setNumber(0, QStringLiteral("T77654321"));
    QByteArray image = erasedImage();
    const PhoneWritePreparation write = preparePhoneBaseWrite(table_, image);
    EXPECT_TRUE(write.ready);
    // The number sits right-aligned behind 0xF fillers, and T is stored as nibble A.
    EXPECT_EQ(image.left(8), QByteArray::fromHex("FFFFFFFA77654321"));
}

TEST_F(PhoneTableTest, AReadImageIsShownThenCheckedUnlessFaulty)
{
    QByteArray image = erasedImage();
    image.replace(0, 8, QByteArray::fromHex("FFFFFFFA87654321"));
    // The read number is shown first. The check then finds its wrong check character and returns
    // the error message.
    EXPECT_EQ(takePhoneBaseRead(image, table_),
              QStringLiteral("!!! Znaleziono 1 bledow w numerach - operacja przerwana !!!"));
    EXPECT_EQ(table_.row(0).number, QStringLiteral("T87654321"));

    // 0xD5 in entry 1 holds nibble 13, which makes the image faulty.
    image.replace(8, 8, QByteArray::fromHex("FFFFFFFFFFD56789"));
    PhoneTable faulty;
    EXPECT_EQ(takePhoneBaseRead(image, faulty),
              QStringLiteral("Odczytana konfiguracja zawiera blad. Sprobuj jeszcze raz lub wgraj ja na nowo."));
    // The faulty entry is still shown, decoded up to the D nibble.
    EXPECT_EQ(faulty.row(1).number, QStringLiteral("56789"));
    EXPECT_EQ(faulty.errorCount(), 0);  // a faulty image is not checked

    // An erased image gives no message.
    EXPECT_TRUE(takePhoneBaseRead(erasedImage(), table_).isEmpty());
}
